// Gains and losses that events and rewards share, each with whatever else has to learn of it.
#pragma once

#include <cstdint>

#include "core/enums/TownEnums.h"

namespace Vesk::Supplies {

bool Holds(MarketItem item);
// Rest supplies are kept by the map, and every other item by the run.
void Add(MarketItem item, int count);
// To the run's tally and to the profile alike.
void Credit(Currency currency, std::int64_t amount);
// Raises the hero's maximum health, which heals as much, and then heals more, whatever the hero's recovery.
void Invigorate(int maxHealth, int healing);

} // namespace Vesk::Supplies
