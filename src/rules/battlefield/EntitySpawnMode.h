// How a combatant entered the fight. It decides where the newcomer stands, and whom it may push aside.
#pragma once

namespace Vesk {

enum class EntitySpawnMode {
    CombatStart = 0,
    PlayerSummonedAlly = 1,
    MonsterSummonedMonster = 2,
    PlayerSummonedMonster = 3,
    MonsterSummonedMonsterOverride = 4,
};

} // namespace Vesk
