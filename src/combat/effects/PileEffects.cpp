// The effect modes that draw cards, or work on cards that are already in the hand.
#include "combat/CardIds.h"
#include "combat/effects/EffectTable.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr float PauseBeforeForcedDiscard = 0.5f;

// ---- Drawing ----

// It is always the hero who draws, whomever the line targets.
Routine DrawForHero(EffectLine& line, int count, EffectMode kind) {
    // Marks the visual as shown, so that ShowOutcome does not play it a second time on the line's
    // target.
    line.FxPlayed = true;
    PlayOn(*Combat().Player, line.Effect->VFXPrefab());
    // Only DrawID looks for one particular card; the other kinds pass NoCard even if the line
    // names one.
    const int cardId = kind == EffectMode::DrawID ? line.NamedCardId() : CardData::NoCard;
    return Combat().Player->DrawCards(count, kind, /*initialDraw=*/false, cardId, line.Card);
}

Routine DrawOfKind(EffectLine& line) { return DrawForHero(line, line.Value, line.Mode()); }

Routine DrawUpTo(EffectLine& line) {
    // With a value of 5 and 3 cards in hand, 2 are drawn; with 6 in hand, none. The cast matters,
    // because the unsigned size would turn a negative difference into a huge number. Plain Draw is
    // passed on, since the limit is already worked out here.
    return DrawForHero(line, std::max(0, line.Value - int(Combat().Player->Hand.size())), EffectMode::Draw);
}

Routine DrawFromDiscardPile(EffectLine& line) { return line.Target->DrawDiscardPileCards(line.Value); }

Routine RecycleDiscards(EffectLine& line) { return line.Target->RecycleCards(line.Value, line.Card); }

Routine Reshuffle(EffectLine&) { return Combat().Player->ShuffleGraveyardInDeck(); }

// ---- Picking from the hand ----

Routine PickFromHand(EffectLine& line) {
    if (Combat().IsCombatOver) co_return;

    bool hasDiscarded = false;
    // The callback writes to a local variable by reference. That holds because this routine stays
    // suspended, with its locals alive, until the discarder is done.
    co_await Combat().CardDiscarder->Activate(line.Effect, line.Card,
                                              [&](bool discarded) { hasDiscarded = discarded; });

    const int rewards = StatOf(Combat().Player, AttributeType::CardCreatedOnDiscard);
    // The reward needs both the attribute and a real discard, so modes that merely pick a card, or
    // a pick that discards nothing, create no card.
    if (rewards < 1 || !hasDiscarded) co_return;
    co_await Combat().CreateCards(CatalogueCard(CardIds::DiscardReward), rewards, Combat().Player,
                                  EffectMode::CreateAndDraw);
}

Routine DiscardUnasked(EffectLine& line) {
    // The pause comes first; after it the forced modes take the same path as the chosen ones,
    // reward included.
    co_await Wait(PauseBeforeForcedDiscard);
    co_await PickFromHand(line);
}

// ---- Upgrading ----

std::vector<Ref<UIDraggableCard>> PlainCardsInHand() {
    auto views = HandView().LiveCards();
    // Removes views that hold no card, so callers can use CurrentCard without a test, and upgraded
    // cards, so that they do not use up any of a line's upgrades.
    std::erase_if(views, [](const auto& view) { return !view->CurrentCard() || view->CurrentCard()->IsUpgraded(); });
    return views;
}

void UpgradeNamedCards(EffectLine& line) {
    int left = line.Value;
    for (const auto& view : PlainCardsInHand()) {
        // The order of the tests matters: the count goes down only for a card with the right id. A
        // value of 2 on a hand of A, B, A, A upgrades the first two A cards, and B costs nothing.
        if (view->CurrentCard()->ID() == line.NamedCardId() && left-- > 0) view->UpgradeCardThisCombat();
    }
}

void UpgradeAllTools(EffectLine&) {
    for (const auto& view : PlainCardsInHand()) {
        if (view->CurrentCard()->CardType() == CardType::Tool) view->UpgradeCardThisCombat();
    }
}

// ---- Transforming ----

Routine TransformInto(EffectLine& line) {
    // Two of the three modes that end up here need nobody, so the target passed on may be empty
    // for them.
    return Combat().TransformCard(line.Card, line.Target, line.Effect, line.Value, /*forceUpgrade=*/false,
                                  /*keepFlags=*/false);
}

// A card that is leaving the fight has no use for a new form, unless it changes while it is still in the hand.
// The test is on the bits of the modifier's number, which a few modifiers besides EndOfTurn share.
Routine TransformUnlessLeaving(EffectLine& line) {
    constexpr int EndOfTurnBits = Index(EffectModifiers::EndOfTurn);
    const bool isLeaving = line.Card->IsRemoved() || line.Card->IsTemporary();
    // A card that stays in the fight is transformed whatever its modifiers. For a leaving one
    // every bit of EndOfTurn must be set, which is why the masked value is compared with the mask
    // and not with zero.
    if (!isLeaving || (Index(line.Effect->Modifiers) & EndOfTurnBits) == EndOfTurnBits) co_await TransformInto(line);
}

Routine TransformAndStay(EffectLine& line) {
    // Set before the transformation is created, so that the flag is already in place when it runs.
    line.Card->ShouldStayInHand = true;
    return TransformInto(line);
}

} // namespace

EffectRules PileEffects() {
    using enum EffectMode;
    // Modes that share a row are told apart further on: the drawing kinds by the mode passed to
    // DrawCards, the picking kinds by the effect handed to the discarder.
    return {
        {{Draw, DrawStrike, DrawSpell, DrawMana, DrawSkill, DrawNonMana, DrawID, DrawNoFatigue, DrawSpellOrStrike,
          DrawBlight, DrawNonManaNoFatigue, DrawWeather},
         Needs::Nobody,
         DrawOfKind},
        {{DrawTo}, Needs::Nobody, DrawUpTo},
        {{DrawTopDiscardPile}, Needs::Target, DrawFromDiscardPile},
        {{Recycle}, Needs::Target, RecycleDiscards},
        {{Shuffle}, Needs::Nobody, Reshuffle},
        {{Discard, CopyCard, Upgrade, TransformCard, CopyNonMana, PutOnTop, TransformCardKeepFlags, DiscardTool,
          CopySpellAndDouble, DoubleSpellValues, StasisCard, ReduceSpellCost, UpgradeThisTurn},
         Needs::Nobody,
         PickFromHand},
        {{DiscardRandom, DiscardAll}, Needs::Nobody, DiscardUnasked},
        {{UpgradeID}, Needs::Nobody, UpgradeNamedCards},
        {{UpgradeTools}, Needs::Nobody, UpgradeAllTools},
        {{TransformThis}, Needs::Nobody, TransformUnlessLeaving},
        {{TransformThisAndStay}, Needs::Nobody, TransformAndStay},
        {{TransformID}, Needs::Target, TransformInto},
    };
}

} // namespace Vesk
