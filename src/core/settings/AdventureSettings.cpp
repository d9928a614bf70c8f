/*
 * Matches the guild's adventure steps with the live profile. The profile stores just the
 * adventure, the step number and the progress, so the step's data is looked up here on each call.
 * Progress is changed in the live profile and not saved here.
 */
#include "core/settings/AdventureSettings.h"

#include "core/profile/SaveLoad.h"

namespace Vesk {

bool AdventureData::IsConditionFulfilled() const {
    const SaveData& profile = SaveLoad::Data();
    const auto defeated = [&](AreaType area) { return HasFlag(profile.DefeatedAreas, area); };
    const auto levelOf = [&](PlayableCharacter hero) { return profile.Character(hero).CurrentLevel(); };

    switch (Condition) {
        case AdventureCondition::NONE: return true;
        case AdventureCondition::ForestDefeated: return defeated(AreaType::MushroomForest);
        case AdventureCondition::PlainsDefeated: return defeated(AreaType::MonsterPrairie);
        case AdventureCondition::CoastDefeated: return defeated(AreaType::FetidMarsh);
        case AdventureCondition::Depth2: return profile.MaxUnlockedDepth >= 2;
        case AdventureCondition::Depth3: return profile.MaxUnlockedDepth >= 3;
        case AdventureCondition::Depth4: return profile.MaxUnlockedDepth >= 4;
        case AdventureCondition::SilanPlusDepth3:
            return defeated(AreaType::FetidMarsh) && levelOf(PlayableCharacter::Silan) >= 3;
        case AdventureCondition::InnaPlusRamparts:
            return profile.HasCompleted(AdventureType::RampartsUnlock) && levelOf(PlayableCharacter::Inna) >= 3;
        case AdventureCondition::ZuzerirPlusCoast:
            return defeated(AreaType::FetidMarsh) && levelOf(PlayableCharacter::Zuzerir) >= 7;
    }
    // Reached only by a value that no case names, which counts as unfulfilled.
    return false;
}

const AdventureData* AdventureSettings::CurrentAdventure() const {
    const SaveData& profile = SaveLoad::Data();
    if (profile.CurrentAdventure == AdventureType::NONE) return nullptr;
    for (const Vesk::AdventureData& step : AdventureData) {
        if (step.Type == profile.CurrentAdventure && step.StepNumber == profile.CurrentAdventureStep) return &step;
    }
    // The profile names a step that the table does not hold; callers get the same null as without
    // an adventure.
    return nullptr;
}

void AdventureSettings::StepCurrentAdventureProgress() const {
    if (const auto* step = CurrentAdventure()) {
        // Each event adds an equal share: with 4 events, 0.25 apiece. The lower bound of 1 avoids
        // a division by zero for a step without events.
        SaveLoad::Data().CurrentAdventureProgress += 1 / std::max(1.0f, static_cast<float>(step->Events.size()));
    }
}

} // namespace Vesk
