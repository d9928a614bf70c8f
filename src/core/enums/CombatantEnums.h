// The vocabulary of heroes and monsters.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// The side of a combatant, or of whoever created a card. Cards that nobody created are Unaligned.
NAMED_ENUM(Faction, Monster = 0, Player = 1, Ally = 2, Unaligned = 3);

// The heroes; the index of every per-hero table.
NAMED_ENUM(PlayableCharacter, NONE = 0, Zozuzo = 1, Mirley = 2, Raodan = 3, Silan = 4, Inna = 5, Caitan = 6,
           Paladin = 7, Shahru = 8, Nayema = 9, Zuzerir = 10, COUNT = 11);

// What sets off a monster's trigger.
NAMED_ENUM(TriggerCondition, HealthThreshold = 0, DamageTaken = 1, StartOfCombat = 2, LosesShield = 3, GainsShield = 4,
           EffectReachesValue = 5, MonsterDies = 6);

// The intent icons that show what a monster will do next.
NAMED_ENUM(NextMove, Attack = 0, Defend = 1, Support = 2, Disrupt = 3, Status = 4, Summon = 5, Nothing = 6, Unknown = 7,
           Arcane = 8, Frost = 9, Shock = 10, Lifesteal = 11, ManaDrain = 12, Heal = 13, TriggerEffect = 14,
           AddCards = 15, AreaAttack = 16, AreaLifeSteal = 17, Transform = 18, SelfHurt = 19, ScalingAttack = 20,
           RandomStatus = 21, SupportArea = 22, DisruptArea = 23, ArcaneArea = 24, FrostArea = 25, ShockArea = 26,
           RandomStatusArea = 27, COUNT = 28);

// How a monster picks its sprite layers.
NAMED_ENUM(SpriteMode, Random = 0, PerPosition = 1, ChangeWithHealth = 2, Phase = 3, Corruption = 4, RandomPhase = 5,
           PlayerColors = 6);

// What switches a combatant to its alternate art.
NAMED_ENUM(AlternateArtTriggers, NONE = 0, Hidden = 1, FrozenEnemy = 2, BloodBurst = 3, CanCastCannonCard = 4,
           Stance = 5, Supercharged = 6, Astral = 7, ArcaneRage = 8);

// The kind of a number that floats over a combatant.
NAMED_ENUM(DamageNumberType, Glance = 0, Hit = 1, Crit = 2, Evade = 3, Heal = 4, Mana = 5, Frost = 6, Shock = 7,
           Arcane = 8, Shield = 9, PositiveEffect = 10, NegativeEffect = 11, AllStatus = 12);

} // namespace Vesk
