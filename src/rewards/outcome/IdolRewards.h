// The small bonuses, lasting for the rest of the run, that fights under idols and some events give.
#pragma once

#include <vector>

#include "core/enums/AttributeType.h"

namespace Vesk {

class PlayerEntity;

NAMED_ENUM(IdolRewardType, NONE = 0, StartingMana = 1, MaxMana = 2, MaxHP = 3, Recovery = 4, MaxShield = 5,
           ShieldGained = 6, StartingCards = 7, PostCombatHealing = 8, DamageDealt = 9, DamageDealtPercentage = 10,
           DamageTaken = 11, StatusApplied = 12, StatusAppliedPercentage = 13, HandSize = 14, MaxStatus = 15,
           CriticalChance = 16, EvasionChance = 17, BuffBonus = 18, DebuffBonus = 19, SelfDebuffBonus = 20,
           Fatigue = 21, ManaRegen = 22, StatusReduction = 23, CardsDrawn = 24, AllyEffects = 25, AllyHealth = 26);

struct IdolReward {
    IdolRewardType Type;
    AttributeType Attribute;
    int Value;
    int Cost = 1; // in reward points
};

// Null for NONE.
const IdolReward* FindIdolReward(IdolRewardType type);
// Different rewards that cost `points` in all, and none that the hero has had enough of.
std::vector<IdolRewardType> DrawIdolRewards(int points, const PlayerEntity& hero);

} // namespace Vesk
