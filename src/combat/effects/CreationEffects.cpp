// The effect modes that bring new cards into the fight.
#include "combat/CardOffers.h"
#include "combat/effects/EffectTable.h"

namespace Vesk {
namespace {

// The line is found by address, not by content, so line.Effect must point into this card's own
// list of effects; a copy of the effect would not be found.
bool NextLineHasSameMode(const EffectLine& line) {
    const auto& effects = line.Card->Effects();
    const auto found = std::ranges::find_if(effects, [&](const CardEffect& effect) { return &effect == line.Effect; });
    // The distance to the end is 0 when the line was not found and 1 when it is the last, so
    // std::next never steps onto the end.
    return effects.end() - found > 1 && std::next(found)->Mode == line.Mode();
}

// With a value of zero or less the loop makes no batch at all, and the mode ends without creating
// anything.
Routine CreateInBatches(EffectLine& line, bool forceUpgrade) {
    int left = line.Value;
    // Only cards bound for the hand are limited: with a value of 5 and 3 free places, 3 are
    // created and the other 2 are dropped. Piles take the full value.
    if (DestinationOf(line.Mode()) == EffectMode::CreateAndDraw) left = std::min(left, FreeHandPlaces(Combat().Player));
    // Left to run on its own, a single batch can be joined by the next line's cards.
    const bool overlaps = left <= MaxBatchSize && NextLineHasSameMode(line);

    // The last batch takes whatever is left, after which the count falls to zero or below and ends
    // the loop.
    for (; left > 0; left -= MaxBatchSize) {
        Routine batch = Combat().CreateCards(line.Effect->PrefabCard, std::min(left, MaxBatchSize), line.Caster,
                                             line.Mode(), {.ForceUpgrade = forceUpgrade});
        if (overlaps) {
            // Here the only batch is started without a wait, so this mode finishes at once and the
            // next line can begin while the cards still appear.
            Combat().StartRoutine(std::move(batch));
        } else {
            // Several batches, or one with no matching line after it, are waited for, so that each
            // is complete before the next starts.
            co_await batch;
        }
    }
}

Routine CreatePlain(EffectLine& line) { return CreateInBatches(line, false); }

// The created cards follow the played card: an upgraded card forces the upgrade, a plain one does
// not.
Routine CreateUpgradedLikeCard(EffectLine& line) { return CreateInBatches(line, line.Card->IsUpgraded()); }

Routine CopyPlayedCard(EffectLine& line) {
    // CopyThis puts its copies in the hand, and CopyThisDiscard, the other mode in this row, puts
    // them on the discard pile. The whole value goes out in one call, without the batches and the
    // hand limit of CreateInBatches.
    const auto destination =
        line.Mode() == EffectMode::CopyThis ? EffectMode::CreateAndDraw : EffectMode::CreateAndDiscard;
    return Combat().CreateCards(line.Card->Data(), line.Value, Combat().Player, destination,
                                {.OriginalCard = line.Card, .Temporary = true});
}

Routine CopyTopOfDeck(EffectLine& line) { return Combat().CreateTopDeckCopy(line.Target, line.Value, line.Card); }

Routine GiveTools(EffectLine& line) {
    if (!Combat().IsCombatOver) co_await Combat().CreateTools(line.Value, Combat().Player, Rarity::Common);
}

Routine OfferTreasures(EffectLine& line) {
    if (!Combat().IsCombatOver) co_await Combat().CreateTreasures(line.Value, line.Caster);
}

Routine OfferCaches(EffectLine& line) {
    if (!Combat().IsCombatOver) co_await Combat().CreateCaches(line.Value, line.Caster);
}

Routine OfferAstralCards(EffectLine& line) {
    // Free hand places cap the count, so a full hand asks for 0 cards.
    const int count = std::min(FreeHandPlaces(Combat().Player), line.Value);
    return Combat().CreateAstralCards(count, line.Target, line.Card->IsUpgraded());
}

// One card for each of the played card's choice lines.
std::vector<CardPtr> MakeChoices(const EffectLine& line) {
    using enum EffectMode;
    std::vector<CardPtr> choices;
    for (const CardEffect& effect : line.Card->Effects()) {
        // The whole card is searched, not just the line being played, so one such line can gather
        // the choices of its sibling lines as well.
        if (!IsAnyOf(effect.Mode, CreateAndChoose, CreateAndChooseFree, CreateAndChooseFreeNoUpgrade)) continue;

        const bool isPlainGift = effect.Mode == CreateAndChooseFreeNoUpgrade;
        const CardPtr choice =
            Card::Create(effect.PrefabCard, line.Caster, {}, /*temporary=*/true, FactionOf(line.Caster));
        choice->SetIsUpgraded(line.Card->IsUpgraded() && !isPlainGift);
        // The played line's mode makes every choice free, while a CreateAndChooseFreeNoUpgrade
        // line frees only its own card. Played from a CreateAndChoose line, such a gift is
        // discounted and its neighbours keep their cost.
        if (line.Mode() == CreateAndChooseFree || isPlainGift) choice->CostModifier += FreeCardDiscount;
        choices.push_back(choice);
    }
    return choices;
}

Routine OfferChoices(EffectLine& line) {
    // The player is checked again before each offer, since the wait for the last one may have
    // changed what can be taken. The choices are also built anew each time, so no two offers share
    // card objects.
    for (int offer = 0; offer < line.Value && CanTakeOffer(Combat().Player); ++offer) {
        co_await OfferCards(MakeChoices(line), line.Mode());
    }
    // The flag is cleared even when no offer was made.
    Combat().WaitingForDiscard = false;
}

} // namespace

EffectRules CreationEffects() {
    using enum EffectMode;
    // The return type of a function decides how it is run: all of these return a Routine, so they
    // land in the Timed alternative and PerformMode waits for them.
    return {
        {{CreateAndDraw, CreateAndShuffle, CreateAndDiscard, CreateAndTop}, Needs::Nobody, CreatePlain},
        {{CreateAndDrawTemporary, CreateAndDrawUpgraded, CreateAndDiscardUpgraded, CreateAndShuffleUpgraded,
          CreateAndDrawTemporaryFree, CreateAndTopUpgraded},
         Needs::Nobody,
         CreateUpgradedLikeCard},
        {{CopyThis, CopyThisDiscard}, Needs::Nobody, CopyPlayedCard},
        {{CreateTopDeckCopy}, Needs::Target, CopyTopOfDeck},
        {{CreateTool}, Needs::Nobody, GiveTools},
        {{CreateTreasure}, Needs::Nobody, OfferTreasures},
        {{CreateCache}, Needs::Nobody, OfferCaches},
        {{CreateAstral}, Needs::Target, OfferAstralCards},
        {{CreateAndChoose, CreateAndChooseFree, CreateAndChooseFreeNoUpgrade}, Needs::Nobody, OfferChoices},
    };
}

} // namespace Vesk
