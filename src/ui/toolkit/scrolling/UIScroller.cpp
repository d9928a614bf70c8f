/*
 * Scrolls by writing one axis of the content's anchored position. A drag sets it from the finger
 * and fills a ring of speed samples; a release, the wheel or a key then starts a glide whose first
 * speed is the mean of those samples. Update runs the glide first, then the spring back, then
 * reads the wheel and keys. Drags, glides and the spring back share one clamp method, which holds
 * them to MinValue and MaxValue.
 */
#include "ui/toolkit/scrolling/UIScroller.h"

#include "core/Utils.h"
#include "engine/scene/Screen.h"

#include <numeric>

namespace Vesk {

namespace {

constexpr float AcceptableDifference = 0.4f;
constexpr float ActiveResistanceValue = 2;
constexpr float SlowBounceBackValue = 1.1f;
constexpr float DragHappeningSpeed = 24;
constexpr float AdjustedRangeUnit = 120;
constexpr float KeySpeed = 100;
// A glide faster than this passes part of its speed on to the next one in its direction.
constexpr float CarriedSpeedThreshold = 10;
constexpr float CarriedSpeedDivisor = 1.25f;

// The curve has fallen to 0 well before its pole, but one slow frame could step over that stretch.
float ShortGlide(float time) {
    // The glide starts at about full speed and falls to 0 after roughly 0.225 seconds.
    constexpr float pole = 0.3f;
    return time >= pole ? 0 : 1.34f + 1 / (10 * (time - pole));
}

} // namespace

float& UIScroller::Position() const {
    Vec2& position = Content().AnchoredPosition;
    return VerticalScrolling ? position.Y : position.X;
}

// Measured in the viewport's space, not the content's, whose own movement would feed back into the
// reading.
float UIScroller::FingerAt(Vec2 screen) const {
    return Along(TargetContainerRectTransform->ToLocal(Screen::ToWorld(screen)));
}

float UIScroller::MeanSpeed() const {
    return std::accumulate(_SpeedSamples.begin(), _SpeedSamples.end(), 0.0f) / float(_SpeedSamples.size());
}

void UIScroller::RefreshMaxMinValues() {
    const Engine::Node& view = *TargetContainerRectTransform;
    if (AnchoredTop) {
        MinValue = 0;
        // Content of 1000 in a viewport of 600 gives a range of 0 to 400; shorter content gives 0
        // and cannot scroll.
        MaxValue = std::max(0.0f, Content().Size().Y * Content().Scale.Y - view.Size().Y * view.Scale.Y);
        return;
    }
    const float divisor = AdjustMinMax ? (view.Parent()->Size().X - view.Size().X) / AdjustedRangeUnit : 2;
    // Centred content of 1000 in a viewport of 600, with a divisor of 2, gives (1000 - 300) / 2 =
    // 350, so -350 to 350. A viewport as wide as its parent makes the adjusted divisor 0, which
    // gives no range.
    MaxValue = divisor == 0 ? 0 : std::abs((Along(Content().Size()) - Along(view.Size()) / divisor) / divisor);
    MinValue = -MaxValue;
}

void UIScroller::ResetPosition() {
    ResetMovement();
    Content().AnchoredPosition = {};
    // Uses MinValue as last worked out, so refresh the range first if sizes have changed.
    Position() = MinValue;
}

void UIScroller::ResetMovement() {
    _Drag.reset();
    _dragResistanceActive = false;
    _SpeedSamples = {};
    _NextSample = 0;
    _kineticMovement = KineticMovementState::Off;
    _kineticInitialVelocity = _kineticCurrentVelocity = _kineticCumulativeDeltaTime = 0;
    _kineticDampenerByTime = nullptr;
}

void UIScroller::AddToReader() {
    TouchElement::AddToReader();
    // Makes Update check the position and bring back content that lies out of range.
    _dragResistanceActive = true;
}

void UIScroller::RemoveFromReader() {
    TouchElement::RemoveFromReader();
    ResetMovement();
}

bool UIScroller::MovementMinMaxClamp(ClampType type) {
    float excess = Position() - MaxValue;
    if (excess <= AcceptableDifference) {
        excess = Position() - MinValue;
        if (excess >= AcceptableDifference) return false;
    }
    const float resistance = type == ClampType::ActiveResistance ? ActiveResistanceValue : SlowBounceBackValue;
    // An excess of 100 shrinks to 50 under a drag, to about 91 in one frame of springing back, and
    // to 0 when clamped at once.
    Position() -= type == ClampType::ClampImmediately ? excess : excess - excess / resistance;
    return true;
}

void UIScroller::OnPointerDown(Vec2 position, PointerButton) {
    // Stops a running glide under the finger. It also clears _Drag, so it has to come before the
    // new drag is made.
    ResetMovement();
    _Drag = Drag{.ContentStart = Position(), .FingerStart = FingerAt(position)};
    RefreshMaxMinValues();
    OnDragStartCallbacks.Invoke();
}

void UIScroller::OnDrag(Vec2 position) {
    if (!_Drag) return;
    const float finger = FingerAt(position);
    // Counted from the start of the drag, so that resistance is not applied again to a position
    // already held back.
    const float wanted = _Drag->ContentStart + (finger - _Drag->FingerStart);
    const float before = std::exchange(Position(), wanted);

    if (DragResistanceBehaviour) {
        _dragResistanceActive = MovementMinMaxClamp(ClampType::ActiveResistance);
    } else if (MovementMinMaxClamp(ClampType::ClampImmediately)) {
        // From here a finger that turns back moves the content at once.
        _Drag->FingerStart = finger;
        _Drag->ContentStart = Position();
    }

    _SpeedSamples[_NextSample] = Time::Delta() > 0 ? (wanted - before) / Time::Delta() : 0;
    _NextSample = (_NextSample + 1) % _SpeedSamples.size();
    // The speed is tested first, so a slow start does not use up the one announcement.
    if (std::abs(MeanSpeed()) > DragHappeningSpeed && !std::exchange(_Drag->HasBeenAnnounced, true)) {
        OnDragHappeningCallbacks.Invoke();
    }
}

void UIScroller::OnEndDrag(Vec2) {
    // A release past an end starts no glide and leaves the spring back to Update.
    if (_Drag && !_dragResistanceActive) _kineticMovement = KineticMovementState::Starting;
    _Drag.reset();
}

void UIScroller::Update() {
    KineticMovementHandler();
    if (_dragResistanceActive && _kineticMovement == KineticMovementState::Off && !_Drag) {
        _dragResistanceActive = MovementMinMaxClamp(ClampType::SlowBounceBack);
    }
    if (_IsHovered && !_Drag && !Utils::IsMobile()) ReadWheelAndKeys();
}

// The share of its first speed that a glide has left, by its age. The faster a release, the longer it glides.
std::function<float(float)> UIScroller::CreateKineticFunction() const {
    if (_kineticMovement == KineticMovementState::StartingButMouseWheel) return ShortGlide;
    const float reach = 5 * Along(TargetContainerRectTransform->Size());
    // In a viewport of 600, a release at 1000 gives a braking of 1.875 and glides for about 1.04
    // seconds; at 3000 it is 1.25 and about 1.6 seconds.
    const float braking = 2.5f * reach / (reach + std::max(std::abs(_kineticInitialVelocity), 1.0f));
    return [braking](float time) { return 1.45f - std::sqrt(braking * (time + 0.08f)); };
}

void UIScroller::KineticMovementHandler() {
    if (_kineticMovement == KineticMovementState::Off) return;
    if (_kineticMovement != KineticMovementState::On) {
        // CreateKineticFunction reads both this speed and the starting state, so the state turns
        // On last.
        _kineticInitialVelocity = MeanSpeed();
        _kineticDampenerByTime = CreateKineticFunction();
        _kineticMovement = KineticMovementState::On;
    }
    _kineticCumulativeDeltaTime += Time::Delta();
    const float share = _kineticDampenerByTime(_kineticCumulativeDeltaTime);
    if (share <= 0) return ResetMovement();

    _kineticCurrentVelocity = share * _kineticInitialVelocity;
    Position() += _kineticCurrentVelocity * Time::Delta();
    if (MovementMinMaxClamp(ClampType::ClampImmediately)) ResetMovement();
}

void UIScroller::ReadWheelAndKeys() {
    if (Input::Wheel() != 0) StartShortGlide(-Input::Wheel() * MouseWheelSpeed);
    const int axis = Input::IsDown(KeyCode::UpArrow) - Input::IsDown(KeyCode::DownArrow);
    if (axis != 0) StartShortGlide(-KeySpeed * float(axis));
}

void UIScroller::StartShortGlide(float speed) {
    RefreshMaxMinValues();
    // Read before ResetMovement sets it to 0.
    const float current = _kineticCurrentVelocity;
    // At 60 frames a second a held key restarts its glide each frame, and the starting speed
    // climbs from 100 towards about 475.
    if (std::abs(current) >= CarriedSpeedThreshold && current * speed > 0) speed += current / CarriedSpeedDivisor;
    ResetMovement();
    // With all samples alike, their mean is exactly this speed.
    _SpeedSamples.fill(speed);
    _kineticMovement = KineticMovementState::StartingButMouseWheel;
}

} // namespace Vesk
