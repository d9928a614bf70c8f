// What the browser does to the run's own deck: upgrading a card, removing one, and copying the deck as text.
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Application.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/events/NCEManager.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

// Added to the clip's length in ConfirmUpgrade(), so the card stays on show for a moment after the
// clip has ended.
constexpr float PauseAfterUpgrade = 0.25f;

// The first card with that id and upgrade; none if there is no such card.
CardPtr FindCopy(const std::vector<CardPtr>& cards, int id, bool upgraded) {
    // ID and upgrade stand in for identity here. Open() clones the cards it is given, so a card on
    // the page and the run's own card are different objects, and comparing their pointers would
    // find nothing.
    const auto found = std::ranges::find_if(
        cards, [&](const CardPtr& card) { return card->ID() == id && card->IsUpgraded() == upgraded; });
    return found == cards.end() ? nullptr : *found;
}

// How many more upgrades or removals the outcome screen allows.
int& ChangesLeft(EditorMode mode) {
    // A reference, so that SpendChange() can count down the outcome screen's own number. Each mode
    // other than UpgradeCard gets the removal count, so this only makes sense while the deck is
    // being changed.
    OutcomeManager& outcome = *OutcomeManager::Instance();
    return mode == EditorMode::UpgradeCard ? outcome.CardsToUpgrade : outcome.CardsToRemove;
}

void ShowForComparison(UIDraggableCard& view, const CardPtr& card) {
    view.SetActive(true);
    view.SetCurrentCard(card);
    view.RefreshCost(true);
    view.RefreshDescription(true);
}

// Returns the clip's length, which both routines wait out before they finish the change.
float PlayClip(const UIDraggableCard& view, std::string_view name) {
    view.CardAnimation()->Restart(name);
    return view.CardAnimation()->Get(name).Length;
}

std::string DeckTitle(PlayableCharacter hero) {
    const SaveData& profile = SaveLoad::Data();
    // Quickplay is asked first, so DraftMode only matters within it. Otherwise the title is the
    // name of the set the hero used last, and at() requires that set to exist.
    if (profile.Quickplay) return Translate(profile.DraftMode ? "UI/Global_Draft" : "UI/Global_Quickplay");
    const SavedCharacter& saved = profile.Character(hero);
    return saved.CardSets.at(saved.LastCardSetUsed).DeckName;
}

} // namespace

// ---- Whoever offered the change

bool UICardsDisplayer::MayChangeDeck() const {
    // An event allows one change for each opening, which _ActionFinished records, while the
    // outcome screen allows as many as its counter says. In both cases nothing new may begin while
    // a clip is running.
    return !IsAnimating() && (_GoBackToNCE ? !_ActionFinished : ChangesLeft(_Filters.Mode) > 0);
}

// Both routines call this before their wait, so the change is already paid for when its clip
// starts. An event has no counter to take from; the flag alone ends its offer.
void UICardsDisplayer::SpendChange() {
    _ActionFinished = true;
    if (!_GoBackToNCE) --ChangesLeft(_Filters.Mode);
}

// Hands control back after the clip. With 2 removals on the outcome screen, the first leaves 1 and
// the page is refreshed for the next choice; the second leaves 0, so the recap's entry is hidden
// and the browser closes.
void UICardsDisplayer::FinishChange() {
    if (_GoBackToNCE) return NCEManager::Instance()->NCEChoiceContinue();

    OutcomeManager& outcome = *OutcomeManager::Instance();
    if (ChangesLeft(_Filters.Mode) > 0) {
        Refresh();
    } else {
        const auto& recap = outcome.MainOutcomeVisualRefs;
        (_Filters.Mode == EditorMode::UpgradeCard ? recap.UpgradeCardObject : recap.RemoveCardObject)->SetActive(false);
        Deactivate();
    }
    // SpendChange() has lowered the counter, so the texts are renewed whether the browser stays
    // open or not.
    outcome.RefreshUpgradeRemoveTexts();
}

// The event has yet to start waiting when it opens the browser.
Routine UICardsDisplayer::ContinueEventLater() {
    co_await EndOfFrame();
    NCEManager::Instance()->NCEChoiceContinue();
}

// ---- Upgrading

