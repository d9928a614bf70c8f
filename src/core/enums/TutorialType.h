// The one-shot tutorials. The profile remembers those that have been shown.
#pragma once

#include "core/enums/Enum.h"

namespace Vesk {

NAMED_ENUM(TutorialType, Combat = 0, Map = 1, NonCombatPurpleOption = 2, DeckEditor = 3, PoolEditor = 4, Town = 5,
           ActiveTrinket = 6, ChooseCharacter = 7, DepthPanel = 8, Recovery = 9, Fatigue = 10, PortalMapDepth = 11,
           PortalMapAfterDepth = 12, ShrineTown = 13, ShrineBuilding = 14, ShrinePortal = 15, Quickplay = 16,
           Frozen = 17, GuildHall = 18, GuildHallBuilding = 19);

} // namespace Vesk
