// The tuning of fights: pauses, status bars, idol bonuses, special monsters and cards, and the standard visual effects.
#pragma once

#include <array>
#include <vector>

#include "core/content/Asset.h"
#include "core/enums/CardEnums.h"
#include "core/enums/EnumArray.h"

namespace Vesk {

class CardData;
class EnemyStatBlock;
class Entity;
class UICardVFX;

// A visual effect that the rules play by name. Calling it gives its template: `settings->DoomParticles()`.
struct StandardEffect {
    const UICardVFX* operator()() const;

    int Id = -1;
};

void ReadContent(const ContentValue& value, StandardEffect& effect);

struct GameplaySettings : Asset {
    static GameplaySettings* Instance();

    // Zuzerir's companion, in the look of that skin; any other index stands for the skin that he wears now.
    const EnemyStatBlock* GetTril(int skinIndex) const;
    // The three cards of the combatant's astral stance; none without a stance.
    std::vector<CardData*> GetAstralCards(const Entity& entity) const;

    const EnemyStatBlock* AngrySpirit = nullptr;
    const EnemyStatBlock* VoidSprite = nullptr;
    const EnemyStatBlock* Tril1 = nullptr;
    const EnemyStatBlock* Tril2 = nullptr;
    std::vector<CardData*> ToolsCardData;
    std::vector<CardData*> CharredCardData;

    // Seconds.
    float TimeBetweenTicks = 0.25f;
    float TimeBetweenEffects = 0.25f;
    float ExtraTimeBetweenEffectsMonsters = 0.5f;
    float TimeBetweenPlayerCards = 0.35f;
    float TimeBetweenMonsterTurns = 0.3f;
    float FastModeSpeed = 1.3f;

    int MaxStatusBase = 10;        // where the three bars' maximums start
    int MaxStatusIncrease = 5;     // how a monster's Frost maximum grows with each trigger
    int MaxArcaneIncrease = 2;     // how every other maximum grows
    int MaxStatusMaxIncrease = 10; // and how far
    EnumArray<Rarity, int> EnemyMaxFrostBonusPerRarity{};
    std::array<int, 5> EnemyMaxFrostIncreaseBonusPerDepth{}; // by the run's depth - 1
    std::array<int, 4> EnemyMaxFrostIncreaseBonusPerTier{};  // by the current depth, rush included, - 1

    int BaseArcaneDamage = 10;
    int BaseArcaneDamageBonusFromElements = 5; // once for a frozen target, once more for a shocked one
    int BaseArcaneBuffReduction = 1;
    int MaxEnergy = 100;             // what one item reward takes
    float PhoenixFeatherHeal = 0.2f; // the share of health that a TimeRock revives the hero with

    // Percentages.
    int IdolHealthBonus = 25;
    int IdolEffectBonus = 25;
    int CrueltyDamageStatusBonus = 20;

    // The share of the deck that a choice of a narrative event asks for.
    float SpecialCards_Tags_PercentageOfDeck = 0.2f;
    float SpecialCards_Types_PercentageOfDeck = 0.3f;
    float SpecialCards_Skills_PercentageOfDeck = 0.5f;
    float SpecialCards_Mana_PercentageOfDeck = 0.4f;

