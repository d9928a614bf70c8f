// Plays sounds. Whether it is playing is reckoned on the game's unscaled clock, so a game without a sound device
// behaves like one with it. Being deactivated or destroyed stops everything that it plays.
#pragma once

#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, float volume = 1) : Clip(clip), Volume(volume) {}
    ~AudioSource() override;

    // Read when playing starts.
    AudioClip Clip;
    // These three also change what is already playing.
    float Volume = 1;
    float Pitch = 1;
    bool Loops = false;
    bool PlaysOnEnable = false;

    // Starts the clip from its beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    // Starts the clip on the very sample at which the other source's present clip ends.
    void PlayAfter(const AudioSource& other);
    // Plays a sound over whatever else is playing, at `Volume` times `volumeScale`.
    void PlayOneShot(AudioClip clip, float volumeScale = 1);
    void Stop();
    // Also while a delay runs, and while a one-shot sounds.
    bool IsPlaying() const { return !_Playing.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

private:
    struct Playback {
        int Voice = 0;
        bool IsOneShot = false;
        float VolumeScale = 1;
        float Delay = 0;
        float SecondsLeft = 0;
    };

    void Begin(AudioClip clip, Playback playback, int afterVoice);
    void StopClip();

    std::vector<Playback> _Playing;
};

} // namespace Engine
