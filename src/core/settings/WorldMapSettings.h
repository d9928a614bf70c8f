// Every weather and idol that the world can roll, and how many of them an area gets.
#pragma once

#include <utility>
#include <vector>

#include "core/content/Asset.h"
#include "core/settings/IdolSettings.h"
#include "core/settings/WeatherSettings.h"

namespace Vesk {

struct WorldMapSettings : Asset {
    static WorldMapSettings* Instance();

    // The bounds of the roll for an area's weathers. A negative minimum makes "none" likelier.
    std::pair<int, int> GetMinAndMaxAmountOfWeatherEvents(int currentDepth, AreaType currentArea, int idols) const;
    int GetIdolsPerArea(int activeIdols) const;

    // Null when the world has no such weather or idol.
    const Vesk::WeatherSettings* FindWeather(WeatherType type) const;
    const Vesk::IdolSettings* FindIdol(IdolType type) const;

    std::vector<Vesk::WeatherSettings> WeatherSettings;
    std::vector<Vesk::IdolSettings> IdolSettings;

    RECORD_FIELDS(WorldMapSettings, WeatherSettings, IdolSettings);
};

} // namespace Vesk
