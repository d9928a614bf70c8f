// What holds for all sound at once.
#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/base/Event.h"

namespace Engine::Audio {

bool IsMuted();
void SetMuted(bool muted);
// Raised with the clip and its volume whenever a source starts one, so that tests can listen.
Event<AudioClip, float>& PlayedEvent();

} // namespace Engine::Audio
