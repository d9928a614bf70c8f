/*
 * Keeps the mute flag for all sound and hands each change to the current mixer, if there is one.
 * The world reset unmutes and drops the listeners.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Reset.h"

namespace Engine::Audio {
namespace {

bool isMuted = false;

const ResetWithWorld resetAudio([] {
    SetMuted(false);
    PlayedEvent().Clear();
});

} // namespace

bool IsMuted() { return isMuted; }

void SetMuted(bool muted) {
    isMuted = muted;
    if (Mixer* mixer = Mixer::Current()) mixer->SetMuted(muted);
}

Event<AudioClip, float>& PlayedEvent() {
    static Event<AudioClip, float> event;
    return event;
}

} // namespace Engine::Audio
