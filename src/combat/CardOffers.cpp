// Cards that are picked from a pool: tools, treasures, caches and astral cards.
#include "combat/CardOffers.h"

#include "combat/CardIds.h"
#include "core/ExtensionMethods.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float TimePerTool = 0.66f;
constexpr float PauseBetweenAstralOffers = 0.5f;
constexpr int RareHoardCardOdds = 100; // one in so many

// ---- Tools ----

bool IsThreat(NextMove move) {
    using enum NextMove;
    return IsAnyOf(move, Attack, Arcane, Frost, Shock, Lifesteal, AreaAttack, AreaLifeSteal, ScalingAttack,
                   RandomStatus, ArcaneArea, FrostArea, ShockArea, RandomStatusArea);
}

// One threatening move is enough, even if the same monster also plans harmless ones.
bool AnyMonsterThreatens() {
    return std::ranges::any_of(Field().IterateFaction(Faction::Monster).ToList(),
                               [](const auto& view) { return std::ranges::any_of(view->NextMoves(), IsThreat); });
}

// Positions in the list of tools: those that are always of use, then those that suit the moment.
std::vector<int> UsefulTools(const Entity& user) {
    const bool hasLargeHand = user.Hand.size() > 4;
    const bool isWounded = user.RecoverableHealth > 7 || user.HasEffect(AppliedEffectType::Bleed);
    const bool isAfflicted =
        std::max({user.CurrentFrost, user.CurrentArcane, user.CurrentShock}) > 5 || user.DebuffCount > 2;
    const bool isOutnumbered = Combat().GetEnemyCount() > 2;

    // The numbers are tied to the order of Tuning().ToolsCardData, so reordering that list would
    // attach these conditions to other tools.
    std::vector tools{0, 1, 2, 3, 4, 5, 6, 9, 14, 17, 18, 19};
    if (hasLargeHand) tools.push_back(16);
    if (isWounded) tools.push_back(7);
    if (isAfflicted) tools.push_back(8);
    if (isOutnumbered) tools.insert(tools.end(), {10, 11, 12});
    if (user.CurrentShield() < user.MaxShield()) tools.push_back(13);
    if (AnyMonsterThreatens()) tools.push_back(15);
    return tools;
}

// Tools without a positive weight are left out here, so TakeWeightedTool has a positive total for
// any list that is not empty.
std::vector<CardData*> ToolCandidates(const Entity& user, Rarity minimumRarity) {
    std::vector<CardData*> candidates;
    for (const int position : UsefulTools(user)) {
        CardData* tool = Tuning().ToolsCardData.at(position);
        if (tool->Rarity >= minimumRarity && GetToolWeight(tool->Rarity) > 0) candidates.push_back(tool);
    }
    return candidates;
}

CardData* TakeWeightedTool(std::vector<CardData*>& candidates, SeededRandom& random) {
    int totalWeight = 0;
    for (const CardData* tool : candidates) totalWeight += GetToolWeight(tool->Rarity);

    // The ticket walks along the weights until it falls below zero. With weights 5, 3 and 2 and a
    // ticket of 6, the first tool leaves 1 and the second leaves -2, so the second is taken;
    // tickets 0 to 4 take the first, 5 to 7 the second, 8 and 9 the third. An empty list would
    // have nothing to point at.
    int ticket = random.Next(totalWeight);
    auto pick = candidates.begin();
    while ((ticket -= GetToolWeight((*pick)->Rarity)) >= 0) ++pick;

    CardData* tool = *pick;
    // Taking the tool out changes the total for the next call, which is why the sum is made afresh
    // each time.
    candidates.erase(pick);
    return tool;
}

// ---- Treasures and caches ----

