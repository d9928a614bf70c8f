/*
 * Plays one authored effect, a sound with particle layers, and clears it when the longest part is
 * over. A copy reads its settings through a pointer to the shared content data, which must outlive
 * it. `Play` sets a countdown that `Update` runs down, and that countdown is also what `IsPlaying`
 * reports, so no separate flag has to be kept in step.
 */
#include "ui/combat/cards/UICardVFX.h"

#include "app/audio/AudioSourceVolumeAdjuster.h"
#include "core/content/ContentLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "ui/combat/cards/CardVFXData.h"

namespace Vesk {

const UICardVFX* UICardVFX::FindTemplate(int id) {
    // Null both for an unknown id and for data that holds no template, so callers check just once.
    const CardVFXData* data = Content().Find<CardVFXData>(id);
    return data ? data->Template.get() : nullptr;
}

Ref<UICardVFX> UICardVFX::CopyInto(Engine::Node& parent) const { return Instantiate<UICardVFX>(parent, *_Data); }

int UICardVFX::ID() const { return _Data->ID; }

float UICardVFX::EffectDelay() const { return _Data->EffectDelay; }

bool UICardVFX::PlayOnce() const { return _Data->PlayOnce; }

void UICardVFX::BuildLayout() {
    _Audio = Self(*this).Add<AudioSource>().With<AudioSourceVolumeAdjuster>();
    for (const VFXLayer& layer : _Data->Layers)
        _Particles.push_back(Make<ParticleSystem>(*this, _Data->StyleOf(layer)));
}

void UICardVFX::Play(AudioClip overrideAudioClip) {
    const auto& clips = _Data->Clips;
    // An override wins over the authored clips. With neither, the empty override is assigned, so
    // the random pick never indexes an empty list.
    _Audio->Clip =
        overrideAudioClip || clips.empty() ? overrideAudioClip : clips[CosmeticRandom::Range(0, int(clips.size()))];
    _HideTimer = 0;
    if (_Audio->Clip) {
        // The delay holds back the sound alone; the particles below start at once.
        _Audio->PlayDelayed(_Data->Delay);
        _HideTimer = _Audio->Clip.Length() + _Data->Delay;
    }
    for (const auto& particles : _Particles) {
        particles->Restart();
        // The longest part decides. A 1.2 s clip delayed by 0.3 s ends at 1.5 s, but particles
        // emitted for 1 s that live up to 0.8 s keep the effect playing for 1.8 s.
        _HideTimer = std::max(_HideTimer, particles->Style.Lifetime.Max + particles->Style.Duration);
    }
}

void UICardVFX::Update() {
    // An idle copy stops here, so `Hide` runs once, in the frame in which the countdown reaches
    // zero.
    if (!IsPlaying()) return;
    _HideTimer -= Time::Delta();
    if (!IsPlaying()) Hide();
}

void UICardVFX::Hide() {
    // Zeroing the countdown makes an early `Hide` count as finished at once, and `Update` does not
    // hide the copy a second time.
    _HideTimer = 0;
    _Audio->Stop();
    for (const auto& particles : _Particles) particles->StopAndClear();
}

} // namespace Vesk
