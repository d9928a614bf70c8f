/*
 * Turns a ring by hand or by its own motion until an allowed target stands at the top. A press
 * starts a drag, the drag sets the rotation and samples its speed, and the release turns the
 * samples into a velocity. From then on Update calls Coast in each frame that takes time, until
 * the dial snaps to its target and rests. The current target is set in ChangeTargetTo alone, which
 * also refuses areas that are not allowed and tells the listeners.
 */
#include "run/portal/UIScrollerWorldMap.h"

#include <numeric>

#include "app/audio/AudioManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "run/portal/PortalAreas.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

// Degrees a second.
constexpr float PreferredRotationSpeed = 35;
// From rest, the dial reaches its preferred speed in a third of a second.
constexpr float Acceleration = 3 * PreferredRotationSpeed;
// A flick's speed is divided by this in every frame.
constexpr float Braking = 1.08f;
constexpr float SnapAngle = 0.3f;
constexpr float ClickVolume = 0.8f;
// Angles are at most 180 either way, so the first target of a search is always tried.
constexpr float FartherThanAnyTarget = 1000;

// Into (-180, 180].
float Signed(float degrees) {
    // The remainder lies between -180 and 180, both included: 190 becomes -170. The next line
    // folds the two names of the bottom into one.
    const float angle = std::remainder(degrees, 360.0f);
    return angle == -180 ? 180 : angle;
}

} // namespace

AreaType UIScrollerWorldMap::GetCurrentAreaAlignment() const {
    // Throws if no target has been found yet, so callers check first or ask from the change event.
    return PossibleAlignments.at(_currentAlignmentTarget.value()).Area;
}

float UIScrollerWorldMap::AngleOf(const AlignmentTarget& target) const {
    return Signed(Rotation() + target.RT->Rotation);
}

// Measured in the dial's own node, which does not turn with the ring. In the turning container, a
// drag would shift its own measure.
Vec2 UIScrollerWorldMap::FromMiddle(Vec2 screen) const { return Node().ToLocal(Screen::ToWorld(screen)); }

bool UIScrollerWorldMap::IsOnRing(Vec2 screen) const {
    const float distance = FromMiddle(screen).Length();
    return distance >= MinPointerDownRadius && distance <= MaxPointerDownRadius;
}

// ---- Targets

// An adventure may have begun since the dial was last seen. If it leaves only the depth's second area, the dial swings
// to that.
void UIScrollerWorldMap::OnShown() {
    for (const AlignmentTarget& target : PossibleAlignments) {
        target.Image->Sprite = IsAreaAllowed(target.Area) ? target.OpenSprite : target.LockedSprite;
    }
    // A target that is still allowed is kept, so showing the dial again does not move it.
    if (!_currentAlignmentTarget || !IsAreaAllowed(GetCurrentAreaAlignment())) AcquireTarget();

    for (int i = 0; i < std::ssize(PossibleAlignments); ++i) {
        const AreaType area = PossibleAlignments[i].Area;
        // The search above can miss this area. With the first area locked at the top, its distance
        // of 0 still counts as nearest, and the second, 21 degrees off, is never tried.
        const bool isOnlyWay = (area == AreaType::BatteredRamparts && !IsAreaAllowed(AreaType::MushroomForest)) ||
                               (area == AreaType::CrystalValley && !IsAreaAllowed(AreaType::MonsterPrairie));
        if (isOnlyWay && ChangeTargetTo(i)) SwingToTarget();
    }
}

bool UIScrollerWorldMap::ChangeTargetTo(int index) {
    const int count = int(PossibleAlignments.size());
    // Refuses before anything is changed, so the old target and arrows stay as they were.
    if (index < 0 || index >= count || !IsAreaAllowed(PossibleAlignments[index].Area)) return false;

    // Set before the listeners run, so that they can ask for the new area. They are told even when
    // the index is the same as before.
    _currentAlignmentTarget = index;
    GoingLeftArrow->SetActive(index > 0);
    GoingRightArrow->SetActive(index < count - 1);
    OnAreaChangedCallbacks.Invoke();
    return true;
}

// Goes round the ring in order and tries each target that is nearer the top than all before it. One that is refused
// still counts as the nearest so far, so the dial may settle on an earlier target than a nearer one further on.
void UIScrollerWorldMap::AcquireTarget() {
    float nearest = FartherThanAnyTarget;
    for (int i = 0; i < std::ssize(PossibleAlignments); ++i) {
        const float distance = std::abs(AngleOf(PossibleAlignments[i]));
        if (distance >= nearest) continue;
        ChangeTargetTo(i);
        nearest = distance;
    }
}

// Steps over one target that is not allowed. A dial at rest first lets go of its target and finds it again; one that
// is still turning keeps its speed.
void UIScrollerWorldMap::StepTarget(int direction) {
    if (!_currentAlignmentTarget) return;
    const int from = *_currentAlignmentTarget;
    const int count = int(PossibleAlignments.size());
    if (from + direction < 0 || from + direction >= count) return;

    // The search in here may change the current target, which is why `from` was read first.
    if (_isSnapped) ResetMovement(true);
    // If both are refused or off the end of the list, the target stays.
    if (!ChangeTargetTo(from + direction)) ChangeTargetTo(from + 2 * direction);
    _isSnapped = false;
    _accelerateFast = true;
}

