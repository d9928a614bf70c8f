// How an area's map looks: `[[parchment]]` in the content, named by the area's MapPrefabLocation.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

struct WeatherOnMap;

struct MapScenery : Asset {
    // Of the paper between its two ruled margins.
    static constexpr float DrawnWidth = 1036;

    // The sheet that the nodes of MapCreatorData stand on. `sheet` is as large as the map's container.
    void BuildParchment(Node& sheet) const;
    // What shows to either side of it.
    void BuildSurroundings(Node& screen) const;

    Color Paper;                 // tints the parchment
    Color Ink;                   // of the doodles
    Color Sky;                   // behind it
    std::vector<Sprite> Doodles; // scattered wherever no node stands

    RECORD_FIELDS(MapScenery, Paper, Ink, Sky, Doodles);
};

// The wash, the particles and the emblem of a weather zone, around the node's pivot. False if the weather names no
// known effect.
bool BuildWeatherEffect(Node& zone, const WeatherOnMap& weather);

} // namespace Vesk
