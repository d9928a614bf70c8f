// One quest of the quest board.
#pragma once

#include <string>

#include "core/enums/TownEnums.h"
#include "platform/records/Record.h"

namespace Vesk {

struct Quest {
    bool IsCompleted() const { return CurrentProgress >= MaxProgress; }
    float ProgressRatio() const;
    std::string GetDescription() const;

    Vesk::QuestType QuestType = QuestType::NONE;
    int QuestModifier = 0; // what a single report must reach, or the hero of DefeatBossesWithCharacter; 0 for neither
    int MaxProgress = 1;
    int CurrentProgress = 0;
    int Reward = 0; // aether

    RECORD_FIELDS(Quest, QuestType, QuestModifier, MaxProgress, CurrentProgress, Reward);
};

} // namespace Vesk