// Does not search again, since that could replace the target just chosen with a nearer one.
void UIScrollerWorldMap::SwingToTarget() {
    ResetMovement(false);
    _accelerateFast = true;
}

// ---- Movement

bool UIScrollerWorldMap::ClampRotation() {
    Rotation() = Signed(Rotation());
    const float rotation = Rotation();
    const float from = RotationLimitCWMin, to = RotationLimitCWMax;
    // If the first end is greater, the arc passes through 180: with 29.4 and -29.4, a rotation of
    // 35 is forbidden and goes back to 29.4. Equal ends forbid nothing.
    const bool isForbidden = from <= to ? from < rotation && rotation < to : rotation > from || rotation < to;
    if (!isForbidden) return false;
    Rotation() = std::abs(Signed(rotation - from)) < std::abs(Signed(rotation - to)) ? from : to;
    return true;
}

// Stops the motion but leaves the rotation alone. Without a search, the target stays too.
void UIScrollerWorldMap::ResetMovement(bool acquireTarget) {
    _drag.reset();
    _speedSamples = {};
    _nextSample = 0;
    _currentVelocity = 0;
    _isSnapped = _accelerateFast = false;
    if (acquireTarget) AcquireTarget();
}

void UIScrollerWorldMap::Update() {
    // Coast divides by the time passed, so a frame that takes none is left out.
    if (!_drag && !_isSnapped && Time::Delta() > 0) Coast(Time::Delta());
    HoverGlow->SetActive(InputEnabled && _IsHovered && IsOnRing(NativeTouchReader::Instance()->NativeTouchPosition));
}

void UIScrollerWorldMap::Coast(float seconds) {
    const float speed = std::abs(_currentVelocity);
    // A fast dial keeps looking for the target it is passing. The margin of 1 keeps a dial at its
    // preferred speed from searching, which could undo a step.
    if (speed > PreferredRotationSpeed + 1 || !_currentAlignmentTarget) AcquireTarget();
    if (!_currentAlignmentTarget) return;

    // The turn that would bring the target to the top, positive for counter-clockwise.
    const float wayLeft = -AngleOf(PossibleAlignments[*_currentAlignmentTarget]);
    if (speed < PreferredRotationSpeed && std::abs(wayLeft) < SnapAngle) {
        Rotation() += wayLeft;
        _isSnapped = true;
        return;
    }

    const float direction = wayLeft > 0 ? 1 : -1;
    if (speed > PreferredRotationSpeed) {
        _currentVelocity /= Braking;
    } else if (_accelerateFast) {
        _currentVelocity = direction * PreferredRotationSpeed;
    } else {
        // Negative while the dial still moves away from its target, so it first slows down and
        // then turns back.
        const float accelerated = direction * _currentVelocity + Acceleration * seconds;
        // The middle term prevents an overshoot: with 0.4 degrees left and a frame of 1/60 s it
        // allows 24 degrees a second, which lands exactly on the target.
        _currentVelocity = direction * std::min({accelerated, std::abs(wayLeft) / seconds, PreferredRotationSpeed});
    }
    _accelerateFast = false;

    Rotation() += _currentVelocity * seconds;
    if (ClampRotation()) _currentVelocity /= 2;
}

// ---- Input

void UIScrollerWorldMap::OnPointerDown(Vec2 position, PointerButton) {
    if (!InputEnabled || SaveLoad::Data().RushMode || !IsOnRing(position)) return;
    ResetMovement(true);
    // Must follow the reset, which clears the drag.
    _drag = Drag{.StartRotation = Rotation(), .StartAngle = FromMiddle(position).Angle()};
    PlayUISound(AudioSettings::Instance()->DefaultUIClick, ClickVolume);
}

void UIScrollerWorldMap::OnDrag(Vec2 position) {
    if (!_drag || SaveLoad::Data().RushMode || Time::Delta() <= 0) return;
    const float before = Rotation();
    // Reckoned from the start of the drag and not from the last move, so the ring meets the finger
    // again after being held at a limit.
    Rotation() = _drag->StartRotation + FromMiddle(position).Angle() - _drag->StartAngle;
    ClampRotation();
    // The signed difference makes a move from 179 to -179 count as 2 degrees, not -358. The four
    // latest samples are kept.
    _speedSamples[_nextSample++ % _speedSamples.size()] = Signed(Rotation() - before) / Time::Delta();
}

void UIScrollerWorldMap::OnEndDrag(Vec2) {
    // Does nothing for a press that never became a drag, such as one off the ring.
    if (!std::exchange(_drag, std::nullopt)) return;
    AcquireTarget();
    // Samples that were never taken count as zero, so a drag with a single sample of 200 coasts at
    // 50.
    _currentVelocity = std::accumulate(_speedSamples.begin(), _speedSamples.end(), 0.0f) / float(_speedSamples.size());
}

void UIScrollerWorldMap::RemoveFromReader() {
    TouchElement::RemoveFromReader();
    // Drops a drag in progress, as its end may no longer be reported here, and keeps the target.
    ResetMovement(false);
}

} // namespace Vesk
