// Whose turn of a fight is running.
#pragma once

namespace Vesk {

enum class TurnType {
    NONE = 0,
    Player = 1,
    Monster = 2, // every combatant but the hero, allies included
    Weather = 3,
    Shrine = 4,
};

} // namespace Vesk
