// A world small enough to read a map of: every area keeps its shapes and looks, and gets the same few encounters.
//
//   i0 i1, f0 f1, s0 s1   plain fights: intro, first half, second half
//   e0 e1 e2, e3 e4       elites: first half, second half
//   m0 m1 m2, b0 ... b3   middle bosses, end bosses
//   v0 ...                events; "camp" is the rest
#pragma once

#include <string>

#include "core/enums/WorldEnums.h"

namespace Vesk::SmallWorld {

// Replaces the pools, the weathers and the idols. Due again after a restart.
void Install(int events = 16);
// One word a node: its event, ~ under a weather, * and its idols' bits, > and each node that it links to.
std::string DescribeMap();

} // namespace Vesk::SmallWorld
