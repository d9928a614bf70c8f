/*
 * Runs the step in which the player picks cards from the hand or chooses one of several new cards.
 * Activate stores the effect, gathers the candidates and either opens frames or applies the effect
 * directly. ActivateChoice fills the frames with offers instead. Both wait by polling shared
 * state: the views report through AddCardToDiscard, RemoveCard and OnCardChosen, which change the
 * counter or the list of framed views until the wait ends. DeActivate then clears the frames and
 * lights the hand again.
 */
#include "ui/combat/cards/UICardDiscarder.h"

#include <algorithm>

#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr int MostPicks = 5;
constexpr int WholeHand = 100;
constexpr float PollSeconds = 0.15f;
constexpr float FramedCardDepth = 2;

void UnDarkenHand() {
    // The dragger may be missing, in which case there are no views to restore.
    if (!CardDragger::Instance()) return;
    for (const auto& view : CardDragger::Instance()->Cards()) view->UnDarkenCard();
}

} // namespace

// Astral cards are offered as treasures, so their own mode never opens a choice.
bool UICardDiscarder::IsChoosingCards() const {
    return Utils::GetIsChoosingMode(_EffectMode) && _EffectMode != EffectMode::CreateAstral;
}

bool UICardDiscarder::IsImproving() const {
    using enum EffectMode;
    return IsAnyOf(_EffectMode, Upgrade, UpgradeThisTurn, DoubleSpellValues, ReduceSpellCost);
}

// ---- Picking from the hand

Routine UICardDiscarder::Activate(const CardEffect* effect, CardPtr castingCard, Callback callback, int forceCount,
                                  EffectMode forceMode) {
    // The mode, effect and casting card are stored first, because the count, the candidate test
    // and the prompt all read them.
    _EffectMode = effect ? effect->Mode : forceMode;
    _CurrentEffect = effect;
    _CastingCard = castingCard;
    _HasDiscardedNonTemporaryCards = false;

    const int count = CountToPick(forceCount);
    const Cards candidates = DarkenAllButCandidates();
    // The player is asked only if there is a real choice: two out of five cards opens the frames,
    // two out of two is applied at once.
    const bool asks = count < int(candidates.size()) && _EffectMode != EffectMode::DiscardRandom;
    // Said also when nothing is asked, while the step does its work; chance and the whole hand need no words.
    if (!IsAnyOf(_EffectMode, EffectMode::DiscardRandom, EffectMode::DiscardAll)) ShowPrompt(count);
    if (asks) {
        co_await ShowDiscardFrames(count);
    } else {
        co_await ApplyWithoutAsking(candidates, count);
        CombatManager::Instance()->WaitingForDiscard = false;
        UnDarkenHand();
    }
    if (callback) callback(_HasDiscardedNonTemporaryCards);
}

// Picks are capped at 5, except for DiscardAll, whose 100 stands for the whole hand, and
// ReduceSpellCost, which uses its effect count uncapped. Without an effect the forced count
// decides.
int UICardDiscarder::CountToPick(int forceCount) const {
    if (_EffectMode == EffectMode::DiscardAll) return WholeHand;
    if (!_CurrentEffect) return std::min(MostPicks, forceCount);
    if (_EffectMode == EffectMode::ReduceSpellCost) return _CurrentEffect->EffectCount; // its value is the discount
    return std::min(MostPicks, RoundToInt(_CurrentEffect->GetFinalValue(_CastingCard)));
}

void UICardDiscarder::ShowPrompt(int count) {
    // Both transform modes share one prompt text.
    const auto mode = _EffectMode == EffectMode::TransformCardKeepFlags ? EffectMode::TransformCard : _EffectMode;
    ShowPrompt(Translate(fmt::format("UI/Combat_UI_Discarder_{}", NameOf(mode)), count),
               "UI/Combat_UI_Discarder_PickHint");
}

// The hint speaks of the frames, and shows only with them.
void UICardDiscarder::ShowPrompt(const std::string& text, std::string_view hintTerm) {
    _Text->SetText(text);
    _Hint->SetTerm(hintTerm);
    _PromptStage->SetActive(true);
}

