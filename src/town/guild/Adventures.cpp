/*
 * Works out from the profile and the adventure settings where each adventure stands and how the
 * guild lists them, and records progress and rewards. StandingOf and ListedSteps only read the
 * profile; MoveTo and GiveAdventureRewards change it and don't call Save themselves. Rewards must
 * be given once per adventure, because GiveAdventureRewards appends to CompletedAdventures without
 * looking for a duplicate and CanReplay goes by the length of that list.
 */
#include "town/guild/Adventures.h"

#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "rules/cards/CardData.h"

namespace Vesk::Adventures {

Standing StandingOf(const AdventureData& step) {
    const SaveData& profile = SaveLoad::Data();
    // Tested first, because an adventure that is being replayed is both completed and running.
    if (step.Type == profile.CurrentAdventure) return Standing::Running;
    if (profile.HasCompleted(step.Type) && !CanReplay()) return Standing::Completed;
    return step.IsConditionFulfilled() ? Standing::Available : Standing::Unavailable;
}

// One less than the enum's count, since NONE is no adventure to complete.
bool CanReplay() { return SaveLoad::Data().CompletedAdventures.size() >= CountOf<AdventureType> - 1; }

std::vector<const AdventureData*> ListedSteps() {
    const SaveData& profile = SaveLoad::Data();
    const AdventureSettings& settings = *AdventureSettings::Instance();
    std::vector<const AdventureData*> steps;
    for (const AdventureData& step : settings.AdventureData) {
        if (step.StepNumber == 0 && step.Type != profile.CurrentAdventure) steps.push_back(&step);
    }
    // False sorts before true, and completion weighs more than an unmet condition. The stable sort
    // keeps the settings' order within each group.
    std::ranges::stable_sort(steps, {}, [&](const AdventureData* step) {
        return std::pair(profile.HasCompleted(step->Type), !step->IsConditionFulfilled());
    });
    // Goes in after the sort, so that it stays on top whatever its condition says.
    if (const AdventureData* running = settings.CurrentAdventure()) steps.insert(steps.begin(), running);
    return steps;
}

const AdventureData& FinalStepOf(const AdventureData& step) {
    const auto& steps = AdventureSettings::Instance()->AdventureData;
    const auto last =
        std::ranges::find_if(steps, [&](const auto& other) { return other.Type == step.Type && other.FinalStep; });
    return last != steps.end() ? *last : step;
}

std::string TermOf(const AdventureData& step, std::string_view part) {
    return Format("Adventures/Adventure_{0}_{1}", part, Index(step.Type));
}

void MoveTo(AdventureType type, int stepNumber) {
    SaveData& profile = SaveLoad::Data();
    profile.CurrentAdventure = type;
    profile.CurrentAdventureStep = stepNumber;
    profile.CurrentAdventureProgress = 0;
}

int DepthUnlockedBy(AdventureType type) {
    switch (type) {
        case AdventureType::Depth2Unlock: return 2;
        case AdventureType::Depth3Unlock: return 3;
        case AdventureType::Depth4Unlock: return 4;
        default: return 0;
    }
}

void GiveAdventureRewards(const AdventureData& finalStep) {
    SaveData& profile = SaveLoad::Data();
    profile.CompletedAdventures.push_back(finalStep.Type);
    for (const int id : finalStep.CardRewardIds) {
        if (CardData* card = ResourcesManager::Instance()->FindCard(id)) card->UnlockCard();
    }
    if (finalStep.ItemRewardId > 0) profile.AdventureItemRewards.push_back(finalStep.ItemRewardId);
    // Never lowers the depth: with 4 open, an adventure worth 2 or 0 leaves it at 4.
    profile.MaxUnlockedDepth = std::max(profile.MaxUnlockedDepth, DepthUnlockedBy(finalStep.Type));
    if (finalStep.Type == AdventureType::CaitanUnlock) profile.Character(PlayableCharacter::Caitan).Unlocked = true;
}

} // namespace Vesk::Adventures
