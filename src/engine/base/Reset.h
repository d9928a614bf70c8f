// Keeps static state from outliving the game, so that one process can start it many times.
#pragma once

namespace Engine {

// Define one beside the statics that play changes: `const ResetWithWorld resetMap([] { MapNodes.clear(); });`
struct ResetWithWorld {
    explicit ResetWithWorld(void (*reset)());
    static void RunAll();
};

} // namespace Engine
