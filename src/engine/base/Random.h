// Random numbers: streams that a seed replays exactly, and one shared stream for everything else.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Engine {

// Knuth's subtractive generator. Saved maps and fights are only seeds, so its sequence must never change.
class SeededRandom {
public:
    explicit SeededRandom(int seed = 0);

    // From 0 up to, but not including, the largest int.
    int Next();
    // From 0 up to, but not including, `limit`. Draws even when there is no choice.
    int Next(int limit);
    int Next(int min, int limit);
    // In [0, 1).
    double NextDouble();

private:
    std::array<int, 56> _Words{};
    int _Near = 0;
    int _Far = 21;
};

// The unseeded stream. It starts differently each time unless a test seeds it.
namespace Random {

void Seed(int seed);
SeededRandom& Stream();
// From `min` up to, but not including, `limit`; `min` when they are equal.
int Range(int min, int limit);
float Range(float min, float max);
// From 0 to 1.
float Value();

} // namespace Random
} // namespace Engine
