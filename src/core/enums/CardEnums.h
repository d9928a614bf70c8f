// The vocabulary of card definitions.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// How rare a card or an item is; also the rank of a monster.
NAMED_ENUM(Rarity, Common = 0, Rare = 1, Epic = 2, Godly = 3, Artifact = 4, COUNT = 5);

// The kind of a card. Weather and Shrine cards are played by the weather and the idols.
NAMED_ENUM(CardType, NONE = 0, Spell = 1, Strike = 2, Skill = 3, Mana = 4, Tool = 5, Weather = 6, Shrine = 7,
           Blight = 8, COUNT = 9);

// Where a card comes from. The heroes follow in PlayableCharacter's order.
NAMED_ENUM(CardOrigin, NONE = 0, Generic = 1, Monster = 2, Trinket = 3, Weather = 4, Shrine = 5, Zozuzo = 6, Mirley = 7,
           Raodan = 8, Silan = 9, Inna = 10, Caitan = 11, Paladin = 12, Shahru = 13, Nayema = 14, Zuzerir = 15);

// The flags of a card definition. CannotBeEvaded is the sign bit.
NAMED_FLAGS(CardModifiers, NONE = 0, FreeIfEffectOnTarget = 2, Removed = 4, Temporary = 8, ShuffleBack = 16,
            SilanCannon = 32, Recycled = 64, NoUpgrade = 128, UnplayableUnlessFree = 256, Unplayable = 512,
            Stifled = 1024, PlayWhenDrawn = 2048, Lifesteal = 4096, Amplified = 8192, DrawOnNoMana = 16384,
            DrawOnEffectApplied = 32768, DrawOnCritical = 65536, DrawOnKill = 131072, DrawOnNoShield = 262144,
            DrawOnEvade = 16777216, DrawOn20DamageDealt = 67108864, NoFatigueSpecialDraw = 8388608,
            ShowEffectTooltip = 524288, Stasis = 1048576, Charred = 2097152, Retained = 4194304, KeepInHand = 33554432,
            Resonating = 134217728, Flood = 268435456, Legendary = 536870912, FreeIfAlly = 1073741824,
            CannotBeEvaded = -2147483648);

// What a card does, as derived from its effect lines.
NAMED_FLAGS(CardTag, None = 0, Mana = 2, Frost = 4, Arcane = 8, Shock = 16, Damage = 32, Support = 64, Disruption = 128,
            Heal = 256, HandManipulation = 512, Shield = 1024, Summon = 2048, Lifesteal = 4096, Burn = 8192);

// What must hold for a monster to pick a card.
NAMED_FLAGS(CardConditions, NONE = 0, Has3PlusMonsters = 2, Has2LessMonsters = 4, Has2PlusMonsters = 8,
            UnderHalfHealth = 16, AboveHalfHealth = 32, PlayerHasCondition = 64, PlayerHasntCondition = 128,
            HasShield = 256, HasntShield = 512, Has1Monster = 1024, Phase1 = 2048, Phase2 = 4096);

} // namespace Vesk
