// The entries of the keyword tooltip. A member's name is part of its localisation keys.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// Numbers the entries that the keyword tooltip can explain, grouped by prefix: general terms,
// targeting, enemy actions, status bars, card modifiers and effects. The numbers follow no order
// within a group and have gaps, such as 52 to 55 and 61, so a number below COUNT need not name a
// member. COUNT is one past the highest, 155; a new member takes 156 and moves COUNT to 157. The
// numbers differ from those of the related enumerations: Burn is 1 in AppliedEffectType but
// Effect_Burn is 15 here, so a cast between them picks a wrong entry. Spellings can differ too, as
// with StanceStars and Effect_StanceStar.
NAMED_ENUM(EffectDescription, NONE = 0, Generic_StartingEffects = 84, Generic_ActiveTrinket = 85, Generic_Increase = 98,
           Generic_Cleanse = 104, Generic_Dispel = 105, Generic_Corrupt = 106, Generic_Empower = 107,
           Generic_FixedEffects = 103, Generic_Discard = 111, Generic_AllySummons = 113, Generic_EnemySummons = 114,
           Generic_Stasis = 126, Generic_Legendary = 140, Generic_Charred = 127, Generic_Retained = 128,
           Generic_Astral = 131, Generic_Trigger = 132, Generic_Opportunity = 141, Generic_Scaling = 155,
           Targeting_Melee = 1, Targeting_Ranged = 2, Targeting_Area = 3, Targeting_Cleave = 4, Targeting_Self = 5,
           Targeting_Random = 89, EnemyAction_Attack = 37, EnemyAction_ScalingAttack = 120,
           EnemyAction_AreaAttack = 108, EnemyAction_Support = 38, EnemyAction_SupportArea = 133,
           EnemyAction_Disrupt = 39, EnemyAction_DisruptArea = 134, EnemyAction_Defend = 40, EnemyAction_Nothing = 41,
           EnemyAction_Unknown = 42, EnemyAction_Status = 43, EnemyAction_Summon = 46, EnemyAction_Arcane = 88,
           EnemyAction_Frost = 87, EnemyAction_Shock = 86, EnemyAction_ArcaneArea = 151, EnemyAction_FrostArea = 152,
           EnemyAction_ShockArea = 153, EnemyAction_Lifesteal = 80, EnemyAction_AreaLifesteal = 116,
           EnemyAction_Transform = 117, EnemyAction_SelfHurt = 118, EnemyAction_ManaDrain = 90, EnemyAction_Heal = 99,
           EnemyAction_TriggerEffect = 97, EnemyAction_AddCards = 101, EnemyAction_RandomStatus = 121,
           EnemyAction_RandomStatusArea = 154, Status_Frost = 6, Status_Shock = 7, Status_Arcane = 8, Status_TBD_1 = 9,
           Status_TBD_2 = 10, Status_All = 56, Modifier_Lifesteal = 11, Modifier_Removed = 12, Modifier_Temporary = 13,
           Modifier_CritIfFrozen = 44, Effect_Bleed = 14, Effect_Burn = 15, Effect_Frozen = 16, Effect_Shocked = 17,
           Effect_FrostRune = 18, Effect_ShockRune = 19, Effect_ArcaneRune = 20, Effect_FrostBarrier = 21,
           Effect_ShockBarrier = 22, Effect_ArcaneBarrier = 23, Effect_Reflect = 24, Effect_Frostbite = 25,
           Effect_Weak = 26, Effect_Leech = 27, Effect_Plated = 28, Effect_Fortress = 29, Effect_Evasion = 30,
           Effect_Critical = 51, Effect_Mighty = 31, Effect_Tough = 32, Effect_Adept = 33, Effect_ManaBoost = 34,
           Effect_Shield = 35, Effect_Hidden = 36, Effect_MaxIncrease = 45, Effect_Unstable = 47, Effect_Frenzy = 48,
           Effect_Doom = 49, Effect_Bloodlust = 50, Effect_Wits = 57, Effect_Vulnerable = 58, Effect_Powerful = 59,
           Effect_DeathSpores = 60, Effect_Ambush = 62, Effect_Lethal = 63, Effect_PackTactics = 69, Effect_Taunt = 70,
           Effect_ArcaneLeak = 71, Effect_Rebirth = 72, Effect_IceEater = 73, Effect_Swarm = 74, Effect_Predator = 75,
           Effect_Poison = 76, Effect_Envenom = 77, Effect_Growth = 78, Effect_PoisonedBlood = 79,
           Effect_ArcaneWeakness = 81, Effect_Overcharged = 82, Effect_Sturdy = 83, Effect_Vengeance = 91,
           Effect_SpellStance = 92, Effect_StrikeStance = 93, Effect_Purity = 94, Effect_Shrivel = 95,
           Effect_Frail = 96, Effect_Curse = 100, Effect_Fatigue = 102, Effect_Energy = 109, Effect_Supercharged = 110,
           Effect_Opportunist = 112, Effect_Counterattack = 115, Effect_Mark = 119, Effect_FireMastery = 122,
           Effect_Crystallize = 123, Effect_Lifesteal = 124, Effect_Whiteflame = 125, Effect_Berserk = 129,
           Effect_Enfeebled = 130, Effect_StanceStar = 135, Effect_StanceSun = 136, Effect_StanceMoon = 137,
           Effect_Invincible = 138, Effect_Marksman = 139, Effect_SpiritLink = 142, Effect_ArcaneRage = 143,
           Effect_Nullify = 144, Effect_StickyGoo = 145, Effect_Decay = 146, Effect_Spellweave = 147,
           Effect_BrainFreeze = 148, Effect_Madness = 149, Effect_Divinity = 150, COUNT = 156);

} // namespace Vesk
