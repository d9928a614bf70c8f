// A monster's reaction: cards that it plays out of turn when something happens to it.
#pragma once

#include <vector>

#include "core/enums/Enums.h"

namespace Vesk {

class CardData;

struct EntityTrigger {
    TriggerCondition Condition = TriggerCondition::HealthThreshold;
    AppliedEffectType ConditionEffect = AppliedEffectType::NONE;
    float ConditionValue = 0;
    std::vector<CardData*> CardsToUse;
    int TriggerCount = 1; // How often it may fire in a fight.
    int MinDepth = 0;     // The effective depths at which the monster has it.
    int MaxDepth = 10;
};

} // namespace Vesk
