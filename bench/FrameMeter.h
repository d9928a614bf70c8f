// Times each frame of a headless game, and has it drawn as far as a window would before the graphics card takes over.
// What the player does between frames is not counted.
#pragma once

#include <functional>
#include <set>

#include "engine/host/Host.h"

namespace Engine {
struct Texture;
}

namespace Vesk::Bench {

struct FrameCost {
    double Milliseconds = 0;
    int DrawCalls = 0;
    int Vertices = 0;
};

class FrameMeter : public Engine::Object {
public:
    FrameMeter(Engine::Host& host, std::function<void(const FrameCost&)> onFrame);

    // Leaves frames undrawn, for a long game of which only the textures matter.
    int DrawsEvery = 1;

    // Of all textures that have been drawn with and are still there.
    double TextureMegabytes();

private:
    void EndFrame();

    Engine::Host& _Host;
    std::function<void(const FrameCost&)> _OnFrame;
    double _FrameStart = 0;
    std::set<std::weak_ptr<Engine::Texture>, std::owner_less<>> _Textures;
};

} // namespace Vesk::Bench
