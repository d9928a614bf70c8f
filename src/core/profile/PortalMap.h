// What the portal has rolled for each area, and the two areas chosen for the run.
#pragma once

#include <array>
#include <vector>

#include "core/enums/WorldEnums.h"
#include "platform/records/Record.h"

namespace Vesk {

struct WeatherTypeList {
    std::vector<WeatherType> WeatherTypes;

    RECORD_FIELDS(WeatherTypeList, WeatherTypes);
};

struct IdolTypeList {
    std::vector<IdolType> IdolTypes;

    RECORD_FIELDS(IdolTypeList, IdolTypes);
};

struct PortalMap {
    int PortalMapSeed = 0; // negative when the next roll is to draw a new one
    AreaType ChosenFirstArea = AreaType::MushroomForest;
    AreaType ChosenSecondArea = AreaType::MonsterPrairie;

    // By the area's index; the boss's as AreaEventSettings::GetEndBossEncounterRandomIndex gives it.
    Platform::SizedArray<int, AreaCount> BossIndexByArea;
    Platform::SizedArray<WeatherTypeList, AreaCount> WeatherTypesByAreaB;
    Platform::SizedArray<IdolTypeList, AreaCount> IdolTypesByAreaB;

    RECORD_FIELDS(PortalMap, PortalMapSeed, ChosenFirstArea, ChosenSecondArea, BossIndexByArea, WeatherTypesByAreaB,
                  IdolTypesByAreaB);
};

} // namespace Vesk
