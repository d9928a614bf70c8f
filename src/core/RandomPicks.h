// Picks from a list, by one draw of the unseeded stream. The list must not be empty.
#pragma once

#include "engine/base/Random.h"

namespace Vesk {

auto PickAtRandom(const auto& choices) { return choices[Engine::Random::Range(0, int(choices.size()))]; }

// The pick leaves the list.
auto TakeAtRandom(auto& choices) {
    const auto drawn = choices.begin() + Engine::Random::Range(0, int(choices.size()));
    auto taken = *drawn;
    choices.erase(drawn);
    return taken;
}

} // namespace Vesk