void UICardDiscarder::ClearPrompt() {
    _Text->SetText("");
    _PromptStage->SetActive(false);
}

// Decides which cards stay lit, whether a card dropped on a frame is accepted, and whether Improve
// may change a card. These uses have to agree, so new modes belong here.
bool UICardDiscarder::MayBePicked(const Card& card) const {
    const bool isSpell = card.CardType() == CardType::Spell;
    switch (_EffectMode) {
        // A card can't copy another with its own id, nor a temporary one.
        case EffectMode::CopyCard: return !card.IsTemporary() && !(_CastingCard && card.ID() == _CastingCard->ID());
        case EffectMode::CopyNonMana: return card.CardType() != CardType::Mana;
        case EffectMode::CopySpellAndDouble:
        case EffectMode::ReduceSpellCost: return isSpell;
        case EffectMode::Upgrade:
        case EffectMode::UpgradeThisTurn: return !card.Data()->NoUpgrade() && !card.IsUpgraded();
        case EffectMode::DiscardTool: return card.CardType() == CardType::Tool;
        case EffectMode::DoubleSpellValues:
            return isSpell && card.ValuesDoubledThisCombat < 1 && card.ValuesDoubledThisTurn < 1;
        default: return true;
    }
}

UICardDiscarder::Cards UICardDiscarder::DarkenAllButCandidates() const {
    Cards candidates;
    for (const CardPtr& card : CombatManager::Instance()->Player->Hand) {
        // When improving, a card without a view stays a candidate because Improve can change it
        // unseen. Improve tests it again before doing so.
        if (MayBePicked(*card) || (!card->UICard && IsImproving())) {
            candidates.push_back(card);
        } else if (card->UICard) {
            card->UICard->DarkenCard();
        }
    }
    return candidates;
}

Routine UICardDiscarder::ShowDiscardFrames(int count) {
    Open(count);
    // AddCardToDiscard sets the counter to 0 once the picks are applied. The end of combat also
    // ends the wait, so the step can't hang on a finished fight.
    co_await WaitUntil([this] { return _CardsToDiscard <= 0 || !CombatManager::Instance()->IsInCombat; }, PollSeconds);
    DeActivate();
}

Routine UICardDiscarder::AddCardToDiscard(Ref<UIDraggableCard> view) {
    view->IsBeingChosen = false;
    // Too many picks or an unsuitable card are turned away, and clearing the flag releases the
    // view.
    if (CardsLeftToDiscard() <= 0 || !MayBePicked(*view->CurrentCard())) {
        view->IsChosenForDiscard = false;
        co_return;
    }
    MoveToFrame(*view, TakeSlot(view));
    // Only the pick that fills the last frame goes on. With a count of 2, the first call returns
    // here and the second applies both.
    if (CardsLeftToDiscard() > 0) co_return;

    CombatManager::Instance()->WaitingForDiscard = true;
    co_await ApplyToPicks();
    // Set only after the effects are done. Any earlier, ShowDiscardFrames could close the frames
    // while picks are still being applied.
    _CardsToDiscard = 0;
    CombatManager::Instance()->WaitingForDiscard = false;
}

void UICardDiscarder::RemoveCard(UIDraggableCard& view) {
    const auto slot = std::ranges::find(_DiscardedCards, &view, &Ref<UIDraggableCard>::Get);
    if (slot == _DiscardedCards.end()) return;

    // Among offers the slot is only emptied, so the others keep their frames and TakeSlot can
    // reuse the gap. Picks from the hand close up instead: when A leaves A, B and C, B moves to
    // frame 0 and C to frame 1.
    if (IsChoosingCards()) {
        *slot = nullptr;
        view.IsBeingChosen = true;
        return;
    }
    _DiscardedCards.erase(slot);
    for (std::size_t frame = 0; const auto& pick : _DiscardedCards) MoveToFrame(*pick, frame++);
}

// ---- Choosing among new cards

