/*
 * Produces repeatable random numbers with a subtractive generator: each new number is the
 * difference of two words in a ring of 55 and replaces one of them. Two streams exist, one behind
 * Random and one behind CosmeticRandom, so drawing from one does not shift the other. Each starts
 * from the system's random device until Seed gives both the same seed.
 */
#include "engine/base/Random.h"

#include <cstdint>
#include <random>
#include <utility>

#include "engine/base/CosmeticRandom.h"

namespace Engine {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedConstant = 161803398;
constexpr int WordCount = 55;
constexpr int WarmUpRounds = 4;

// Large seeds make the first differences wrap, and the sequence depends on it.
int Subtract(int a, int b) {
    // Unsigned arithmetic makes the wrap well defined; signed overflow would not be.
    const int difference = int(std::uint32_t(a) - std::uint32_t(b));
    // Subtracting 5 from 3 gives -2, which becomes 2147483645.
    return difference < 0 ? difference + Modulus : difference;
}

// Walks the slots 1 to 55 and then returns to 1; slot 0 is not part of the ring.
int Following(int index) { return index % WordCount + 1; }

// Dropping one bit leaves a number that fits a non-negative int.
SeededRandom FreshStream() { return SeededRandom(int(std::random_device()() >> 1)); }

SeededRandom& CosmeticStream() {
    static SeededRandom stream = FreshStream();
    return stream;
}

} // namespace

SeededRandom::SeededRandom(int seed) {
    // The smallest int has no positive counterpart. A seed and its negative give the same
    // sequence.
    const int magnitude = seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed);
    int previous = _Words[WordCount] = SeedConstant - magnitude;
    int current = 1;
    for (int i = 1; i < WordCount; ++i) {
        // 21 and 55 share no factor, so the steps reach each slot from 1 to 54 once; slot 55 was
        // filled above.
        _Words[21 * i % WordCount] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        // The partner lies 31 slots ahead, around the ring. From slot 25 on it has already changed
        // in this round, so the order of the loop matters.
        for (int i = 1; i <= WordCount; ++i) _Words[i] = Subtract(_Words[i], _Words[Following(i + 30)]);
    }
}

int SeededRandom::Next() {
    _Near = Following(_Near);
    _Far = Following(_Far);
    // The cap keeps NextDouble below 1, and so keeps the limit itself out of the ranges.
    return _Words[_Near] = std::min(Subtract(_Words[_Near], _Words[_Far]), Modulus - 1);
}

double SeededRandom::NextDouble() { return Next() * (1.0 / Modulus); }

int SeededRandom::Next(int limit) { return Next(0, limit); }

int SeededRandom::Next(int min, int limit) {
    // The 64-bit difference holds even the full int range. A draw of 0.9 between 5 and 8 gives 5 +
    // 2 = 7.
    return int(min + std::int64_t(NextDouble() * double(std::int64_t(limit) - min)));
}

namespace Random {

SeededRandom& Stream() {
    static SeededRandom stream = FreshStream();
    return stream;
}

// Both streams get a copy of the same state and then advance separately.
void Seed(int seed) { Stream() = CosmeticStream() = SeededRandom(seed); }
int Range(int min, int limit) { return Stream().Next(min, limit); }
float Range(float min, float max) { return Lerp(min, max, Value()); }
float Value() { return float(Stream().NextDouble()); }

} // namespace Random

namespace CosmeticRandom {

int Range(int min, int limit) { return CosmeticStream().Next(min, limit); }
float Range(float min, float max) { return Lerp(min, max, Value()); }
float Value() { return float(CosmeticStream().NextDouble()); }
bool FlipCoin() { return Range(0, 2) == 1; }

} // namespace CosmeticRandom
} // namespace Engine
