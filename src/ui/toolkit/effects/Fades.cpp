/*
 * Drives node or image opacity over time in three independent ways. UIFadeInOnAwake runs a routine
 * once per start, AutoFade steps through hold, optional rise and fall in Update, and FadeInAndOut
 * computes a pulse or a flicker each frame unless high performance mode is on.
 */
#include "ui/toolkit/effects/Fades.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk {

namespace {

// An automatic fade leaves slowly and arrives fast.
float FadeUpPace(float alpha) { return alpha < 0.1f ? 0.25f : alpha < 0.6f ? 1 : 3; }
// Mirrors the thresholds of the way up, so leaving full opacity is the slow part here.
float FadeDownPace(float alpha) { return alpha > 0.9f ? 0.25f : alpha > 0.4f ? 1 : 3; }

constexpr float AsGoodAsOpaque = 0.999999f;
constexpr float AsGoodAsClear = 0.0001f;

} // namespace

void UIFadeInOnAwake::Awake() {
    SetAlpha(0);
    if (_FadeOnAwake) StartFade();
}

void UIFadeInOnAwake::StartFade() {
    if (!IsActiveInHierarchy()) return;
    // Two routines at once would both write the alpha, so the running one is stopped first.
    _Fade.Stop();
    _Fade = StartRoutine(Fade());
}

Routine UIFadeInOnAwake::Fade() {
    SetAlpha(0);
    co_await Wait(_Delay);
    for (float alpha = 0; alpha < 1;) {
        co_await EndOfFrame();
        alpha = std::min(1.0f, alpha + Time::Delta() / _FadeInDuration);
        SetAlpha(alpha);
    }
}

// Squaring holds a text back: halfway through the fade it is at 0.25, and both ends stay at 0 and
// 1.
void UIFadeInOnAwake::SetAlpha(float alpha) { Node().Alpha = Node().Get<Text>() ? alpha * alpha : alpha; }

void AutoFade::StartFade() {
    SetActive(true);
    Node().Alpha = _FadeUp ? 0 : 1;
    _StartupTimer = _StartupDuration;
}

void AutoFade::Update() {
    if (_StartupTimer > 0) {
        _StartupTimer -= Time::Delta();
        return;
    }
    float& alpha = Node().Alpha;
    const float step = _FadeSpeed * Time::Delta();
    if (_FadeUp) {
        alpha = std::min(1.0f, alpha + FadeUpPace(alpha) * step);
        // The flag doubles as the phase: once the node is opaque it turns false, and the next
        // frame starts the way down.
        _FadeUp = alpha < AsGoodAsOpaque;
    } else {
        alpha -= FadeDownPace(alpha) * step;
        // OnDisable then sets the alpha to exactly 0.
        if (alpha <= AsGoodAsClear) SetActive(false);
    }
}

void FadeInAndOut::BuildLayout() { _Image = Node().Get<Image>(); }

void FadeInAndOut::Start() {
    _FlickerTimer = _Settings.FlickerDuration;
    const float sign = CosmeticRandom::FlipCoin() ? 1 : -1;
    // A frequency of 2 with a randomizer of 0.25 varies by up to 0.5, giving 1.5 to 2.5.
    const float variation = CosmeticRandom::Range(0.0f, _Settings.Frequency * _Settings.FrequencyRandomizer);
    _CurrentFrequency = _Settings.Frequency + sign * variation;
}

void FadeInAndOut::Update() {
    if (SaveLoad::Data().GetIsHighPerformance()) return;
    if (_Settings.FlickerDuration <= 0) {
        // An amplitude of 0.5 dips to 0.5. The half of the wave above 1 is clamped, so the image
        // rests at full opacity between dips.
        return _Image->SetAlpha(Clamp01(1 - std::cos(Time::Now() * _CurrentFrequency) * _Settings.DimAmplitude));
    }
    _FlickerTimer -= Time::Delta();
    if (_FlickerTimer < 0) {
        _FlickerTimer = CosmeticRandom::Range(0.0f, _Settings.FlickerDuration);
        _FlickerAlpha = 1;
    }
    // Here the frequency is a rate of fading: at 4, a flash is gone after a quarter of a second
    // unless the next one comes sooner.
    _FlickerAlpha = std::max(0.0f, _FlickerAlpha - Time::Delta() * _CurrentFrequency);
    _Image->SetAlpha(_FlickerAlpha);
}

} // namespace Vesk
