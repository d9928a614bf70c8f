// The vocabulary of a card's effect lines.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

// The one operation of an effect line.
NAMED_ENUM(EffectMode, NONE = 0, AbsorbStatus = 18, ApplyEffect = 5, ApplyEffectTo = 131, ApplyEffectFixed = 121,
           ApplyEffectThisTurn = 31, ApplyEffectThisTurnPlus1 = 87, ApplyEffectBaseValue = 68, AddMana = 17,
           AddManaTo = 123, AddManaNextTurn = 23, ManaPercentage = 44, Capture = 114, ChangeNextAction = 29,
           ChangePhase = 85, ChangeRecoverableHealth = 27, ClearEffect = 66, Cleanse = 69, CreateAstral = 93,
           CreateAndChoose = 94, CreateAndChooseFree = 98, CreateAndChooseFreeNoUpgrade = 116, CreateAndDraw = 15,
           CreateAndDrawTemporary = 59, CreateAndDrawTemporaryFree = 77, CreateAndShuffle = 16, CreateAndDiscard = 37,
           CreateAndTop = 53, CreateAndDrawUpgraded = 71, CreateAndDiscardUpgraded = 72, CreateAndShuffleUpgraded = 73,
           CreateAndTopUpgraded = 86, CreateCache = 122, CreateTopDeckCopy = 70, CreateTool = 46, CreateTreasure = 99,
           CopyCard = 30, CopyThis = 52, CopyThisDiscard = 95, CopyNonMana = 60, CopySpellAndDouble = 101, Corrupt = 97,
           Discard = 7, DiscardAll = 110, DiscardTool = 81, DiscardRandom = 28, Dispel = 96, Damage = 1,
           DamageFixed = 125, Draw = 6, DrawTo = 113, DrawNoFatigue = 103, DrawCard = 90, DrawID = 54, DrawMana = 40,
           DrawSkill = 41, DrawSpell = 33, DrawStrike = 32, DrawBlight = 119, DrawWeather = 129,
           DrawSpellOrStrike = 118, DrawNonMana = 50, DrawNonManaNoFatigue = 128, DrawTopDiscardPile = 24,
           DoubleSpell = 25, DoubleSpellValues = 102, DoubleSkill = 26, DoubleValues = 65, DoubleValuesThisTurn = 84,
           DoubleDamageThisTurn = 133, Heal = 3, Increase = 21, IncreaseMana = 112, IncreaseThisTurn = 100,
           IncreaseCannons = 92, IncreaseShield = 91, IncreaseDamage = 80, IncreaseDamageThisTurn = 82,
           IncreaseTopSpell = 56, IncreaseAllSpells = 83, IncreaseAllSpellsThisTurn = 109, IncreaseCost = 57,
           IncreaseCostThisTurn = 67, IncreaseFloodCostThisTurn = 108, IncreaseStrikeDamage = 74,
           IncreaseResonatingThisTurn = 105, IncreaseHits = 127, LoseManaEndTurn = 22, ModifyStatus = 8,
           ModifyStatusFixed = 78, ModifyStatusTo = 130, ModifyAllStatuses = 9, ModifyRandomStatus = 61,
           ModifyBuffsDuration = 10, ModifyDebuffsDuration = 11, ModifyMaxHealth = 12, ModifyMaxMana = 13, Move = 4,
           PutOnTop = 62, Recycle = 58, ReduceIDCost = 38, ReduceIDCostEverywhere = 63, ReduceAllCosts = 45,
           ReduceSpellCost = 106, RemoveStatusAndDealDamage = 20, RemoveEffect = 34, Shield = 2, ShieldTo = 124,
           ShieldFixed = 88, StasisCard = 104, StayHidden = 19, SwitchStance = 51, Summon = 14, SummonOverride = 126,
           SummonSick = 89, TransformThis = 35, TransformThisAndStay = 111, TransformID = 36, TransformEntity = 39,
           TransformCard = 55, TransformCardKeepFlags = 76, TriggerEffect = 42, TriggerEffectNoReduction = 120,
           TriggerEnemy = 64, TriggerIncrease = 49, TriggerOpportunity = 115, UpgradeID = 43, Upgrade = 47,
           UpgradeThisTurn = 117, UpgradeTools = 48, Kill = 75, Reset = 79, ResetCondition = 107, ResetAllCosts = 134,
           Shuffle = 132, COUNT = 135);

