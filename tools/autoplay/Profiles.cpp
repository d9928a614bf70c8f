/*
 * Writes the saved profile that a run starts from. PrepareProfile starts over if a kind is given,
 * raises the new profile with Season or MaxOut, and then lets UnlockPlan add what the plan still
 * lacks. Without a kind, the profile at hand is kept and only added to. The portal map, the
 * catalogue's unlocks and the save come last, so that they take in all the changes before them.
 */
#include "autoplay/Profiles.h"

#include "app/DeveloperSwitches.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/market/UIMarketPanel.h"
#include "town/shrine/UIShrinePanel.h"

namespace Vesk::Autoplay {
namespace {

// The lowest that the portal recommends for each depth.
constexpr std::array<int, DeepestDepth> RecommendedLevels{1, 3, 7, 10};
constexpr int PocketMoney = 20'000;

// Heroes of middling level, both ways through the first two levels open, and the first of each upgrade of the forge.
void Season(SaveData& profile) {
    constexpr int Level = 5;
    // The table is indexed from 0 and levels count from 1, so level 5 starts at entry 4.
    const int experience = ProgressionSettings::Instance()->CharacterExpRequirements.at(Level - 1);
    for (SavedCharacter& hero : profile.SavedCharacters) hero.TotalExperience = experience;
    profile.DefeatedAreas |= AreaType::MushroomForest;
    profile.CompletedAdventures = {AdventureType::RampartsUnlock, AdventureType::ValleyUnlock};
    std::ranges::fill(profile.ForgeUpgrades, 1);
    profile.CompletedTutorials = MembersOf<TutorialType>();
    profile.HasFinishedFirstRun = true;
}

void MaxOut(SaveData& profile) {
    DeveloperSwitches{.MaxHeroes = true, .UnlockHeroes = true, .UnlockAllCards = true, .CompleteAdventures = true}
        .Apply();
    for (const AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        if (step.FinalStep && step.ItemRewardId > 0) profile.AdventureItemRewards.push_back(step.ItemRewardId);
    }
    for (const AreaType area : MembersOf<AreaType>()) profile.DefeatedAreas |= area;

    const ProgressionSettings& limits = *ProgressionSettings::Instance();
    std::ranges::copy(limits.ForgeUpgradesMaxValue, profile.ForgeUpgrades.begin());
    std::ranges::copy(limits.MarketUpgradesMaxValue, profile.MarketUpgrades.begin());
    profile.ShrineUpgrades = limits.ShrineUpgradeMaxValue;
    // Both rerolls follow the upgrades, so that whatever they read of them is already at its
    // maximum. The money is set after them and ends at exactly PocketMoney.
    UIMarketPanel::RerollMarketItems();
    UIShrinePanel::RerollIdols();

    profile.Gold() = profile.Aether() = PocketMoney;
    profile.CompletedTutorials = MembersOf<TutorialType>();
    profile.HasFinishedFirstRun = true;
}

void UnlockPlan(SaveData& profile, const RunPlan& plan) {
    const PlayableCharacter hero = plan.Hero.value_or(PlayableCharacter::Raodan);
    const int depth = plan.Depth.value_or(1);
    // A new player's first run is Raodan's at depth 1, and begins straight from the title.
    if (hero == PlayableCharacter::Raodan && depth == 1) return;

    SavedCharacter& record = profile.Character(hero);
    const auto& levelStarts = ProgressionSettings::Instance()->CharacterExpRequirements;
    record.Unlocked = true;
    // Only ever raises the hero. Depth 3 recommends level 7, so a seasoned hero of level 5 is
    // lifted to the start of level 7, while at depth 2, which recommends 3, it keeps its 5. The
    // depth has to lie between 1 and DeepestDepth, as it indexes the table.
    record.TotalExperience = std::max(record.TotalExperience, levelStarts.at(RecommendedLevels[depth - 1] - 1));
    profile.MaxUnlockedDepth = std::max(profile.MaxUnlockedDepth, depth);
    profile.HasFinishedFirstRun = true;
}

} // namespace

void PrepareProfile(std::optional<ProfileKind> kind, const RunPlan& plan) {
    ResourcesManager& catalogue = *ResourcesManager::Instance();
    if (kind) {
        // Read before the reset and put back after it, so that the version outlives the old
        // profile.
        const double version = SaveLoad::Data().PreviousGameVersion;
        SaveLoad::Reset();
        SaveLoad::Data().PreviousGameVersion = version;
        catalogue.CreateFirstDecks();
        catalogue.RefreshUnlocked();
    }
    // An empty kind equals neither of these, and a fresh profile stays as the reset left it.
    if (kind == ProfileKind::Seasoned) Season(SaveLoad::Data());
    if (kind == ProfileKind::Maxed) MaxOut(SaveLoad::Data());
    UnlockPlan(SaveLoad::Data(), plan);
    // Every new profile meets the same bosses and weathers first.
    UIPortalMapRings::InitializePortalMapData();
    SaveLoad::Data().PortalMapData->PortalMapSeed = -1;
    // Needed again even after a reset, because the steps since then have changed what is unlocked.
    catalogue.RefreshUnlocked();
    SaveLoad::Save();
}

} // namespace Vesk::Autoplay
