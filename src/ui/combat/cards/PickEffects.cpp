// What each mode of the pick step does to its cards, whether the player picked them or there was nothing to ask.
#include "combat/CombatManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using enum EffectMode;

constexpr float PausePerPick = 0.15f;
constexpr float PauseToLook = 0.33f;

bool IsCopying(EffectMode mode) { return IsAnyOf(mode, CopyCard, CopyNonMana, CopySpellAndDouble); }
bool IsTransforming(EffectMode mode) { return IsAnyOf(mode, TransformCard, TransformCardKeepFlags); }

} // namespace

// Count may exceed the number of candidates. The condition then mostly counts as unfulfilled: two
// candidates for a count of 3 are both used, but isExactCount is false. Upgrades and stasis report
// success regardless, and copying leaves the condition alone.
Routine UICardDiscarder::ApplyWithoutAsking(Cards candidates, int count) {
    const bool isExactCount = count == int(candidates.size());
    if (IsCopying(_EffectMode)) {
        for (const CardPtr& card : candidates) co_await Copy(card);
    } else if (IsImproving()) {
        for (const CardPtr& card : candidates) Improve(*card);
        SetConditionFulfilled(isExactCount || IsAnyOf(_EffectMode, Upgrade, UpgradeThisTurn));
        co_await Wait(PauseToLook);
    } else if (_EffectMode == DiscardTool) {
        for (const CardPtr& card : candidates) CardDragger::Instance()->DiscardCard(card, true);
        SetConditionFulfilled(isExactCount);
    } else if (_EffectMode == StasisCard) {
        for (const CardPtr& card : candidates) PutInStasis(card);
        SetConditionFulfilled(true);
        co_await Wait(PauseToLook);
        ReportStasisCards();
    } else if (_EffectMode == DiscardRandom && count < int(candidates.size())) {
        co_await DiscardAtRandom(candidates, count);
    } else {
        SetConditionFulfilled(isExactCount);
        ClearPrompt(); // the whole hand goes, and shows it
        if (IsAnyOf(_EffectMode, Discard, DiscardRandom, DiscardAll, PutOnTop)) {
            co_await SendWholeHandAway();
        } else if (IsTransforming(_EffectMode)) {
            for (const CardPtr& card : candidates) co_await Transform(card);
        }
    }
    ClearPrompt();
}

Routine UICardDiscarder::ApplyToPicks() {
    // Works on a copy, because DeActivate can clear the member while this routine is waiting.
    const Views picks = _DiscardedCards;
    co_await Wait(PausePerPick);
    for (const auto& pick : picks) {
        if (!_IsActive) co_return; // a discard has won the fight
        co_await ApplyToPick(pick);
        co_await Wait(PausePerPick);
    }
    if (_EffectMode == StasisCard) ReportStasisCards();
}

// Modes fall into two groups. Cards that leave the hand are handled first and return early, and
// those that stay are released from their frame before they are copied, transformed or improved.
Routine UICardDiscarder::ApplyToPick(Ref<UIDraggableCard> view) {
    // Holds the card on its own, since a view lets go of its card once its leaving animation has
    // ended, and the cost is still to be counted.
    const CardPtr card = view->CurrentCard();
    if (IsAnyOf(_EffectMode, Discard, DiscardTool, PutOnTop, StasisCard)) {
        if (_EffectMode == Discard && !card->IsTemporary()) _HasDiscardedNonTemporaryCards = true;
        switch (_EffectMode) {
            case PutOnTop: CardDragger::Instance()->PutCardOnTop(*view, false); break;
            case StasisCard: PutInStasis(card); break;
            default: CardDragger::Instance()->DiscardCard(card, true);
        }
        SetConditionFulfilled(true);
        CountCostOf(*card);
        co_return;
    }

    view->IsBeingDiscarded = view->IsChosenForDiscard = false; // it goes back into the fan
    if (IsCopying(_EffectMode)) {
        co_await Copy(card);
        co_await Wait(PauseToLook);
    } else if (IsTransforming(_EffectMode)) {
        SetConditionFulfilled(true);
        co_await Transform(card);
    } else if (IsImproving()) {
        Improve(*card);
        SetConditionFulfilled(true);
    }
}

