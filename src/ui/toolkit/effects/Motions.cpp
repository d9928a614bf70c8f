/*
 * Moves, turns and scrolls nodes with small independent components, each writing its result in
 * Update. Hover and the lantern draw random variations in Start so that copies differ, while the
 * texture scroller gathers its images when enabled. Those that follow the shown state react to
 * OnShown.
 */
#include "ui/toolkit/effects/Motions.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

namespace Vesk {

namespace {
// No two lanterns swing quite alike.
constexpr float SwingVariation = 0.25f;
} // namespace

void Hover::Start() {
    _StartingPosition = Node().AnchoredPosition;
    _Time = 0;
    // An amplitude of 0.5 with a randomizer of 0.2 ends up between 0.4 and 0.6.
    _TargetAmplitude = _Amplitude * (1 + CosmeticRandom::Range(-1.0f, 1.0f) * _Randomizer);
    _TargetFrequency = _Frequency * (1 + CosmeticRandom::Range(-1.0f, 1.0f) * _Randomizer);
}

void Hover::Shake(float duration, float amplitude, float speed) {
    _ShakingTimer = _ShakeDuration = duration;
    _ShakeAmplitude = amplitude;
    _ShakeSpeed = speed;
}

void Hover::Update() {
    // Without amplitude or frequency nothing moves, and a shake does not run either.
    if (_TargetAmplitude <= Epsilon || _TargetFrequency <= Epsilon) return;
    Vec2& position = Node().AnchoredPosition;
    _Time += Time::Delta();
    position.Y = _StartingPosition.Y + std::sin(_Time * _TargetFrequency) * _TargetAmplitude;
    if (_ShakingTimer <= 0) return;

    _ShakingTimer -= Time::Delta();
    // The shake dies away evenly: with 0.1 of 0.4 seconds left, a quarter of its amplitude
    // remains. The sine below starts at zero, so it begins without a jump.
    const float amplitude = Lerp(0, _ShakeAmplitude, _ShakingTimer / _ShakeDuration);
    position.X = _StartingPosition.X + std::sin((_ShakeDuration - _ShakingTimer) * _ShakeSpeed) * amplitude;
}

void UILanternSwinger::Start() {
    _RandomOffset = CosmeticRandom::Value();
    // Changes the stored settings themselves, so running Start again would vary them a second
    // time.
    _SwingSpeed *= 1 + SwingVariation * CosmeticRandom::Value();
    _SwingAmplitude *= 1 + SwingVariation * CosmeticRandom::Value();
}

void UILanternSwinger::Update() {
    Node().Rotation = std::cos((Time::Now() + _RandomOffset) * _SwingSpeed) * _SwingAmplitude;
}

void UILanternSwinger::OnShown() {
    if (_Particles) _Particles->Play();
}

void UIImageTextureOffsetter::OnEnable() {
    // Images added below the node later are not scrolled until the component is enabled again.
    _Images = Node().GetAllInChildren<Image>(Search::IncludeInactive);
    OnShown();
}

void UIImageTextureOffsetter::OnShown() {
    if (_RandomizeOffset) SetOffset(CosmeticRandom::Value());
}

void UIImageTextureOffsetter::Update() {
    if (_OffsetSpeed <= Epsilon || SaveLoad::Data().GetIsHighPerformance()) return;
    // Only the fraction is kept, since tiles repeat: at speed 0.25, 6 seconds give 1.5 and so an
    // offset of 0.5.
    SetOffset(std::fmod(Time::Now() * _OffsetSpeed, 1.0f));
}

void UIImageTextureOffsetter::SetOffset(float offset) {
    for (const auto& image : _Images) {
        if (image) image->TileOffset.X = offset;
    }
}

void FollowOtherGO::Update() {
    // Copied each frame while shown; once hidden, the node stays where it last was.
    if (_ShouldFollow && _OtherGO) Node().SetPosition(_OtherGO->Position());
}

} // namespace Vesk
