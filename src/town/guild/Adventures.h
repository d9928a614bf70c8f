// The guild's rules: where each adventure stands, the order of the list, and what an adventure pays.
#pragma once

#include <string>
#include <vector>

#include "core/settings/AdventureSettings.h"

namespace Vesk::Adventures {

// In the order of `UISettings::AdventureBackgrounds`.
NAMED_ENUM(Standing, Running = 0, Completed = 1, Available = 2, Unavailable = 3);

Standing StandingOf(const AdventureData& step);
// Once all are completed, any can be played again, for no reward.
bool CanReplay();
// The running step, then the first steps of the others: the open ones, the unavailable ones, the completed ones.
std::vector<const AdventureData*> ListedSteps();
const AdventureData& FinalStepOf(const AdventureData& step);
// The term "Adventures/Adventure_<part>_<the adventure's number>".
std::string TermOf(const AdventureData& step, std::string_view part);

// Puts the profile at the start of that step; NONE ends the running adventure.
void MoveTo(AdventureType type, int stepNumber = 0);
// The depth that the adventure opens, or 0.
int DepthUnlockedBy(AdventureType type);
void GiveAdventureRewards(const AdventureData& finalStep);

} // namespace Vesk::Adventures
