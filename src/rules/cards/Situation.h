// What the card rules ask of the world around them. Cards are also shown in town and on the map, so each question has
// an answer when there is no fight or no run.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class CombatManager;

namespace Situation {

// The combat controller, which a run has even between its fights; null in town.
CombatManager* Controller();
// The combat controller while a fight is on, else null.
CombatManager* Fight();
bool HasWeather(WeatherType weather);

// Those on the battlefield, in its order.
std::vector<EntityPtr> Everyone();
std::vector<EntityPtr> Side(Faction faction);
std::vector<EntityPtr> EnemiesOf(const Entity& combatant);
int MonsterCount();
int AllyCount();

// Whether the combatant holds a status. A full Shock bar that has yet to discharge counts as Shocked.
bool HoldsOrAwaits(const Entity& combatant, AppliedEffectType status);

bool IsRushRun();

} // namespace Situation
} // namespace Vesk