void UICardsDisplayer::OnUpgradeCardTapped(Ref<UIDraggableCard> uiCard) {
    if (!MayChangeDeck()) return;
    // The tapped view holds a clone, so the run's own card is looked up. Only a copy without an
    // upgrade will do; if the deck has none, no question opens.
    _CardToUpgrade = FindCopy(RunInventory::Instance()->CurrentDeck, uiCard->CurrentCard()->ID(), false);
    if (!_CardToUpgrade) return;

    // The preview is a separate card built from the same data. The run's card keeps its old values
    // until the player confirms.
    const CardPtr upgraded = Card::Create(_CardToUpgrade->Data());
    upgraded->SetIsUpgraded(true);
    _UpgradeStage->SetActive(true);
    ShowForComparison(*_CardToUpgradeBaseValue, _CardToUpgrade);
    ShowForComparison(*_CardToUpgradeUpgradedValue, upgraded);
    PlaceUpgradeCards(true);
}

void UICardsDisplayer::OnConfirmUpgrade() {
    if (_CardToUpgrade && MayChangeDeck()) StartRoutine(ConfirmUpgrade());
}

Routine UICardsDisplayer::ConfirmUpgrade() {
    // Held in a local across the wait, since Deactivate() clears _CardToUpgrade through
    // HideUpgradeQuestion().
    const CardPtr card = _CardToUpgrade;
    SpendChange();
    PlaceUpgradeCards(false);
    _CardToUpgradeBaseValue->CardAudio()->PlayOneShot(AudioSettings::Instance()->CardUpgradeWindUp);
    _IsUpgrading = true;
    co_await Wait(PlayClip(*_CardToUpgradeBaseValue, "UpgradeCard") + PauseAfterUpgrade);

    _IsUpgrading = false;
    // Drops one clone without the upgrade, so of three plain copies two can still be chosen. It
    // has to happen before FinishChange(), whose Refresh() fills the page from this list.
    std::erase(_AvailableCards, FindCopy(_AvailableCards, card->ID(), false));
    card->SetIsUpgraded(true);
    HideUpgradeQuestion();
    FinishChange();
}

void UICardsDisplayer::HideUpgradeQuestion() {
    // Deactivate() calls this for every kind of browser, but only the run's browser builds the
    // stage.
    if (!_UpgradeStage) return;
    _CardToUpgrade = nullptr;
    _CardToUpgradeBaseValue->SetCurrentCard(nullptr);
    _UpgradeStage->SetActive(false);
}

// ---- Removing

void UICardsDisplayer::OnRemoveCardTapped(Ref<UIDraggableCard> uiCard) {
    if (IsAnimating()) return;
    _CardToRemove = uiCard;
    _ConfirmRemoveText->SetText(Translate("Editor/Editor_ConfirmRemove", uiCard->CurrentCard()->CardName()));
    _ConfirmRemovePanel->SetActive(true);
}

void UICardsDisplayer::ConfirmRemoveCard() {
    // Copied first, because HideRemoveQuestion() clears _CardToRemove.
    const Ref<UIDraggableCard> view = _CardToRemove;
    HideRemoveQuestion();
    if (view && MayChangeDeck()) StartRoutine(RemoveCard(view));
}

Routine UICardsDisplayer::RemoveCard(Ref<UIDraggableCard> view) {
    SpendChange();
    const CardPtr shown = view->CurrentCard();
    auto& deck = RunInventory::Instance()->CurrentDeck;
    // The deck's card is found by ID and upgrade, while `shown` is itself an entry of
    // _AvailableCards and can be erased directly. If the deck has no match, the list stays as it
    // is.
    if (std::erase(deck, FindCopy(deck, shown->ID(), shown->IsUpgraded()))) std::erase(_AvailableCards, shown);

    _IsRemoving = true;
    // The routine refreshes nothing before the clip ends, so the view still shows the removed card
    // while it plays. FinishChange() deals with the gap.
    co_await Wait(PlayClip(*view, "RemoveCard"));
    _IsRemoving = false;
    FinishChange();
}

void UICardsDisplayer::HideRemoveQuestion() {
    _CardToRemove = nullptr;
    if (_ConfirmRemovePanel) _ConfirmRemovePanel->SetActive(false);
}

// ---- Exporting

void UICardsDisplayer::ExportDecklist() const {
    const PlayableCharacter hero = RunInventory::Instance()->CurrentPlayer->Character();
    std::string text = fmt::format("#{}\n{}\n\n#{}#", DeckTitle(hero), GetDescription(hero),
                                   Unicode::ToUpper(Translate("Editor/Editor_Deck")));
    // Uses filters of its own, so the toolbar's settings neither narrow nor reorder the text. An
    // upgraded card named Ember is written as "Ember+".
    for (const CardPtr& card :
         CardFilters{.Mode = EditorMode::Display, .Sorting = EditorSortingMode::Name}.Apply(_AvailableCards)) {
        text += fmt::format("\n{}{}", card->Data()->GetName(), card->IsUpgraded() ? "+" : "");
    }
    Application::SetClipboard(text);
}

} // namespace Vesk
