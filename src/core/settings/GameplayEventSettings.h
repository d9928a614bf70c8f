// The areas of the world.
#pragma once

#include <vector>

#include "core/settings/AreaEventSettings.h"

namespace Vesk {

struct GameplayEventSettings : Asset {
    static GameplayEventSettings* Instance();

    // Null for anything but a single area.
    AreaEventSettings* GetAreaSetting(AreaType area) const;
    AreaEventSettings* CurrentAreaSettings() const;

    std::vector<AreaEventSettings*> AreaSettings; // by the area's index
    const MapCreatorConfiguration* RushModeConfig = nullptr;

    RECORD_FIELDS(GameplayEventSettings, AreaSettings, RushModeConfig);
};

} // namespace Vesk
