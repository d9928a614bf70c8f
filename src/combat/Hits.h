// One attack on one target: the damage it deals, and the reactions and riders that follow it.
#pragma once

#include "combat/effects/EffectUse.h"

namespace Vesk {

constexpr int Certain = 100; // a chance that cannot fail

CardType CardTypeOf(const CardEffect& effect);
// A line that applies Poison in a way that riders treat like a hit.
bool IsPoisonDose(const CardEffect& effect);
// An attack or status that came to nothing against Plated costs a plate once the play is over.
void NoteIfPlatedAbsorbed(const EntityPtr& target, int amount, HitResult result);

// Deals the damage of the line's current repeat, and records the outcome in the line.
Routine DealDamage(EffectLine& line);
Routine ApplyOnHitEffects(const CardEffect* effect, EntityPtr target, EntityPtr attacker, int damageDealt);

} // namespace Vesk
