// The portal, where the depth and the areas of the next run are chosen.
#pragma once

namespace Vesk {

class UIPortalMapRings {
public:
    // ---- The portal record (PortalRoll.cpp)

    // Creates the record if the profile has none, and chooses the first two areas of the world.
    static void InitializePortalMapData();
    // Rolls every area's weathers, end boss and idols. The same seed, depth and idols give the same roll.
    static void RollWeatherAndBosses();
};

} // namespace Vesk
