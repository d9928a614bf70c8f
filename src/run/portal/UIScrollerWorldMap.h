// A ring of the portal that turns like a dial. It follows a drag, coasts on, and comes to rest with one of its targets
// at the top. Angles are degrees, counter-clockwise from there.
#pragma once

#include <array>
#include <vector>

#include "core/IHideableElement.h"
#include "core/enums/WorldEnums.h"
#include "engine/assets/Sprite.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class UIScrollerWorldMap : public TouchElement, public IHideableElement {
public:
    struct AlignmentTarget {
        // None leaves the choice to chance.
        AreaType Area = AreaType::None;
        // A child of the turning container, turned by the target's place on the ring.
        Ref<Engine::Node> RT;
        Ref<Engine::Image> Image;
        Sprite OpenSprite;
        Sprite LockedSprite;
    };

    // From left to right.
    std::vector<AlignmentTarget> PossibleAlignments;
    // Turns about the middle of the dial's own node.
    Wired<Engine::Node> TargetContainerToRotate;
    Wired<Engine::Node> GoingLeftArrow, GoingRightArrow, HoverGlow;
    // The dial never rests in the arc that runs counter-clockwise from the first end to the second. Both lie in
    // (-180, 180].
    float RotationLimitCWMin = 180;
    float RotationLimitCWMax = 180;
    // A press counts between these distances from the middle.
    float MinPointerDownRadius = 0;
    float MaxPointerDownRadius = 0;
    bool InputEnabled = false;

    // When a target becomes current, and when a press begins.
    Event<> OnAreaChangedCallbacks;

    AreaType GetCurrentAreaAlignment() const;
    bool IsSnapped() const { return _isSnapped; }
    void TargetLeft() { StepTarget(-1); }
    void TargetRight() { StepTarget(1); }

    void OnPointerDown(Vec2 position, PointerButton button) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void RemoveFromReader() override;
    void OnShown() override;

protected:
    void Update() override;

private:
    struct Drag {
        float StartRotation = 0;
        float StartAngle = 0;
    };

    float& Rotation() const { return TargetContainerToRotate->Rotation; }
    float AngleOf(const AlignmentTarget& target) const;
    Vec2 FromMiddle(Vec2 screen) const;
    bool IsOnRing(Vec2 screen) const;

    bool ChangeTargetTo(int index);
    void AcquireTarget();
    void StepTarget(int direction);
    void SwingToTarget();
    bool ClampRotation();
    void ResetMovement(bool acquireTarget);
    void Coast(float seconds);

    std::optional<int> _currentAlignmentTarget;
    std::optional<Drag> _drag;
    std::array<float, 4> _speedSamples{};
    std::size_t _nextSample = 0;
    float _currentVelocity = 0;
    bool _isSnapped = false;
    bool _accelerateFast = false;
};

} // namespace Vesk
