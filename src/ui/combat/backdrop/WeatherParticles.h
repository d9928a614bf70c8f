// What each weather blows across the battlefield.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {

enum class WeatherStrength { Steady, Burst };

std::vector<WeatherType> WeathersWithParticles();
// Begins inactive, and plays when activated.
Ref<Node> MakeWeatherParticles(Node& parent, WeatherType weather, WeatherStrength strength);

} // namespace Vesk
