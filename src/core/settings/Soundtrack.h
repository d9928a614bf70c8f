// A piece of music: one of its intros, taken in rotation, and then its loop.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/assets/AudioClip.h"
#include "platform/records/Record.h"

namespace Vesk {

struct Soundtrack {
    std::vector<AudioClip> IntroClips;
    AudioClip LoopingClip;
    int CurrentIntroIndex = 0; // the intro of the next start

    RECORD_FIELDS(Soundtrack, IntroClips, LoopingClip);
};

} // namespace Vesk
