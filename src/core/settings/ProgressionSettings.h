// The tuning of all that grows across runs: experience, town prices and upgrades, pool limits, and monster health.
#pragma once

#include <array>
#include <vector>

#include "core/content/Asset.h"
#include "core/enums/EnumArray.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

struct ProgressionSettings : Asset {
    static ProgressionSettings* Instance();

    // The limits of a deck's pool at the deepest depth unlocked.
    int CurrentPoolSize() const;
    int CurrentEpicCount() const;
    int TopLevel() const { return static_cast<int>(CharacterExpRequirements.size()); }

    // What the profile's forge levels give.
    int BonusItemChoices() const;
    int StartingEnergy() const;
    int BonusRestSupplies() const;
    int PostFightHealing() const;
    float MaxHealthBonus() const; // a fraction of the hero's health
    int RecoveryBonus() const;

    int GetMaxShrineLevel(bool forceUncapped = false) const;

    // Percentages, for the place where the run stands.
    int GetRushModeHealthBonus() const;
    int GetRushModeEffectBonus() const;
    int GetCurrentHealthBonus() const;
    int GetCurrentHealthBonusForEnemySummons() const;

    std::vector<int> CharacterExpRequirements = std::vector<int>(10); // entry k is where level k + 1 begins
    int AetherGainPerLevelUp = 200;
    int AetherCostPerPack = 500;
    int GemCostPerSkin = 1000;
    int GoldCostPerSkin = 5000;
    std::array<int, 5> QuestSlotCosts{0, 1000, 10000, 25000, 50000};

    EnumArray<ForgeUpgrade, int> ForgeUpgradesMaxValue{{2, 5, 3, 3, 5, 2}};
    EnumArray<ForgeUpgrade, int> ForgeUpgradesEffects{{1, 30, 1, 1, 10, 1}};
    EnumArray<ForgeUpgrade, std::vector<int>> ForgeUpgradesCost; // the price of each next level
    EnumArray<MarketUpgrade, int> MarketUpgradesMaxValue{{5}};
    EnumArray<MarketUpgrade, int> MarketUpgradesEffects{{1}};
    EnumArray<MarketUpgrade, std::vector<int>> MarketUpgradesCost;
    std::vector<int> MarketItemsCost{100, 300, 500, 1000, 2000, 5000}; // by how many are already bought
    int ShrineUpgradeMaxValue = 3;
    int ShrineUpgradeMaxValueUncapped = 5;
    std::vector<int> ShrineUpgradeCost{1000, 2500, 5000, 10000, 25000};
    int ShrineLockCost = 1000;

    float BonusCurrencyFromBossOfARun = 1.8f;
    float BonusCurrencyFromWeather = 0.25f;
    float BonusCurrencyFromShrine = 0.33f;
    std::array<int, 4> CurrencyBonusPerDepth{25, 50, 80, 120};

    int MaxDepth = 3;
    std::array<int, 4> PoolSize{20, 25, 30, 40};
    std::array<int, 4> EpicCount{5, 7, 10, 12};

    // Rush mode. The bonuses are percentages that grow from an area's first layer to its last.
    float RushModeCurrencyRatio = 0.25f;
    float RushModeEnergyRatio = 2;
    int RushModeDepth1HealthBonusMin = 140, RushModeDepth1HealthBonusMax = 200;
    int RushModeDepth2HealthBonusMin = 75, RushModeDepth2HealthBonusMax = 110;
    int RushModeDepth3HealthBonusMin = 0, RushModeDepth3HealthBonusMax = 0;
    int RushModeDepth1EffectsBonusMin = 70, RushModeDepth1EffectsBonusMax = 100;
    int RushModeDepth2EffectsBonusMin = 40, RushModeDepth2EffectsBonusMax = 55;
    int RushModeDepth3EffectsBonusMin = 0, RushModeDepth3EffectsBonusMax = 0;

    std::array<int, 4> HealthBonusForEnemySummons{0, 66, 133, 200};
    // For areas of level 1, 2 and 3, by how far the run's depth exceeds that level.
    std::vector<int> HealthBonusPerDepth_Tier_1{0, 20, 30, 40};
    std::vector<int> HealthBonusPerDepth_Tier_2{0, 40, 60};
    std::vector<int> HealthBonusPerDepth_Tier_3{0, 20};

    RECORD_FIELDS(ProgressionSettings, CharacterExpRequirements, AetherGainPerLevelUp, AetherCostPerPack,
                  GemCostPerSkin, GoldCostPerSkin, QuestSlotCosts, ForgeUpgradesMaxValue, ForgeUpgradesEffects,
                  ForgeUpgradesCost, MarketUpgradesMaxValue, MarketUpgradesEffects, MarketUpgradesCost, MarketItemsCost,
                  ShrineUpgradeMaxValue, ShrineUpgradeMaxValueUncapped, ShrineUpgradeCost, ShrineLockCost,
                  BonusCurrencyFromBossOfARun, BonusCurrencyFromWeather, BonusCurrencyFromShrine, CurrencyBonusPerDepth,
                  MaxDepth, PoolSize, EpicCount, RushModeCurrencyRatio, RushModeEnergyRatio,
                  RushModeDepth1HealthBonusMin, RushModeDepth1HealthBonusMax, RushModeDepth2HealthBonusMin,
                  RushModeDepth2HealthBonusMax, RushModeDepth3HealthBonusMin, RushModeDepth3HealthBonusMax,
                  RushModeDepth1EffectsBonusMin, RushModeDepth1EffectsBonusMax, RushModeDepth2EffectsBonusMin,
                  RushModeDepth2EffectsBonusMax, RushModeDepth3EffectsBonusMin, RushModeDepth3EffectsBonusMax,
                  HealthBonusForEnemySummons, HealthBonusPerDepth_Tier_1, HealthBonusPerDepth_Tier_2,
                  HealthBonusPerDepth_Tier_3);

private:
    int ForgeEffect(ForgeUpgrade upgrade) const;
    int DepthHealthBonus(int areaLevel, int effectiveDepth) const;
};

} // namespace Vesk
