// The statuses and companions that combatants begin a fight with: from their stats, their definition and the idols.
#pragma once

namespace Vesk {

class Entity;
class EnemyStatBlock;

// What its stats give a combatant, and what the idols give the hero.
void InitializeStartingEffects(Entity& entity);
void GrantPermanentEffects(Entity& entity, const EnemyStatBlock& stats);
// The Corruption idol acts on the hero, every other idol on the monsters.
void GrantIdolEffects(Entity& entity);

} // namespace Vesk
