// A status that is given at the start of each of the run's next fights.
#pragma once

#include "core/enums/CombatantEnums.h"
#include "core/enums/StatusEnums.h"
#include "platform/records/Record.h"

namespace Vesk {

struct GlobalCombatAppliedEffect {
    Vesk::AppliedEffectType AppliedEffectType = AppliedEffectType::NONE;
    Vesk::Faction Faction = Faction::Monster; // who receives it
    int StartingRank = 0;
    int CombatsDuration = 0; // fights left

    RECORD_FIELDS(GlobalCombatAppliedEffect, AppliedEffectType, Faction, StartingRank, CombatsDuration);
};

} // namespace Vesk
