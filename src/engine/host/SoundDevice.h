// Keeps the speakers fed with the mixer's stream, from a thread of its own. The device is opened on that thread too,
// since that can take a while; when there is none, the sounds are mixed and dropped.
#pragma once

#include <thread>

#include "engine/audio/Mixer.h"

namespace Engine {

class SoundDevice {
public:
    SoundDevice();

private:
    Mixer _Mixer;
    std::jthread _Feeder;
};

} // namespace Engine