    StandardEffect StrikeBasePlayerParticles;
    StandardEffect StrikeBaseEnemyParticles;
    StandardEffect ToolBaseParticles;
    StandardEffect SpellBaseParticles;
    StandardEffect ArcaneBaseParticles;
    StandardEffect ArcaneExplosionParticles;
    StandardEffect ArcaneQuickParticles{64};
    StandardEffect FrostBaseParticles;
    StandardEffect ShockBaseParticles;
    StandardEffect EnergyApplicationBaseParticles;
    StandardEffect HiddenApplicationBaseParticles;
    StandardEffect BurnApplicationBaseParticles;
    StandardEffect BurnDamageBaseParticles;
    StandardEffect CurseDamageBaseParticles;
    StandardEffect FrostbiteDamageBaseParticles;
    StandardEffect PoisonDamageBaseParticles;
    StandardEffect ShieldBaseParticles;
    StandardEffect ShieldBreakBaseParticles;
    StandardEffect PlatedBaseParticles;
    StandardEffect SmallBlastBaseParticles;
    StandardEffect ManaBaseParticles;
    StandardEffect ManaDrainBaseParticles;
    StandardEffect BuffBaseParticles;
    StandardEffect DebuffBaseParticles;
    StandardEffect HealingBaseParticles;
    StandardEffect SelfDamageBaseParticles;
    StandardEffect ArcaneLeakParticles;
    StandardEffect PurityParticles;
    StandardEffect HollowParticles;
    StandardEffect ExplosionParticles;
    StandardEffect DeathSporesParticles;
    StandardEffect DoomParticles;
    StandardEffect CaptureParticles;
    StandardEffect DoomParticlesApplication;
    StandardEffect CybermancyParticles;
    StandardEffect SummonParticles;
    StandardEffect SummonEnemyParticles;
    StandardEffect RebirthParticles;
    StandardEffect RebirthShockParticles;
    StandardEffect WhiteflameParticles;
    StandardEffect WhiteflameTargetParticles{31};
    StandardEffect FortressParticles{63};
    StandardEffect StickyGoo{66};
    StandardEffect StickyGooSmall{68};
    StandardEffect ArcaneTransformation{67};
    StandardEffect DecayParticles{69};
    StandardEffect DivinityParticles{70};

    RECORD_FIELDS(GameplaySettings, AngrySpirit, VoidSprite, Tril1, Tril2, ToolsCardData, CharredCardData,
                  TimeBetweenTicks, TimeBetweenEffects, ExtraTimeBetweenEffectsMonsters, TimeBetweenPlayerCards,
                  TimeBetweenMonsterTurns, FastModeSpeed, MaxStatusBase, MaxStatusIncrease, MaxArcaneIncrease,
                  MaxStatusMaxIncrease, EnemyMaxFrostBonusPerRarity, EnemyMaxFrostIncreaseBonusPerDepth,
                  EnemyMaxFrostIncreaseBonusPerTier, BaseArcaneDamage, BaseArcaneDamageBonusFromElements,
                  BaseArcaneBuffReduction, MaxEnergy, PhoenixFeatherHeal, IdolHealthBonus, IdolEffectBonus,
                  CrueltyDamageStatusBonus, SpecialCards_Tags_PercentageOfDeck, SpecialCards_Types_PercentageOfDeck,
                  SpecialCards_Skills_PercentageOfDeck, SpecialCards_Mana_PercentageOfDeck, StrikeBasePlayerParticles,
                  StrikeBaseEnemyParticles, ToolBaseParticles, SpellBaseParticles, ArcaneBaseParticles,
                  ArcaneExplosionParticles, ArcaneQuickParticles, FrostBaseParticles, ShockBaseParticles,
                  EnergyApplicationBaseParticles, HiddenApplicationBaseParticles, BurnApplicationBaseParticles,
                  BurnDamageBaseParticles, CurseDamageBaseParticles, FrostbiteDamageBaseParticles,
                  PoisonDamageBaseParticles, ShieldBaseParticles, ShieldBreakBaseParticles, PlatedBaseParticles,
                  SmallBlastBaseParticles, ManaBaseParticles, ManaDrainBaseParticles, BuffBaseParticles,
                  DebuffBaseParticles, HealingBaseParticles, SelfDamageBaseParticles, ArcaneLeakParticles,
                  PurityParticles, HollowParticles, ExplosionParticles, DeathSporesParticles, DoomParticles,
                  CaptureParticles, DoomParticlesApplication, CybermancyParticles, SummonParticles,
                  SummonEnemyParticles, RebirthParticles, RebirthShockParticles, WhiteflameParticles,
                  WhiteflameTargetParticles, FortressParticles, StickyGoo, StickyGooSmall, ArcaneTransformation,
                  DecayParticles, DivinityParticles);
};

} // namespace Vesk
