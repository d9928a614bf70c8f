// The player's hands. They press only what a person could: a thing that shows, can be used, and has nothing in front
// of it. Each gesture tells whether it could be made.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/host/SceneDriver.h"

namespace Vesk::Autoplay {

// Something that can be pressed, and where.
struct Grip {
    const Engine::Node* Node;
    Vec2 Point;
};

class Hands : public SceneDriver {
public:
    using Filter = std::function<bool(const Node&)>;

    Hands(const HostOptions& options, int seed) : SceneDriver(options), Dice(seed) {}

    static std::vector<Grip> InReach(const Filter& matches);
    static std::vector<Grip> InReach(std::string_view name);

    // By the name of its node.
    bool Tap(std::string_view name) { return TapFirst(InReach(name)); }
    // The node, or something below it.
    bool Tap(const Node& node);
    bool Tap(const Node& parent, std::string_view name);
    bool TapFirst(const std::vector<Grip>& grips);
    // Drags the node to a point in world space, and lets go.
    bool Carry(const Node& node, Vec2 destination);

    template <class Choices>
    const auto& PickAny(const Choices& choices) {
        return choices[Dice.Next(int(std::size(choices)))];
    }

    // For all of the player's whims, so that they take nothing from the game's own streams.
    SeededRandom Dice;
    // Just before a node is pressed.
    Event<const Node&> OnReaching;
};

} // namespace Vesk::Autoplay
