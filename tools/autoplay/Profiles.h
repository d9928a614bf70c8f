// Prepares the profile for a run. It is the autoplayer's only way into the game other than the pointer and the keys,
// apart from the campaign's winning of fights.
#pragma once

#include "autoplay/Options.h"

namespace Vesk::Autoplay {

// Starts over as that kind of profile, if one is given, and unlocks whatever the plan needs. The catalogue must be
// ready.
void PrepareProfile(std::optional<ProfileKind> kind, const RunPlan& plan);

} // namespace Vesk::Autoplay
