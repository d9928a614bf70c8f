// What a card costs, and whether the hero may play it.
#include <algorithm>

#include "combat/CardIds.h"
#include "combat/CombatManager.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {
namespace {

// Those whom a line would hit, as far as the price of its card is concerned.
std::vector<EntityPtr> TargetsForPricing(const CardEffect& line, const EntityPtr& owner,
                                         const EntityPtr& rangedTarget) {
    using enum EffectTargeting;
    const CombatManager* fight = Arena::Fight();
    const EffectTargeting targeting = line.GetTargeting(owner);
    // Outside a fight, or for a targeting not in this list, nobody is looked up on the
    // battlefield. The result is whatever combatant the line was last pointed at, which may be
    // empty, so callers must test each entry.
    if (!fight || !IsAnyOf(targeting, Self, Melee, Cleave, Ranged)) return {line.AffectedEntity()};
    if (targeting == Self) return {owner};
    // Without an aimed target a ranged line falls through to the battlefield lookup below.
    // `Cost()` takes that path, since it passes a null target.
    if (targeting == Ranged && rangedTarget) return {rangedTarget};
    return fight->BattlefieldPositions->GetAffectedEntities(targeting, nullptr);
}

bool FindsItsStatus(const Card& card, const EntityPtr& rangedTarget) {
    const auto holdsIt = [&](const EntityPtr& target) {
        return target && target->HasEffect(card.Data()->CardConditionEffect);
    };
    // One holder reached by one line is enough, whatever the card's other lines would hit.
    return std::ranges::any_of(card.Effects(), [&](const CardEffect& line) {
        return std::ranges::any_of(TargetsForPricing(line, card.Owner(), rangedTarget), holdsIt);
    });
}

bool IsFree(const Card& card, const EntityPtr& rangedTarget) {
    if (card.CardType() == CardType::Weather) return true;
    // This returns either way, so a card that also has `FreeIfAlly` gets no second chance when the
    // status is absent.
    if (card.Has(CardModifiers::FreeIfEffectOnTarget)) return FindsItsStatus(card, rangedTarget);
    return card.Has(CardModifiers::FreeIfAlly) && Arena::Fight() && Arena::AllyCount() > 0;
}

int SpellSurcharge(const Entity& owner) {
    int surcharge = owner.GetAttributeValue(AttributeType::SpellCostModifier);
    if (owner.HasEffect(AppliedEffectType::SpellStance)) --surcharge;
    // Applies only until the owner's first spell of the turn, so a second spell is priced without
    // it.
    if (!owner.UsedSpellThisTurn && Arena::Fight()) {
        surcharge += owner.GetAttributeValue(AttributeType::FirstSpellCost);
    }
    return surcharge;
}

// The sum may be negative, which makes it a discount. With `CardCosts` 1, a reduction of 2, a
// `SpellCostModifier` of 1 and `SpellStance`, a spell gets 1 - 2 + 1 - 1 = -1.
int OwnerSurcharge(const Card& card, const Entity& owner) {
    int surcharge = owner.GetAttributeValue(AttributeType::CardCosts) - owner.CardCostReductionThisTurn;
    if (card.CardType() == CardType::Spell) surcharge += SpellSurcharge(owner);
    if (card.CardType() == CardType::Strike) surcharge += owner.GetAttributeValue(AttributeType::StrikeCostModifier);
    if (card.ID() == CardIds::Treasure) surcharge += owner.GetAttributeValue(AttributeType::TreasureCosts);
    if (card.Has(CardModifiers::Flood)) surcharge += owner.FloodCostThisTurn;
    if (owner.HasEffect(AppliedEffectType::Supercharged)) --surcharge;
    return surcharge;
}

} // namespace

int Card::BaseCost() const { return IsUpgraded() ? Data()->CostUpgraded : Data()->Cost; }

int Card::Cost() const { return CostAgainst(nullptr); }

int Card::CostAgainst(const EntityPtr& rangedTarget) const {
    // Decided before any modifier is added, so no surcharge can put a price on a free card.
    if (IsFree(*this, rangedTarget)) return 0;
    const EntityPtr owner = Owner();
    const int surcharge = owner ? OwnerSurcharge(*this, *owner) : 0;
    // Only the total is held at zero. A base of 2 with modifiers of -3 and +2 costs 1; clamping
    // after each step would give 2.
    return std::max(0, BaseCost() + CostModifier + TurnCostModifier + CostModifierUntilPlayed + surcharge);
}

bool Card::Castable() const {
    const CombatManager* fight = Arena::Controller();
    if (!fight || !fight->PlayerTurn() || Has(CardModifiers::Unplayable)) return false;
    if (Has(CardModifiers::Legendary) && fight->HasPlayedLegendaryCard) return false;

    const int cost = Cost();
    // The test is on the final cost, so a card that discounts have brought down to 0 passes as
    // well as one that `IsFree` accepts.
    if (Has(CardModifiers::UnplayableUnlessFree) && cost > 0) return false;
    // A frozen hero plays a card only to thaw, and is charged nothing for it.
    return fight->Player->CurrentMana() >= cost || fight->Player->IsFrozen();
}

} // namespace Vesk
