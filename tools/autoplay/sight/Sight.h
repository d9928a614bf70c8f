// What a player sees at a glance: where a thing can be pressed, and whether the fight is waiting for a move.
#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Vesk {

class INativeTouch;

namespace Sight {

// Over the battlefield: the pointer rests here without hovering anything, and an unaimed card is let go here.
inline constexpr Vec2 OpenSky{0, 500};
inline constexpr Vec2 Battlefield{0, 100};

// A point in world space at which a press reaches the element; none if it is covered or off the screen.
std::optional<Vec2> GripOf(const INativeTouch& element);

// The button on whatever the weather or the shrine is showing, or null.
Node* AcknowledgeButton();
// The fight is decided, or will not go on without the player. Reactions run beside the queue with short pauses between
// them, so this has to hold for a while before the fight is really calm.
bool FightWaitsForPlayer();

} // namespace Sight
} // namespace Vesk
