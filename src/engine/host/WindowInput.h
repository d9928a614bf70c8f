// Turns the window's events into the engine's input reports.
#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace Engine {

// `windowSize` is in the window's own points, of which a dense display has fewer than it has pixels.
void QueueWindowEvent(const SDL_Event& event, Vec2 windowSize);

} // namespace Engine
