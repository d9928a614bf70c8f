// The vocabulary of areas, maps and what happens on them.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// The areas of the world; a set where it says which ones are beaten or allowed.
NAMED_FLAGS(AreaType, None = 0, MushroomForest = 2, MonsterPrairie = 4, FetidMarsh = 8, BatteredRamparts = 16,
            CrystalValley = 32, TheVortex = 64);
constexpr int AreaCount = 6;

// The kind of a map node, and of the encounter on it.
NAMED_ENUM(MapType, Start = 0, FightNormal = 1, FightElite = 2, Rest = 3, RandomEvent = 4, Empty = 5, End = 6,
           Treasure = 7, MiddleBoss = 8, Adventure = 9);

// Where a node lies on the hero's way.
NAMED_ENUM(MapNodeState, None = 0, Next = 1, Current = 2, Previous = 3, PreviousHorizontalMovement = 4);

// Where on a map an encounter or an event may stand.
NAMED_ENUM(CombatPlacement, IntroFights = 0, FirstHalf = 1, SecondHalf = 2, Anywhere = 3);

// The screen of a run that an event leads to.
NAMED_ENUM(ScreenType, Map = 0, Combat = 1, NonCombatEvent = 2, Complete = 3, Outcome = 4, UpgradeItem = 5,
           UpgradeCard = 6, RemoveCard = 7, EndOfRun = 8);

// The weathers that a fight can be fought under.
NAMED_ENUM(WeatherType, None = 0, ScorchingWinds = 1, MirrorMist = 2, BlindingClouds = 3, AetherRain = 4,
           SoothingSkies = 5, WildStorm = 6, IcyGale = 7, ManicPresence = 8);

// The shrine's idols; a set where an encounter forces several.
NAMED_FLAGS(IdolType, NONE = 0, Whiteflame = 2, Hunger = 4, Endurance = 8, Hunt = 16, Cruelty = 32, Emptiness = 64,
            Corruption = 128);
constexpr int IdolCount = 7;

// The icon in front of a choice of a narrative event.
NAMED_ENUM(NCEChoiceIcon, None = 0, Combat = 1, CombatAdvantage = 2, CombatDisadvantage = 3, Chance = 4,
           ChanceDangerous = 5, CardUpgrade = 6, CardRemove = 7, Currency = 8, Experience = 9, HP = 10, Mana = 11,
           Map = 12, Reward = 13, AetherMat = 14, GemMat = 15, Buff = 16, LuckyCharm = 17);

} // namespace Vesk
