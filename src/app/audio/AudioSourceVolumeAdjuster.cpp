/*
 * Scales a source by the player's sound volume, on enabling and whenever the settings announce a
 * change.
 */
#include "app/audio/AudioSourceVolumeAdjuster.h"

#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "engine/audio/AudioSource.h"

namespace Vesk {

void AudioSourceVolumeAdjuster::Awake() {
    _Source = Node().Get<AudioSource>();
    // Read once, before any refresh writes to it. Scaling the current volume instead would
    // compound: 0.8 at half volume gives 0.4, then 0.2.
    _BaseVolume = _Source->Volume;
}

void AudioSourceVolumeAdjuster::OnEnable() {
    if (const auto& options = SettingsManager::Instance()) {
        options->OnUISoundVolumeChangedEvent.Add(this, [this] { RefreshVolume(); });
    }
    RefreshVolume();
}

void AudioSourceVolumeAdjuster::OnDisable() {
    if (SettingsManager::Exists()) SettingsManager::Instance()->OnUISoundVolumeChangedEvent.Remove(this);
}

void AudioSourceVolumeAdjuster::RefreshVolume() {
    if (const auto& audio = AudioManager::Instance()) _Source->Volume = _BaseVolume * audio->CurrentSoundVolume;
}

} // namespace Vesk
