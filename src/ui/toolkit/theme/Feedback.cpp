/*
 * Eases looks towards what a state asks for. Controls, toggle marks and entrances are read each
 * frame in Update, and their alpha or scale moves a step closer, through Approach or along a fixed
 * run of 0.22 seconds. The scroll thumb follows in LateUpdate and also writes back to its list,
 * pulling the content in when the range shrinks.
 */
#include "ui/toolkit/theme/Feedback.h"

#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"
#include "ui/toolkit/scrolling/UIScroller.h"

namespace Vesk {

namespace {

// A control swells by this many units, but never by more than this share of its size.
constexpr float SwellUnits = 16;
constexpr float MaxSwell = 0.1f;
constexpr float Responsiveness = 22;
constexpr float UnusableAlpha = 0.55f;
constexpr float EntranceSeconds = 0.22f;
constexpr float MinThumbHeight = 48;

void Approach(float& value, float target) {
    if (value == target) return;
    constexpr float closeEnough = 0.001f;
    // The exponential keeps the speed independent of the frame rate: at 60 frames a second a step
    // covers 1 - exp(-22 / 60), about 31% of the gap.
    value = Lerp(value, target, 1 - std::exp(-Responsiveness * Time::UnscaledDelta()));
    if (std::abs(value - target) < closeEnough) value = target;
}

} // namespace

void ControlFeedback::BuildLayout() {
    _Control = Node().Get<Control>();
    Moving = _Control->Face;
}

void ControlFeedback::Update() {
    const bool isUsable = _Control->Interactable;
    if (isUsable != _LooksUsable) ShowUsable(isUsable);
    const bool isPressed = isUsable && _Control->IsPressed();
    const bool isLit = isPressed || (isUsable && _Control->GetIsHovered());
    if (Highlight) Approach(Highlight->Alpha, isLit ? 1 : 0);
    if (!Moving) return;

    // A face 400 wide gets 16 / 400 = 0.04, so 1.04 when hovered and 0.96 when pressed; one 100
    // wide would get 0.16 and is held to 0.1.
    const float swell = isLit ? std::min(MaxSwell, SwellUnits / std::max(Moving->Size().X, Moving->Size().Y)) : 0;
    Approach(Moving->Scale.X, isPressed ? 1 - swell : 1 + swell);
    Moving->Scale.Y = Moving->Scale.X;
}

void ControlFeedback::ShowUsable(bool isUsable) {
    _LooksUsable = isUsable;
    _Control->Face->Alpha = isUsable ? 1 : UnusableAlpha;
    for (const auto& image : _Control->Face->GetAllInChildren<Image>(Search::IncludeInactive)) {
        image->GreyAmount = isUsable ? 0 : 1;
    }
}

float ToggleMark::WantedAlpha() const { return _Toggle->IsOn() == _ShownWhen ? 1 : 0; }
void ToggleMark::Update() { Approach(Node().Alpha, WantedAlpha()); }

void Entrance::Update() {
    if (_Progress < 1) Pose(Clamp01(_Progress + Time::UnscaledDelta() / EntranceSeconds));
}

void Entrance::Pose(float progress) {
    // Never quite invisible: what has been shown counts as showing from its first frame.
    constexpr float faintest = 0.2f;
    _Progress = progress;
    Node().Alpha = Lerp(faintest, 1, Eased(Ease::Out, progress));
    if (_StartScale != 1) Node().SetScale(_StartScale + (1 - _StartScale) * Eased(Ease::Overshoot, progress));
}

void ScrollThumb::LateUpdate() {
    const float previousRange = _Scroller->MaxValue;
    _Scroller->RefreshMaxMinValues();
    const float range = _Scroller->MaxValue;
    float& position = _Scroller->Content().AnchoredPosition.Y;
    // Only a shrinking range moves the content here; a position past an unchanged end is left
    // alone.
    if (range < previousRange) position = std::min(position, range);

    const float view = _Scroller->Node().Size().Y;
    Node().Drawn = range > 0;
    if (range <= 0) return;
    // With a view of 600 and a range of 1200 the thumb is 600 * 600 / 1800 = 200 high, and at
    // position 600 it sits 200 down, half of the 400 it can travel.
    Node().SizeDelta.Y = std::max(MinThumbHeight, view * view / (view + range));
    Node().AnchoredPosition.Y = -(view - Node().SizeDelta.Y) * Clamp01(position / range);
}

void FillsWithParticles::OnEnable() {
    auto& particles = *Node().Get<ParticleSystem>();
    particles.Style.Area = Node().Size();
    if (!IsInHiddenPanel(*this)) particles.Play();
}

} // namespace Vesk
