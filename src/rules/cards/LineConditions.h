// What a line's modifier asks of one combatant. The caster's rules look for any enemy that passes these tests; the
// target's rules put them to the one that was picked.
#pragma once

#include "rules/cards/CardEffect.h"

namespace Vesk {

// Whether the combatant holds a status. A full Shock bar that has yet to discharge counts as Shocked.
bool HoldsOrAwaits(const Entity& combatant, AppliedEffectType status);

// Whether the combatant holds the line's condition status, with as many stacks as the modifier asks for.
bool HoldsConditionStatus(const CardEffect& line, const Entity& combatant);
// 0 for a modifier that does not count debuffs.
int DebuffsAskedFor(EffectModifiers modifier);
bool IntendsToAttack(const EntityPtr& combatant);
bool IsNearDeath(const EntityPtr& combatant);

} // namespace Vesk