// Different cards, for as long as the hoard lasts.
std::vector<int> DrawFromHoard(const CardIds::Hoard& hoard, int count, SeededRandom& random) {
    std::vector<int> common(hoard.Common.begin(), hoard.Common.end());
    std::vector<int> drawn;
    bool hasRare = false;
    for (int draw = 0; draw < count; ++draw) {
        // Once the rare card is out, the roll is no longer made, so later draws use up fewer
        // numbers of the seeded random.
        if (!hasRare && random.Next(RareHoardCardOdds) == 0) {
            hasRare = true;
            drawn.push_back(hoard.Rare);
        } else if (!common.empty()) {
            const auto pick = common.begin() + random.Next(int(common.size()));
            drawn.push_back(*pick);
            common.erase(pick);
        }
    }
    return drawn;
}

Routine OfferFromHoard(CardIds::Hoard hoard, int count, EntityPtr finder) {
    std::vector<CardPtr> cards;
    for (const int id : DrawFromHoard(hoard, count, Combat().CombatRandomCardCreation)) {
        cards.push_back(Card::Create(CatalogueCard(id), finder));
    }
    co_await OfferCards(std::move(cards), EffectMode::CreateTreasure);
}

// ---- Astral cards ----

std::vector<CardPtr> MakeAstralCards(const EntityPtr& caster, bool upgraded) {
    std::vector<CardPtr> cards;
    for (CardData* data : Tuning().GetAstralCards(*caster)) {
        cards.push_back(Card::Create(data, caster));
        cards.back()->SetIsUpgraded(upgraded);
    }
    return cards;
}

} // namespace

bool CanTakeOffer(const EntityPtr& chooser) { return !Combat().IsCombatOver && FreeHandPlaces(chooser) > 0; }

Routine OfferCards(std::vector<CardPtr> cards, EffectMode mode) {
    UICardDiscarder::Views views;
    for (const CardPtr& card : cards) {
        const auto view = HandView().DrawCard(card, {}, /*flipCard=*/false, /*playDrawnEffects=*/true);
        // A card that gets no view cannot be chosen and drops out of the offer.
        if (view) views.push_back(view);
    }
    if (views.empty()) {
        Combat().WaitingForDiscard = false;
        co_return;
    }
    co_await Combat().CardDiscarder->ActivateChoice(std::move(views), mode);
}

Routine CombatManager::CreateTools(int count, EntityPtr entity, Rarity minimumRarity) {
    auto candidates = ToolCandidates(*entity, minimumRarity);
    // Each tool is taken out of the candidates, so asking for more than there are gives fewer
    // tools and never an empty draw.
    const int made = std::min(count, int(candidates.size()));
    // Started side by side, the tools join one batch.
    for (int tool = 0; tool < made; ++tool) {
        StartRoutine(
            CreateCards(TakeWeightedTool(candidates, CombatRandomCardCreation), 1, entity, EffectMode::CreateAndDraw));
    }
    // This waits for a fixed time and not for the routines themselves: three tools take 1.98
    // seconds.
    co_await Wait(made * TimePerTool);
}

Routine CombatManager::CreateTreasures(int count, EntityPtr caster) {
    return OfferFromHoard(CardIds::Treasures, count, caster);
}

Routine CombatManager::CreateCaches(int count, EntityPtr caster) {
    return OfferFromHoard(CardIds::Caches, count, caster);
}

Routine CombatManager::CreateAstralCards(int count, EntityPtr caster, bool upgraded) {
    // Asked again before each offer, because the previous one may have filled the last place in
    // the hand.
    for (int offer = 0; offer < count && CanTakeOffer(caster); ++offer) {
        auto cards = MakeAstralCards(caster, upgraded);
        if (cards.empty()) break;
        co_await OfferCards(std::move(cards), EffectMode::CreateTreasure);
        // Locks the hand again for the pause, so that nothing can be played between two offers.
        // The line after the loop unlocks it, also when no offer was made.
        WaitingForDiscard = true;
        co_await Wait(PauseBetweenAstralOffers);
    }
    WaitingForDiscard = false;
}

} // namespace Vesk
