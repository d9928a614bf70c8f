/*
 * Gathers reset functions as their static objects are constructed, and runs them in that order.
 */
#include "engine/base/Reset.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Resets() {
    // Static inside the function, so it exists by the first registration, whichever source file is
    // initialised first.
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

ResetWithWorld::ResetWithWorld(void (*reset)()) { Resets().push_back(reset); }

void ResetWithWorld::RunAll() {
    for (const auto reset : Resets()) reset();
}

} // namespace Engine
