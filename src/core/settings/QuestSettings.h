// What each kind of quest asks for and pays, by quest tier.
#pragma once

#include <array>

#include "core/content/Asset.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/EnumArray.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

constexpr int QuestTiers = 4;

struct QuestData {
    std::array<int, QuestTiers> ModifierPerDepth{}; // what a single report must reach; 0 when any counts
    std::array<int, QuestTiers> MaxValuePerDepth{};
    int RequiredDepth = 0; // the lowest tier that offers it
    PlayableCharacter RequiredCharacter = PlayableCharacter::NONE;

    RECORD_FIELDS(QuestData, ModifierPerDepth, MaxValuePerDepth, RequiredDepth, RequiredCharacter);
};

struct QuestSettings : Asset {
    static QuestSettings* Instance();

    static PlayableCharacter GetRequiredCharacter(QuestType type) { return RowOf(type).RequiredCharacter; }
    static int GetRequiredDepth(QuestType type) { return RowOf(type).RequiredDepth; }
    static int GetMaxValue(QuestType type, int tier) { return RowOf(type).MaxValuePerDepth.at(tier); }
    static int GetModifier(QuestType type, int tier) { return RowOf(type).ModifierPerDepth.at(tier); }
    static int GetReward(int tier) { return Instance()->AetherRewardsPerDepth.at(tier); }

    float AetherToGoldRatio = 5;
    std::array<int, QuestTiers> AetherRewardsPerDepth{100, 125, 150, 200};
    EnumArray<QuestType, Vesk::QuestData> QuestData;

    RECORD_FIELDS(QuestSettings, AetherToGoldRatio, AetherRewardsPerDepth, QuestData);

private:
    static const Vesk::QuestData& RowOf(QuestType type) { return Instance()->QuestData[type]; }
};

} // namespace Vesk
