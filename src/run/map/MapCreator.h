// Generates an area's map from a seed.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class MapCreator {
public:
    // The stream that every draw for the map comes from.
    static inline SeededRandom MapRandom;
};

} // namespace Vesk