// The hand is passed by value, so drawing from it changes only this working copy. Count must not
// exceed its size, which the caller has checked.
Routine UICardDiscarder::DiscardAtRandom(Cards hand, int count) {
    for (int discarded = 0; discarded < count; ++discarded) {
        const auto drawn = hand.begin() + Random::Range(0, int(hand.size()));
        // Copied out before the erase, which would invalidate the iterator.
        const CardPtr card = *drawn;
        // Removing the drawn card keeps it from being drawn twice.
        hand.erase(drawn);
        if (!card->IsTemporary()) _HasDiscardedNonTemporaryCards = true;
        CardDragger::Instance()->DiscardCard(card, true);
        CountCostOf(*card);
    }
    co_await Wait(PauseToLook);
}

Routine UICardDiscarder::SendWholeHandAway() {
    const auto hand = CardDragger::Instance();
    for (const auto& view : hand->HeldCards()) {
        const CardPtr& card = view->CurrentCard();
        // The card being cast and views waiting for a transform are left out of the flags and the
        // cost.
        if (view->WaitingForTransform || card == _CastingCard) continue;
        view->IsBeingDiscarded = true;
        view->IsChosenForDiscard = false;
        if (!card->IsTemporary()) _HasDiscardedNonTemporaryCards = true;
        // Costs are added up before the hand is sent off, while the views still hold their cards.
        CountCostOf(*card);
    }
    if (_EffectMode == PutOnTop) {
        hand->PutHandOnTop();
    } else {
        hand->DiscardHand(true, false);
    }
    co_await Wait(PauseToLook);
}

// Not a coroutine itself: it hands on the routine of CreateCards for the caller to await. CopyCard
// and CopyNonMana both create with CreateAndDraw, and only CopySpellAndDouble keeps its own mode.
Routine UICardDiscarder::Copy(CardPtr card) const {
    const auto combat = CombatManager::Instance();
    const EffectMode mode = _EffectMode == CopySpellAndDouble ? CopySpellAndDouble : CreateAndDraw;
    return combat->CreateCards(card->Data(), 1, combat->Player, mode, {.OriginalCard = card, .Temporary = true});
}

Routine UICardDiscarder::Transform(CardPtr card) const {
    const auto combat = CombatManager::Instance();
    // An upgraded casting card makes the result upgraded too. Without a casting card nothing is
    // forced.
    const bool forceUpgrade = _CastingCard && _CastingCard->IsUpgraded();
    return combat->TransformCard(card, combat->Player, _CurrentEffect, CardData::NoCard, forceUpgrade,
                                 _EffectMode == TransformCardKeepFlags);
}

// A card without a view is improved all the same, with nothing to show for it.
void UICardDiscarder::Improve(Card& card) const {
    // Checked again because DarkenAllButCandidates lets cards without a view through untested when
    // improving.
    if (!MayBePicked(card)) return;
    const auto view = card.UICard;
    // The two upgrades return at once, as the view's own methods already pop and refresh. The
    // other modes go on to the shared pop below.
    switch (_EffectMode) {
        case Upgrade: return view ? view->UpgradeCardThisCombat() : void(card.TemporaryUpgrade = true);
        case UpgradeThisTurn: return view ? view->UpgradeCardThisTurn() : void(card.UpgradeThisTurn = true);
        case DoubleSpellValues: ++card.ValuesDoubledThisTurn; break;
        // Reached by ReduceSpellCost, which needs a current effect. A value of 2 takes a modifier
        // of 0 to -2, and repeated reductions add up.
        default: card.CostModifierUntilPlayed -= RoundToInt(_CurrentEffect->GetFinalValue(_CastingCard));
    }
    if (!view) return;
    view->PlayPopAnimation();
    view->Refresh(false);
}

void UICardDiscarder::PutInStasis(const CardPtr& card) const {
    // Marked before the discard, so the card already counts as in stasis when it reaches the pile.
    card->IsInStasis = true;
    CardDragger::Instance()->DiscardCard(card, false);
}

void UICardDiscarder::SetConditionFulfilled(bool fulfilled) const {
    if (_CastingCard) _CastingCard->JustFulfilledCondition = fulfilled;
}

void UICardDiscarder::CountCostOf(const Card& card) const {
    // Adds up over all cards of a step: picks that cost 2 and 3 raise the total by 5.
    if (_CastingCard) _CastingCard->CardDrawnCostThisTurn += card.Cost();
}

void UICardDiscarder::ReportStasisCards() const {
    // Counts the whole discard pile, not just the cards of this step, so it has to run after they
    // have arrived there.
    const auto inStasis = std::ranges::count_if(CombatManager::Instance()->Player->DiscardPile, &Card::IsInStasis);
    QuestManager::Instance()->ProgressQuest(QuestType::Have10Stasis, int(inStasis), Faction::Player);
}

} // namespace Vesk
