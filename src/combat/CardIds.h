// The cards that the fight's rules know by their id.
#pragma once

#include <array>

namespace Vesk::CardIds {

constexpr int Exhaustion = 51;
constexpr int Treasure = 65;
constexpr int BloodBurst = 1110;
constexpr int SmokeBomb = 1208;
constexpr int Cannon = 1310;
constexpr int Counterattack = 1616;
constexpr int Energy = 1619;
constexpr int DiscardReward = 1700;
constexpr int TurnMelee = 3057;
constexpr int WeatherClimax = 5000;
constexpr std::array ShufflePotions{1321, 1322, 1324, 1325};

// What a treasure or a cache may hold.
struct Hoard {
    std::array<int, 5> Common;
    int Rare;
};

constexpr Hoard Treasures{{356, 357, 358, 359, 360}, 361};
constexpr Hoard Caches{{403, 404, 405, 406, 407}, 408};

} // namespace Vesk::CardIds
