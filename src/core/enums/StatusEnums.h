// The vocabulary of status effects and status bars.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// The status effects. A combatant has one slot for each; NONE's is never active.
NAMED_ENUM(AppliedEffectType, NONE = 0, Adept = 20, Ambush = 32, ArcaneBarrier = 10, ArcaneRune = 6, ArcaneLeak = 35,
           ArcaneRage = 72, ArcaneWeakness = 45, Berserk = 65, Bleed = 7, Bloodlust = 27, BrainFreeze = 78, Burn = 1,
           Counterattack = 60, Critical = 23, Crystallize = 62, Curse = 54, DeathSpores = 31, Decay = 76, Divinity = 80,
           Doom = 26, Energy = 56, Enfeebled = 66, Envenom = 42, Evasion = 17, Fatigue = 55, FireMastery = 61,
           Fortress = 16, Frail = 51, Frenzy = 25, Frostbite = 12, FrostBarrier = 8, FrostRune = 4, Frozen = 2,
           Growth = 43, Hidden = 22, Nullify = 74, IceEater = 38, Invincible = 70, Leech = 14, Lethal = 33,
           Lifesteal = 64, Madness = 79, ManaBoost = 21, Mark = 59, Marksman = 71, Mighty = 18, Opportunist = 58,
           Overcharged = 46, Reflect = 11, PackTactics = 34, Plated = 15, Poison = 41, PoisonedBlood = 44,
           Powerful = 30, Predator = 40, Purity = 53, Rebirth = 37, Shocked = 3, ShockRune = 5, ShockBarrier = 9,
           Shrivel = 52, SpiritLink = 73, StanceSun = 67, StanceStars = 68, StanceMoon = 69, Spellweave = 77,
           SpellStance = 50, StrikeStance = 49, StickyGoo = 75, Sturdy = 47, Supercharged = 57, Swarm = 39, Taunt = 36,
           Tough = 19, Unstable = 24, Vengeance = 48, Vulnerable = 29, Weak = 13, Whiteflame = 63, Wits = 28,
           COUNT = 81);

// Whether a status helps or harms its holder.
NAMED_ENUM(AppliedEffectTag, NONE = 0, Buff = 1, Debuff = 2);

// The three bars that fill up and then trigger.
NAMED_ENUM(StatusType, NONE = 0, Frost = 1, Arcane = 2, Shock = 3, COUNT = 4);

// How many stacks a status loses when it ticks.
NAMED_ENUM(TickDownSpeed, Zero = 0, One = 1, Half = 2, All = 3);

// The turn boundary at which a status ticks.
NAMED_ENUM(AppliedEffectTickDownTiming, StartOfTurn = 0, EndOfTurn = 1, Both = 2);

} // namespace Vesk
