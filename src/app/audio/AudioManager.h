// The music, the ambience and the interface sounds, at the volumes that the player chose.
#pragma once

#include "core/Singleton.h"
#include "engine/assets/AudioClip.h"

namespace Vesk {

struct Soundtrack;

// Plays a sound once, at `volume` times the player's sound volume. Does nothing where there is no AudioManager.
void PlayUISound(AudioClip clip, float volume = 1);

class AudioManager : public Singleton<AudioManager> {
public:
    Wired<AudioSource> SoundtrackIntro;
    Wired<AudioSource> SoundtrackLoop;
    Wired<AudioSource> SoundtrackAmbience;
    Wired<AudioSource> UIAudioSource;
    // From 0 to 1.
    float CurrentSoundVolume = 0;
    float CurrentMusicVolume = 0;

    void RefreshMusicVolume();
    void RefreshSoundVolume();

    // Fades the music over to a soundtrack of the settings, with `intro` as a stinger between the two.
    Routine StartSoundtrack(Soundtrack* soundtrack, AudioClip intro = {}, bool skipTrackIntro = false, float delay = 0);
    // Starts StartSoundtrack, and leaves it to run.
    void PlaySoundtrack(Soundtrack& soundtrack) { StartRoutine(StartSoundtrack(&soundtrack)); }
    // The soundtrack stays the current one, so asking for it again does not bring it back.
    void FadeOutCurrentTrack();
    void StopCurrentSoundtrack();
    void Mute();
    void UnMute();

protected:
    void BuildLayout() override;
    void OnEnable() override;

private:
    // One of the two music sources.
    struct Voice {
        Ref<AudioSource> Source;
        RoutineHandle Fade;
        bool IsFadedOut = false;
    };

    void StartTrack(Soundtrack& soundtrack, bool skipIntro);
    void FadeInVolume(Voice& voice);
    void FadeOutVolume(Voice& voice);
    Routine StepVolume(Ref<AudioSource> source, float direction);

    Voice _Intro;
    Voice _Loop;
    Soundtrack* _CurrentTrack = nullptr;
    // The current soundtrack is fading out to make way for another.
    bool _IsSwitching = false;
    int _LatestRequest = 0;
};

} // namespace Vesk
