// Routes the finger or the mouse to the element under it. No press reaches the game in any other way.
//
// The element in the latest layer (UIMainCanvas) wins; within a layer the deepest, an element's depth being its own Z
// plus that of its parents; among equals the one that registered first. Drawing order plays no part.
#pragma once

#include "core/Singleton.h"
#include "ui/toolkit/touch/INativeTouch.h"

namespace Vesk {

// The node's Z plus that of its parents.
float TouchDepth(const Node& node);

class NativeTouchReader : public Singleton<NativeTouchReader> {
public:
    // In the order of registration.
    std::vector<Ref<INativeTouch>> NativeTouches;
    // In screen pixels.
    Vec2 NativeTouchPosition;

    // One step, at NativeTouchPosition.
    void UpdateTouches(TouchPhase touchPhase);
    bool IsDown() const { return _IsDown; }
    // True during the step after a press has ended: the pointer was carried to what it enters now, not pointed at it.
    bool HasJustLetGo() const { return _HasJustLetGo; }
    // Whether a press at that screen point would reach the element.
    bool Reaches(const INativeTouch& element, Vec2 position) const;
    // Whether the pointer is on the element now: the reader gave it the pointer last, and it can still take it. A press
    // that began outside stays where it began, and a lifted finger on what it tapped.
    bool IsPointingAt(const INativeTouch& element) const;

protected:
    void Update() override;

private:
    struct Targets {
        Ref<INativeTouch> Active;
        Ref<INativeTouch> Passive;
    };

    // A press passes through the elements that take only the pointer.
    Targets TargetsAt(Vec2 position, bool isPress) const;
    void SetTargets(Targets targets);
    bool TargetsTakeButton() const;
    void Dispatch(INativeTouch& target, TouchPhase phase, bool wasDown) const;
    void ReadMouse();

    bool _IsDown = false;
    bool _HasJustLetGo = false;
    Ref<INativeTouch> _CurrentTouch;
    Ref<INativeTouch> _CurrentPassiveTouch;
    PointerButton _CurrentButton = PointerButton::Left;
};

} // namespace Vesk
