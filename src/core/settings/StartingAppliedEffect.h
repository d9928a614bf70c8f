// A status that a monster or an idol brings to the start of a fight.
#pragma once

#include "core/enums/StatusEnums.h"
#include "platform/records/Record.h"

namespace Vesk {

struct StartingAppliedEffect {
    int EffectValue = 0;
    AppliedEffectType EffectType = AppliedEffectType::NONE;
    bool Permanent = true;         // raises the permanent level
    bool Temporary = false;        // otherwise: lasts for one turn only
    bool ScalePerArea = false;     // grows with the current depth
    bool ScalePerAreaHalf = false; // or with half of it
    bool Divide = false;           // is shared out among the monsters that start the fight

    RECORD_FIELDS(StartingAppliedEffect, EffectValue, EffectType, Permanent, Temporary, ScalePerArea, ScalePerAreaHalf,
                  Divide);
};

} // namespace Vesk
