// What the profile keeps of one hero: decks, skins and experience.
#pragma once

#include <array>
#include <vector>

#include "core/profile/FakeColorArray.h"
#include "core/profile/SavedCardSet.h"

namespace Vesk {

struct SavedCharacter {
    static constexpr int SkinCount = 5;

    int CurrentLevel() const;
    // The total at which the current level began.
    int GetPreviousLevelExperience() const;
    // What the current level takes from start to end; the largest int at the last level.
    int NextLevelExperience() const;
    // What has been earned within the current level.
    int CurrentExperience() const;
    float ExperienceRatio() const;

    int LastCardSetUsed = 0;
    std::vector<SavedCardSet> CardSets;
    Platform::Array<FakeColorArray> CharacterColorArrays = Platform::Array<FakeColorArray>(SkinCount);
    Platform::SizedArray<bool, SkinCount> SkinsUnlocked{true};
    int CurrentSkin = 0;
    int LastDepth = 0;
    bool Unlocked = false;
    int TotalExperience = 0;

    RECORD_FIELDS(SavedCharacter, LastCardSetUsed, CardSets, CharacterColorArrays, SkinsUnlocked, CurrentSkin,
                  LastDepth, Unlocked, TotalExperience);
};

} // namespace Vesk
