/*
 * Tests one combatant against what a line's modifier asks: stacks of a status, number of debuffs,
 * intent to attack or low health. They only read the combatant and keep no state, so they can be
 * asked in any order and as often as needed. The counting modifiers come in pairs, one for the
 * target and one for any enemy, and both of a pair share a threshold here.
 */
#include "rules/cards/LineConditions.h"

#include <algorithm>

#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {

bool HoldsOrAwaits(const Entity& combatant, AppliedEffectType status) {
    return combatant.HasEffect(status) || (status == AppliedEffectType::Shocked && combatant.ShouldShock);
}

bool HoldsConditionStatus(const CardEffect& line, const Entity& combatant) {
    const int stacks = combatant.Stacks(line.ConditionEffect);
    switch (line.Modifiers) {
        using enum EffectModifiers;
        case OnlyIfTargetHas3PlusEffects: return stacks >= 3;
        case OnlyIfTargetHas5PlusEffects:
        case OnlyIfAnEnemyHas5PlusEffects: return stacks >= 5;
        case OnlyIfTargetHas10PlusEffects:
        case OnlyIfAnEnemyHas10PlusEffects: return stacks >= 10;
        case OnlyIfTargetHas24PlusEffects: return stacks >= 24;
        // Modifiers without a count need the status only in some amount, and only they let a full
        // Shock bar stand in for Shocked.
        default: return HoldsOrAwaits(combatant, line.ConditionEffect);
    }
}

// Pick out the debuff modifiers before comparing, as any count of debuffs passes a threshold of 0.
int DebuffsAskedFor(EffectModifiers modifier) {
    using enum EffectModifiers;
    if (IsAnyOf(modifier, OnlyIfAnEnemyHas3PlusDebuffs, OnlyIfTargetHas3PlusDebuffs)) return 3;
    if (IsAnyOf(modifier, OnlyIfAnEnemyHas5PlusDebuffs, OnlyIfTargetHas5PlusDebuffs)) return 5;
    return 0;
}

bool IntendsToAttack(const EntityPtr& combatant) {
    // Intents are read from the combatant's view, so one without a view never counts as about to
    // attack.
    return combatant->UIEntity && std::ranges::any_of(combatant->UIEntity->NextMoves(), [](NextMove intent) {
               using enum NextMove;
               return IsAnyOf(intent, Attack, AreaAttack, ScalingAttack, Lifesteal, AreaLifeSteal);
           });
}

bool IsNearDeath(const EntityPtr& combatant) {
    constexpr int LowHealth = 20;
    // The limit is included: 20 health passes and 21 does not.
    return combatant->CurrentHealth <= LowHealth;
}

} // namespace Vesk
