/*
 * Derives a hero's level and progress from the total experience and a table of level starts.
 */
#include "core/profile/SavedCharacter.h"

#include <limits>

#include "core/settings/ProgressionSettings.h"

namespace Vesk {
namespace {

const std::vector<int>& LevelStarts() { return ProgressionSettings::Instance()->CharacterExpRequirements; }

} // namespace

int SavedCharacter::CurrentLevel() const {
    // Walks down from the last level; level n starts at entry n - 1. With starts 0, 100 and 250, a
    // total of 120 gives level 2.
    int level = static_cast<int>(LevelStarts().size());
    while (level > 1 && TotalExperience < LevelStarts()[level - 1]) --level;
    return level;
}

int SavedCharacter::GetPreviousLevelExperience() const { return LevelStarts().at(CurrentLevel() - 1); }

int SavedCharacter::NextLevelExperience() const {
    const int level = CurrentLevel();
    // The entry at index level is the next level's start, which the last level lacks.
    if (level >= std::ssize(LevelStarts())) return std::numeric_limits<int>::max();
    return LevelStarts()[level] - GetPreviousLevelExperience();
}

int SavedCharacter::CurrentExperience() const { return TotalExperience - GetPreviousLevelExperience(); }

float SavedCharacter::ExperienceRatio() const {
    return static_cast<float>(CurrentExperience()) / static_cast<float>(NextLevelExperience());
}

} // namespace Vesk