// The one condition or scaling of an effect line; not a bit set. OnlyIf... gates the line, Scale... multiplies its
// value, Follow... asks for the type of the card played before, and Trigger... runs it only in that kind of play.
NAMED_ENUM(EffectModifiers, NONE = 0, OnlyIfTargetHasEffect = 1, OnlyIfTargetHasntEffect = 2, CritIfEffect = 3,
           EffectDoubleDamage = 4, OnlyIfKilledTarget = 5, BonusCritical = 6, OnlyIfAnEnemyHasEffect = 7,
           ScalePerEnemyWithEffect = 8, CritIfShield = 9, OnlyIfOutOfMana = 10, ScalePerTotalEffectRank = 11,
           OnlyIfNoStatus = 12, Condition = 13, WhenDiscarded = 14, Random = 15, OnlyIfEnemyLostLife = 16,
           ScalePerEffect = 17, EndOfTurn = 18, ScalePerEnemy = 19, FollowStrike = 20, FollowSkill = 21,
           FollowSpell = 22, FollowMana = 23, FollowTool = 24, ScalePerTool = 25, ScalePerCard = 26,
           OnlyIfTargetHasNoShield = 27, ScaleWithMaxMana = 28, LastCard = 29, OnlyIfCasterHasEffect = 30,
           ScalePerCasterEffect = 31, OnlyIfAnEnemyHas5PlusEffects = 32, DoubleDamageEffectTarget = 33,
           OnlyIfCritical = 34, ScaleWithCasterShield = 35, ScaleWithMaxShield = 36, ScalePerDamageDealt = 37,
           ScalePerHealingDone = 38, ScaleWithMaxFrost = 39, OnlyIfTargetHasShield = 40, TriggerOnNonManaPlayed = 41,
           OnlyIfEnemyDied = 42, WhenDrawn = 43, ScalePerCannon = 44, ScalePerArea = 45, OnlyIfNoFrost = 46,
           ScalePerAlly = 47, OnlyIfDealt4OrMoreDamage = 48, JustDidCritical = 49, ScaleWithMaxArcane = 50,
           ScalePerCardDrawnCost = 51, OnlyIfTargetHas3PlusEffects = 52, OnlyIfTargetHas5PlusEffects = 53,
           ScaleWithMaxHealth = 54, ScaleWithMaxShock = 55, ScalePerBuffOnTarget = 56, ScalePerDebuffOnTarget = 57,
           ScalePerBuffOnCaster = 58, ScalePerDebuffOnCaster = 59, OnlyIfAnEnemyHas10PlusEffects = 60,
           ScalePerAreaHalf = 61, ScalePerAreaAndDivide = 62, FollowWeather = 63, OnlyIfDealt10OrMoreDamage = 64,
           OnlyIfDealt20OrMoreDamage = 65, IfTargetWillAttack = 66, TriggerOnStanceSwitched = 67,
           ScalePerCurrentMana = 68, OnlyIfTargetHas24PlusEffects = 69, OnlyIfTargetIsSummon = 70,
           OnlyIfDealt30OrMoreDamage = 71, TriggerOnEvade = 72, ScalePerTargetKilled = 73,
           ScaleHitsPerStrikePlayed = 74, OnlyIfAnEnemyHas3PlusDebuffs = 75, OnlyIfAnEnemyHas5PlusDebuffs = 76,
           OnlyIfTargetHas3PlusDebuffs = 77, OnlyIfTargetHas5PlusDebuffs = 78, OnlyIfDetonatedThisTurn = 79,
           TriggerOnDeath = 80, ScaleWithMaxFrostIfEffect = 81, ScalePerTotalCard = 82, OnlyIfNoFatigueTrigger = 83,
           OnlyIfTargetHas20LessHealth = 84, TriggerOnCardDiscarded = 85, OnlyIfTargetHas10PlusEffects = 86,
           ScalePerDetonation = 87, TriggerOnEffectTrigger = 88, OnlyIfAlly = 89, ScalePerIdPlayed = 90,
           ScalePerStrikePlayed = 91, ScalePerDeath = 92, OnlyIfDealt100OrMoreDamage = 93, ScalePerOverhealingDone = 94,
           OnlyIfSprite = 95, ScalePerCardCreatedThisTurn = 96, CannotBeEvaded = 97, ScalePerCardPerArea = 98,
           ScalePerDebuffOnTargetPerArea = 99, FirstCardThisTurn = 100, ScalePerTotalEffectRankAllies = 101,
           ScalePerCardDiscarded = 102, Phase1 = 103, Phase2 = 104, COUNT = 105);

// Whom an effect line reaches. Previous repeats the nearest earlier line; ...Divide shares the value among the targets.
NAMED_ENUM(EffectTargeting, NONE = 0, Self = 1, Melee = 2, Cleave = 3, Ranged = 4, Monsters = 5, All = 6, Previous = 7,
           Random = 8, Allies = 9, FirstAlly = 10, Player = 11, AnyAlly = 12, MonstersDivide = 13, AlliesDivide = 14,
           OnlyAllies = 15, COUNT = 16);

} // namespace Vesk
