// The vocabulary of the town's buildings and of what lasts between runs.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// The index of every array of currencies.
NAMED_ENUM(Currency, NONE = 0, Gold = 1, Experience = 2, AetherMat = 3, Gems = 4, COUNT = 5);

// The lasting upgrades that the forge sells.
NAMED_ENUM(ForgeUpgrade, ItemChoices = 0, StartingEnergy = 1, RestSupplies = 2, PostFightHealing = 3,
           MaxHealthBonus = 4, Spyglass = 5, COUNT = 6);

// The lasting upgrades that the market sells.
NAMED_ENUM(MarketUpgrade, ItemSlots = 0, COUNT = 1);

// The bonuses that the market sells for one run.
NAMED_ENUM(MarketItem, NONE = 0, RestSupplies = 1, StartingTrinket = 2, StartingCard = 3, HealthTonic = 4,
           ManaTonic = 5, ShieldTonic = 6, RecoveryTonic = 7, TimeRock = 8, Reroller = 9, Converter = 10,
           MindTonic = 11, ElementalTonic = 12, SturdyPlate = 13, EnergyGem = 14, COUNT = 15);

// The guild's adventures.
NAMED_ENUM(AdventureType, NONE = 0, Depth2Unlock = 1, Depth3Unlock = 2, RampartsUnlock = 3, ValleyUnlock = 4,
           CaitanUnlock = 5, Blacksmith = 6, LegendarySword = 7, SpecialMeal = 8, Depth4Unlock = 9, ShrineUnlock = 10,
           COUNT = 11);

// What makes an adventure available.
NAMED_ENUM(AdventureCondition, NONE = 0, ForestDefeated = 1, PlainsDefeated = 2, CoastDefeated = 3, Depth2 = 4,
           Depth3 = 5, SilanPlusDepth3 = 6, InnaPlusRamparts = 7, ZuzerirPlusCoast = 8, Depth4 = 9);

// The kinds of quest. No member has the number 25.
NAMED_ENUM(QuestType, NONE = 0, DealDamageWithStrikes = 1, DealDamageWithSpells = 2, DealDamageWithOneCard = 3,
           DealDamageToShocked = 4, DealArcaneDamage = 5, DealCriticalDamage = 6, DealPoisonDamage = 7,
           DealBurnDamage = 8, CreateCards = 9, FreezeEnemies = 10, KeepEnemyFrozen = 11, ApplyStatusInOneTurn = 12,
           Heal = 13, Block = 14, Evade = 15, DrawExtraCards = 16, DrawCardsInOneTurn = 17, Discard = 18,
           ConsecutiveArcaneTriggers = 19, DrawFromTreasures = 20, DoomKills = 21, Take0Damage = 22,
           BlockDamageInOneTurn = 23, DefeatBossesWithCharacter = 24, ExtraTurns = 26, DealCurseDamage = 27,
           DealAllyDamage = 28, DealBleedDamage = 29, KillSummonedEnemies = 30, Quickplay = 31, DealLeechDamage = 32,
           TransformCards = 33, DrawStasis = 34, Have10Stasis = 35, AllyDeaths = 36, COUNT = 37);

} // namespace Vesk
