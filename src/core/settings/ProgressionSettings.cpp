/*
 * Combines the tuning tables with the saved profile and the current run to give pool limits, forge
 * bonuses and monster health. The general health bonus is built in steps: endurance, the fight's
 * idols and rush mode feed a running bonus and factor, and the factor then scales the bonus for
 * depth. Summons take a shorter path, with endurance and a depth table of their own. Without a
 * run, the depth and rush parts are 0.
 */
#include "core/settings/ProgressionSettings.h"

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/Percent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {
namespace {

// These two must agree: a factor of 1.2 is what adding 20 percent to a fresh HealthBonus would
// give.
constexpr int EnduranceBonus = 20;
constexpr float EnduranceFactor = 1.2f;

// Extra monster health in percent, and the factor by which the same sources swell the bonus for depth.
struct HealthBonus {
    // Sources add up instead of compounding: two calls with 25 on a fresh value give a Bonus of 50
    // and a Factor of 1.5.
    void Add(int percent) {
        Bonus += percent;
        Factor += static_cast<float>(percent) * Percent;
    }
    // Only the depth bonus is multiplied: Bonus 50 and Factor 1.5 with a depth bonus of 40 give 50
    // + 60 = 110.
    int With(int depthBonus) const { return Bonus + RoundToInt(Factor * static_cast<float>(depthBonus)); }

    int Bonus = 0;
    float Factor = 1;
};

HealthBonus FromEndurance() {
    return SaveLoad::Data().IsIdolActivated(IdolType::Endurance) ? HealthBonus{EnduranceBonus, EnduranceFactor}
                                                                 : HealthBonus{};
}

struct Span {
    int Min, Max;
};

// Grows from the minimum on an area's first layer to the maximum on its last.
int RushBonus(const std::array<Span, 3>& byAreaLevel) {
    constexpr int VortexDepth = 4;
    const auto& run = GameplayCoordinator::Instance();
    // No run gives level 0, so the next test returns before run is dereferenced.
    const int level = run ? GetLevel(run->CurrentArea) : 0;
    if (level < 1 || level > std::ssize(byAreaLevel)) return 0;

    // The first layer has climbed nothing, so the maximum comes on layer 8, or on layer 7 from
    // depth 4 on. The clamp holds later layers there.
    const float layersToClimb = SaveLoad::Data().CurrentDepth < VortexDepth ? 7 : 6;
    const float climbed = std::clamp(static_cast<float>(run->CurrentLayer() - 1) / layersToClimb, 0.0f, 1.0f);
    const auto [min, max] = byAreaLevel[level - 1];
    // A span of 140 to 200 with 7 layers to climb gives, on layer 4, 140 + 60 * 3 / 7, which
    // rounds to 166.
    return RoundToInt(static_cast<float>(min) + static_cast<float>(max - min) * climbed);
}

int AtUnlockedDepth(const std::array<int, 4>& byDepth) {
    // Depths below 1 read the first entry and depths above 4 the last.
    return byDepth[std::clamp(SaveLoad::Data().MaxUnlockedDepth, 1, static_cast<int>(byDepth.size())) - 1];
}

int ForgeLevel(ForgeUpgrade upgrade) { return SaveLoad::Data().ForgeUpgrades[Index(upgrade)]; }

} // namespace

int ProgressionSettings::CurrentPoolSize() const { return AtUnlockedDepth(PoolSize); }
int ProgressionSettings::CurrentEpicCount() const { return AtUnlockedDepth(EpicCount); }

// Grows linearly with the level: an effect of 30 at level 2 gives 60, and level 0 gives nothing.
int ProgressionSettings::ForgeEffect(ForgeUpgrade upgrade) const {
    return ForgeUpgradesEffects[upgrade] * ForgeLevel(upgrade);
}

int ProgressionSettings::BonusItemChoices() const { return ForgeEffect(ForgeUpgrade::ItemChoices); }
int ProgressionSettings::StartingEnergy() const { return ForgeEffect(ForgeUpgrade::StartingEnergy); }
int ProgressionSettings::BonusRestSupplies() const { return ForgeEffect(ForgeUpgrade::RestSupplies); }
int ProgressionSettings::PostFightHealing() const { return ForgeEffect(ForgeUpgrade::PostFightHealing); }
// Takes the bare level, so tuning the effect of this upgrade changes MaxHealthBonus but not this.
int ProgressionSettings::RecoveryBonus() const { return ForgeLevel(ForgeUpgrade::MaxHealthBonus); }

float ProgressionSettings::MaxHealthBonus() const {
    return static_cast<float>(ForgeEffect(ForgeUpgrade::MaxHealthBonus)) * Percent;
}

int ProgressionSettings::GetMaxShrineLevel(bool forceUncapped) const {
    return forceUncapped || SaveLoad::Data().UncappedShrine ? ShrineUpgradeMaxValueUncapped : ShrineUpgradeMaxValue;
}

int ProgressionSettings::GetRushModeHealthBonus() const {
    return RushBonus({{{RushModeDepth1HealthBonusMin, RushModeDepth1HealthBonusMax},
                       {RushModeDepth2HealthBonusMin, RushModeDepth2HealthBonusMax},
                       {RushModeDepth3HealthBonusMin, RushModeDepth3HealthBonusMax}}});
}

int ProgressionSettings::GetRushModeEffectBonus() const {
    return RushBonus({{{RushModeDepth1EffectsBonusMin, RushModeDepth1EffectsBonusMax},
                       {RushModeDepth2EffectsBonusMin, RushModeDepth2EffectsBonusMax},
                       {RushModeDepth3EffectsBonusMin, RushModeDepth3EffectsBonusMax}}});
}

int ProgressionSettings::GetCurrentHealthBonus() const {
    HealthBonus health = FromEndurance();
    // Idols count only while a fight exists, so the same call made outside one can give less.
    if (CombatManager::Exists()) {
        const int idols = static_cast<int>(CombatManager::Instance()->CurrentIdolSettings.size());
        health.Add(idols * GameplaySettings::Instance()->IdolHealthBonus);
    }
    if (SaveLoad::Data().RushMode) health.Add(GetRushModeHealthBonus());

    const auto& run = GameplayCoordinator::Instance();
    return health.With(run ? DepthHealthBonus(run->CurrentDepth(), run->EffectiveDepth()) : 0);
}

// Area level 2 at effective depth 1 reads 40 from the default second tier. Anything outside the
// tables gives 0.
int ProgressionSettings::DepthHealthBonus(int areaLevel, int effectiveDepth) const {
    const std::array tiers{&HealthBonusPerDepth_Tier_1, &HealthBonusPerDepth_Tier_2, &HealthBonusPerDepth_Tier_3};
    if (areaLevel < 1 || areaLevel > std::ssize(tiers)) return 0;
    const std::vector<int>& tier = *tiers[areaLevel - 1];
    return effectiveDepth >= 0 && effectiveDepth < std::ssize(tier) ? tier[effectiveDepth] : 0;
}

int ProgressionSettings::GetCurrentHealthBonusForEnemySummons() const {
    const auto& run = GameplayCoordinator::Instance();
    // The depth must be 1 to 4, or the lookup throws. At depth 3 with endurance, the default 133
    // gives 20 + 160 = 180.
    return FromEndurance().With(run ? HealthBonusForEnemySummons.at(run->CurrentDepthIncludingRush() - 1) : 0);
}

} // namespace Vesk