Routine UICardDiscarder::ActivateChoice(Views cardsToShow, EffectMode mode) {
    _HasDiscardedNonTemporaryCards = false;
    _EffectMode = mode;
    ShowPrompt(Translate("UI/Combat_UI_Discarder_Choose"), "UI/Combat_UI_Discarder_ChooseHint");
    for (const CardPtr& card : CombatManager::Instance()->Player->Hand) {
        if (card->UICard) card->UICard->DarkenCard();
    }

    co_await ShowChooseFrames(cardsToShow);
}

Routine UICardDiscarder::ShowChooseFrames(Views offers) {
    std::erase(offers, nullptr); // the hand had no view left for these
    // Offers beyond the number of frames are dropped from the end and their views emptied.
    for (; offers.size() > _DiscardFrames.size(); offers.pop_back()) offers.back()->SetCurrentCard({});
    Open(int(offers.size()));
    for (const auto& view : offers) AddCardToChoice(view);

    // The list becomes empty when OnCardChosen takes it over.
    co_await WaitUntil([this] { return _DiscardedCards.empty() || !CombatManager::Instance()->IsInCombat; },
                       PollSeconds);
    DeActivate();
}

void UICardDiscarder::AddCardToChoice(Ref<UIDraggableCard> view) {
    view->IsBeingChosen = false;
    view->IsChosenForDiscard = true;
    view->Node().Z = FramedCardDepth;
    view->Model().Rotation = 0;
    MoveToFrame(*view, TakeSlot(view));
}

void UICardDiscarder::OnCardChosen(UIDraggableCard& view) {
    CombatManager& combat = *CombatManager::Instance();
    view.IsBeingChosen = false;
    combat.Player->Hand.push_back(view.CurrentCard());
    // The exchange empties the list before the refused views are animated, which also ends the
    // wait in ShowChooseFrames. Empty slots, as RemoveCard leaves them, are skipped.
    for (const auto& refused : std::exchange(_DiscardedCards, {})) {
        if (refused) refused->PlayRemovedAnimation(false, true);
    }
    combat.TriggerDecay();
    ++combat.Player->CardsCreatedThisTurn;
    QuestManager::Instance()->ProgressQuest(QuestType::CreateCards, 1, Faction::Player);
}

// ---- The frames

void UICardDiscarder::Open(int frames) {
    CombatManager::Instance()->WaitingForDiscard = false;
    _DiscardedCards.clear();
    _CardsToDiscard = frames;
    _IsActive = true;
    _Background->SetActive(true);
    ShowFrames(frames);
    // The layout is rebuilt after the frames change, since MoveToFrame reads their positions right
    // afterwards.
    RebuildLayout(*_FrameRow);
}

void UICardDiscarder::DeActivate() {
    _DiscardedCards.clear();
    _CardsToDiscard = 0;
    // Also stops ApplyToPicks before its next pick.
    _IsActive = false;
    _Background->SetActive(false);
    ClearPrompt();
    ShowFrames(0);
    UnDarkenHand();
}

void UICardDiscarder::ShowFrames(int count) {
    // Shows the first count frames and hides the rest, so 0 hides them all.
    for (int index = 0; const auto& frame : _DiscardFrames) frame->SetActive(index++ < count);
}

std::size_t UICardDiscarder::TakeSlot(Ref<UIDraggableCard> view) {
    // Fills the first gap before growing the list, so an offer that was taken out returns to the
    // free frame.
    auto slot = std::ranges::find(_DiscardedCards, nullptr);
    // Growing the list can invalidate the old iterator, so the one from emplace replaces it.
    if (slot == _DiscardedCards.end()) slot = _DiscardedCards.emplace(slot);
    *slot = view;
    return slot - _DiscardedCards.begin();
}

void UICardDiscarder::MoveToFrame(UIDraggableCard& view, std::size_t frame) const {
    // An index past the end shares the last frame: with three frames, index 4 becomes 2. There has
    // to be at least one frame, or the subtraction wraps around.
    view.Node().SetPosition(_DiscardFrames[std::min(frame, _DiscardFrames.size() - 1)]->Position());
}

} // namespace Vesk
