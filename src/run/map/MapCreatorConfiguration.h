// The shape of a generated map: its layers, their widths, the odds of each kind of node, and its links.
#pragma once

#include <array>
#include <vector>

#include "core/content/Asset.h"

namespace Vesk {

struct MapCreatorConfiguration : Asset {
    int LayerCount = 12;

    // The range of layers from which a map is that many nodes wide; -1 for never.
    int Width2LayerMin = 1, Width2LayerMax = 2;
    int Width3LayerMin = 1, Width3LayerMax = 4;
    int Width4LayerMin = 3, Width4LayerMax = 7;
    int Width5LayerMin = -1, Width5LayerMax = -1;
    bool RandomWidthEveryLayer = false;
    int HorizontalReductionAtLayer = 10; // from here on each layer is one node narrower
    int MiddleBossLayer = -1;            // divides the map's first half from its second

    std::vector<int> HorizontalEmptyNodeChances{5}; // one attempt each, in percent
    int MaxLayersWithEmptyNodes = 3;
    std::array<int, 7> NodeTypeChances{0, 50, 10, 10, 5, 0, 0}; // by MapType, from Start to End
    int NodeTypeChancesMemoryPercentage = 100;                  // the boost for kinds that have come up too seldom

    float MapLeft = -600, MapRight = 600;
    float MapUpPerLayer = 300;
    float MapUpInitialOffset = 0;
    int MapUpRandomnessMax = 8;

    // Percentages, taken in rotation from layer to layer.
    std::vector<float> ChanceToGenArrowForward{100, 100, 100, 0};
    std::vector<float> ChanceToGenArrowRandom{0, 0, 0, 200};

    RECORD_FIELDS(MapCreatorConfiguration, LayerCount, Width2LayerMin, Width2LayerMax, Width3LayerMin, Width3LayerMax,
                  Width4LayerMin, Width4LayerMax, Width5LayerMin, Width5LayerMax, RandomWidthEveryLayer,
                  HorizontalReductionAtLayer, MiddleBossLayer, HorizontalEmptyNodeChances, MaxLayersWithEmptyNodes,
                  NodeTypeChances, NodeTypeChancesMemoryPercentage, MapLeft, MapRight, MapUpPerLayer,
                  MapUpInitialOffset, MapUpRandomnessMax, ChanceToGenArrowForward, ChanceToGenArrowRandom);
};

} // namespace Vesk
