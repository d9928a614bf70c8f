/*
 * Keeps a list of what a source is playing and runs it down on the unscaled clock, while the
 * mixer, if there is one, makes the sound. Every start ends in Begin, which adds an entry; Animate
 * sends the present controls to the mixer and drops entries that have run out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetFolders.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

Mixer::Controls ControlsOf(const AudioSource& source, bool isOneShot, float volumeScale) {
    return {std::clamp(source.Volume, 0.0f, 1.0f) * std::max(0.0f, volumeScale), source.Pitch,
            source.Loops && !isOneShot};
}

} // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::OnEnable() {
    if (PlaysOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    Begin(Clip, {.Delay = seconds}, 0);
}

void AudioSource::PlayAfter(const AudioSource& other) {
    // Stopping first also settles the case where the other source is this one: no clip is found,
    // so it plays at once.
    StopClip();
    const auto leader = std::ranges::find(other._Playing, false, &Playback::IsOneShot);
    if (leader == other._Playing.end()) return Play();
    // A leader with 1 second of delay and 3 seconds left at pitch 1.5 gives a delay of 1 + 3 / 1.5
    // = 3 seconds.
    Begin(Clip, {.Delay = leader->Delay + leader->SecondsLeft / other.Pitch}, leader->Voice);
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
    Begin(clip, {.IsOneShot = true, .VolumeScale = volumeScale}, 0);
}

void AudioSource::Begin(AudioClip clip, Playback playback, int afterVoice) {
    if (!clip || !IsEnabled() || !IsActiveInHierarchy()) return;
    const auto controls = ControlsOf(*this, playback.IsOneShot, playback.VolumeScale);
    if (Mixer* mixer = Mixer::Current()) {
        const auto file = AssetFolders::Built() / "sound" / (clip.Path() + ".ogg");
        // Behind another voice the mixer gets no delay, since that voice's end sets the start; the
        // reckoned delay then serves only this source's own clock. Voice numbers begin at 1, so 0
        // means none.
        playback.Voice = mixer->Start({file, controls, afterVoice ? 0 : playback.Delay, afterVoice});
    }
    playback.SecondsLeft = clip.Length();
    _Playing.push_back(playback);
    Audio::PlayedEvent().Invoke(clip, controls.Gain);
}

void AudioSource::StopClip() {
    // There is at most one entry that is not a one-shot, because both ways of starting the clip
    // call StopClip first.
    const auto found = std::ranges::find(_Playing, false, &Playback::IsOneShot);
    if (found == _Playing.end()) return;
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(found->Voice);
    _Playing.erase(found);
}

void AudioSource::Stop() {
    if (Mixer* mixer = Mixer::Current()) {
        for (const Playback& playback : _Playing) mixer->Stop(playback.Voice);
    }
    _Playing.clear();
}

void AudioSource::Animate() {
    for (Playback& playback : _Playing) {
        const auto controls = ControlsOf(*this, playback.IsOneShot, playback.VolumeScale);
        if (Mixer* mixer = Mixer::Current()) mixer->Adjust(playback.Voice, controls);
        // Only what is left of the frame after the delay counts as playing: with a delay of 0.01
        // and a frame of 0.016, the clip advances by 0.006 times the pitch.
        const float waited = std::clamp(playback.Delay, 0.0f, Time::UnscaledDelta());
        playback.Delay -= waited;
        if (!controls.Loops) playback.SecondsLeft -= (Time::UnscaledDelta() - waited) * Pitch;
    }
    std::erase_if(_Playing, [](const Playback& playback) { return playback.SecondsLeft <= 0; });
}

} // namespace Engine
