// Keeps the sound source on its node at its own volume times the player's sound volume.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class AudioSourceVolumeAdjuster : public Component {
public:
    void RefreshVolume();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioSource> _Source;
    float _BaseVolume = 1;
};

} // namespace Vesk
