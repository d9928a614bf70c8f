/*
 * Plays each soundtrack on two sources, an intro followed without a break by a loop, and fades
 * from one soundtrack to the next. StartSoundtrack is a routine that waits through delay, fade and
 * stinger, and a shared request number tells it after a wait whether something newer has taken
 * over. Each of the two voices keeps its running fade and whether it was faded out, which the
 * volume refresh respects. Both volumes come from the saved settings and have to be refreshed when
 * those change.
 */
#include "app/audio/AudioManager.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widget.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

namespace {

constexpr int FadeSteps = 30;
// Thirty of these make 0.99999, so a fade covers the whole volume but for a trace.
constexpr float FadeStep = 0.033333f;

// The ear hears the square of a setting as even steps.
float Loudness(float setting) { return setting * setting * 0.01f; }

} // namespace

void PlayUISound(AudioClip clip, float volume) {
    const auto& audio = AudioManager::Instance();
    if (audio && clip) audio->UIAudioSource->PlayOneShot(clip, volume * audio->CurrentSoundVolume);
}

void AudioManager::BuildLayout() {
    _Intro.Source = SoundtrackIntro = Make<AudioSource>(*this);
    _Loop.Source = SoundtrackLoop = Make<AudioSource>(*this);
    SoundtrackAmbience = Make<AudioSource>(*this);
    UIAudioSource = Make<AudioSource>(*this);
    SoundtrackLoop->Loops = SoundtrackAmbience->Loops = true;
    SoundtrackAmbience->Volume = 0;
}

void AudioManager::OnEnable() {
    RefreshMusicVolume();
    RefreshSoundVolume();
}

void AudioManager::RefreshMusicVolume() {
    // A setting of 10 gives 1, and half of that, 5, gives 0.25.
    CurrentMusicVolume = Loudness(SaveLoad::Data().MusicVolume);
    for (Voice* voice : {&_Intro, &_Loop}) {
        // A voice that was faded out stays silent, or moving the volume setting would bring its
        // music back.
        if (!voice->IsFadedOut) voice->Source->Volume = CurrentMusicVolume;
    }
    // Not behind the title, from where the ambience would follow the player into a run.
    const auto& town = TownScreenCoordinator::Instance();
    if (town && town->IsInTown() && IsShown(town->TownCanvas())) SoundtrackAmbience->Volume = CurrentMusicVolume;
}

void AudioManager::RefreshSoundVolume() { CurrentSoundVolume = Loudness(SaveLoad::Data().SoundVolume); }

Routine AudioManager::StartSoundtrack(Soundtrack* soundtrack, AudioClip intro, bool skipTrackIntro, float delay) {
    if (delay > Epsilon) co_await Wait(delay);
    // While switching, the current track is the one fading out. Asking for it again then goes on,
    // and brings it back.
    if (_CurrentTrack == soundtrack && !_IsSwitching) co_return;

    // A later request, or a stop, overtakes this one.
    const int request = ++_LatestRequest;
    if (_CurrentTrack) {
        _IsSwitching = true;
        FadeOutCurrentTrack();
        // Both voices fade for the same time, so waiting for one is enough. If B and then C are
        // asked for while A plays, both wait on the same fade; B then finds a newer number and
        // leaves, and C starts.
        co_await WaitFor(_Loop.Fade);
        if (request != _LatestRequest) co_return;
    }
    _IsSwitching = false;
    // Set before the stinger, so that asking for the same soundtrack while it sounds is ignored.
    _CurrentTrack = soundtrack;
    if (intro) {
        UIAudioSource->PlayOneShot(intro, CurrentMusicVolume);
        co_await Wait(intro.Length());
    }
    if (request == _LatestRequest) StartTrack(*soundtrack, skipTrackIntro);
}

void AudioManager::StartTrack(Soundtrack& soundtrack, bool skipIntro) {
    SoundtrackLoop->Clip = soundtrack.LoopingClip;
    if (skipIntro || soundtrack.IntroClips.empty()) {
        SoundtrackIntro->Stop();
        SoundtrackLoop->Play();
        return FadeInVolume(_Loop);
    }
    SoundtrackIntro->Clip = soundtrack.IntroClips.at(soundtrack.CurrentIntroIndex);
    // The intros take turns: with three clips the index runs 0, 1, 2, 0. It is kept in the
    // soundtrack, so the turn outlasts a switch.
    soundtrack.CurrentIntroIndex = (soundtrack.CurrentIntroIndex + 1) % int(soundtrack.IntroClips.size());
    FadeInVolume(_Intro);
    SoundtrackIntro->Play();

    // The loop follows the intro at full volume. A fade left over from the previous track would go
    // on turning it down.
    _Loop.Fade.Stop();
    _Loop.IsFadedOut = false;
    SoundtrackLoop->Volume = CurrentMusicVolume;
    SoundtrackLoop->PlayAfter(*SoundtrackIntro);
}

void AudioManager::FadeInVolume(Voice& voice) {
    voice.Fade.Stop();
    voice.IsFadedOut = false;
    voice.Source->Volume = 0;
    voice.Fade = StartRoutine(StepVolume(voice.Source, 1));
}

void AudioManager::FadeOutVolume(Voice& voice) {
    // A second call leaves the running fade alone, so those waiting on it are not put back to its
    // start.
    if (std::exchange(voice.IsFadedOut, true)) return;
    voice.Fade.Stop();
    voice.Fade = StartRoutine(StepVolume(voice.Source, -1));
}

Routine AudioManager::StepVolume(Ref<AudioSource> source, float direction) {
    for (int step = 0; step < FadeSteps; ++step) {
        // The music volume is read anew at each step, so a change of the setting during a fade
        // takes effect at once.
        const float volume = source->Volume + direction * CurrentMusicVolume * FadeStep;
        source->Volume = std::clamp(volume, 0.0f, CurrentMusicVolume);
        co_await Wait(AudioSettings::Instance()->SoundtrackFadeTime / FadeSteps);
    }
}

void AudioManager::FadeOutCurrentTrack() {
    if (!_CurrentTrack) return;
    FadeOutVolume(_Intro);
    FadeOutVolume(_Loop);
}

void AudioManager::StopCurrentSoundtrack() {
    // A StartSoundtrack still waiting for its fade or stinger now finds its number outdated and
    // starts nothing.
    ++_LatestRequest;
    _CurrentTrack = nullptr;
    SoundtrackIntro->Stop();
    SoundtrackLoop->Stop();
}

void AudioManager::Mute() { Audio::SetMuted(true); }
void AudioManager::UnMute() { Audio::SetMuted(false); }

} // namespace Vesk
