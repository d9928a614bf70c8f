// Which areas a run may cross.
#pragma once

#include "core/enums/WorldEnums.h"

namespace Vesk {

// Two areas have to be opened by a guild adventure.
bool IsAreaUnlocked(AreaType area);
// Unlocked, and not ruled out by the running adventure. True of None, which leaves the choice to chance.
bool IsAreaAllowed(AreaType area);

// One of a depth's two areas at random, unless only one is to be had.
AreaType PickEitherArea(AreaType usual, AreaType other);
// Any unlocked area but the Vortex.
AreaType PickRushArea();

} // namespace Vesk
