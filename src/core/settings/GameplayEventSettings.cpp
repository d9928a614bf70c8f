/*
 * Finds an area's settings by its position in AreaSettings, with null for an index outside the
 * list.
 */
#include "core/settings/GameplayEventSettings.h"

#include "core/ExtensionMethods.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {

AreaEventSettings* GameplayEventSettings::GetAreaSetting(AreaType area) const {
    const int index = GetIndex(area);
    return index >= 0 && index < std::ssize(AreaSettings) ? AreaSettings[index] : nullptr;
}

AreaEventSettings* GameplayEventSettings::CurrentAreaSettings() const {
    // Needs an existing coordinator, since its area is read directly.
    return GetAreaSetting(GameplayCoordinator::Instance()->CurrentArea);
}

} // namespace Vesk
