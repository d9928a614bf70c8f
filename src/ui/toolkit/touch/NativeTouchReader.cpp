/*
 * Turns the single finger, or else the mouse, into one step per frame: a position and a phase.
 * UpdateTouches picks an active and a passive target while nothing is pressed, keeps them for the
 * length of a press, and has Dispatch translate the phase into calls on both. Leaving is reported
 * by SetTargets when a target changes, entering by Dispatch on a later or the same step. The press
 * state changes only after the targets have been called.
 */
#include "ui/toolkit/touch/NativeTouchReader.h"

#include "core/Utils.h"
#include "engine/scene/Screen.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

namespace {

// The frontmost of the elements offered so far.
struct Frontmost {
    Ref<INativeTouch> Element;
    int Layer = 0;
    float Depth = 0;

    void Offer(const Ref<INativeTouch>& element) {
        const int layer = element->GetMainCanvasChildIndex();
        const float depth = TouchDepth(element->GetRect());
        // Layer counts before depth: layer 2 at depth 0 beats layer 1 at depth 1000. The strict
        // comparison lets the first registered win a tie, and the test for no element lets in a
        // first one of negative depth.
        if (!Element || std::tie(layer, depth) > std::tie(Layer, Depth)) *this = {element, layer, depth};
    }
};

// Most elements lie in panels that have been parked from the start, which is far quicker to tell than where they are.
bool Covers(Node& area, Vec2 world) { return !IsInHiddenPanel(area) && area.ContainsWorldPoint(world); }

bool EndsPress(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

} // namespace

float TouchDepth(const Node& node) { return node.Z + (node.Parent() ? TouchDepth(*node.Parent()) : 0); }

void NativeTouchReader::Update() {
    if (const auto touches = Input::Touches(); touches.size() == 1) {
        NativeTouchPosition = touches.front().Position;
        UpdateTouches(touches.front().Phase);
    } else if (Input::HasMouse() || _IsDown) {
        // Also taken without a mouse while a press is open, so that a press whose touch is gone
        // can still end.
        ReadMouse();
    } else if (!Utils::IsMobile()) {
        // The mouse has left. A lifted finger keeps its target, so that a tooltip that it opened stays to be read.
        SetTargets({});
    }
}

// The mouse is a finger that can also move without pressing. One button is followed at a time.
void NativeTouchReader::ReadMouse() {
    NativeTouchPosition = Input::PointerPosition();
    if (_IsDown) {
        if (Input::IsDown(_CurrentButton)) return UpdateTouches(TouchPhase::Moved);
        // A button that is up with no release seen this frame cancels the press; the targets get
        // OnEndDrag either way.
        return UpdateTouches(Input::WasReleased(_CurrentButton) ? TouchPhase::Ended : TouchPhase::Canceled);
    }
    for (const auto button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
        if (!Input::WasPressed(button)) continue;
        _CurrentButton = button;
        return UpdateTouches(TouchPhase::Began);
    }
    UpdateTouches(TouchPhase::Moved);
}

void NativeTouchReader::UpdateTouches(TouchPhase touchPhase) {
    // Taken before anything else, since Dispatch tells the start, course and end of a press by how
    // things stood before this step.
    const bool wasDown = _IsDown;
    // Also when a target throws, so that no press is left hanging.
    const OnExit notePress([&] {
        if (touchPhase == TouchPhase::Began) _IsDown = true;
        // Set as a step ends, so it holds through the whole of the next one, in which the elements
        // under the pointer are entered.
        _HasJustLetGo = EndsPress(touchPhase);
        if (!_HasJustLetGo) return;
        _IsDown = false;
        // Without this, hovering after a right or middle press would still be judged by that
        // button and might not get past TargetsTakeButton.
        _CurrentButton = PointerButton::Left;
    });

    // During a press the targets stay, so a drag goes on reaching the element it began on after
    // the pointer has left it.
    if (!wasDown && touchPhase != TouchPhase::Canceled)
        SetTargets(TargetsAt(NativeTouchPosition, touchPhase == TouchPhase::Began));
    if (!TargetsTakeButton()) return;
    if (_CurrentTouch) Dispatch(*_CurrentTouch, touchPhase, wasDown);
    if (_CurrentPassiveTouch) Dispatch(*_CurrentPassiveTouch, touchPhase, wasDown);
}

bool NativeTouchReader::Reaches(const INativeTouch& element, Vec2 position) const {
    const Targets targets = TargetsAt(position, true);
    return targets.Active.Get() == &element || targets.Passive.Get() == &element;
}

bool NativeTouchReader::IsPointingAt(const INativeTouch& element) const {
    if (element.GetTouchStatus() == TouchStatus::Inactive) return false;
    return _CurrentTouch.Get() == &element || _CurrentPassiveTouch.Get() == &element;
}

NativeTouchReader::Targets NativeTouchReader::TargetsAt(Vec2 position, bool isPress) const {
    const Vec2 point = Screen::ToWorld(position);
    Frontmost active;
    Frontmost passive;
    for (const auto& element : NativeTouches) {
        if (!element) continue;
        const TouchStatus status = element->GetTouchStatus();
        // The status is asked before the area, which costs more to test. For a press, hover-only
        // elements drop out and what lies under them can win.
        if (status == TouchStatus::Inactive || (isPress && status == TouchStatus::ReceiveHover)) continue;
        if (!Covers(element->GetRect(), point)) continue;
        (status == TouchStatus::PassivelyReceiveInput ? passive : active).Offer(element);
    }
    if (active.Element && (active.Depth > passive.Depth || active.Layer > passive.Layer)) passive = {};
    return {active.Element, passive.Element};
}

void NativeTouchReader::SetTargets(Targets targets) {
    // Both new targets are in place before any exit call, so an element that asks IsPointingAt
    // from its handler gets the new answer.
    const auto active = std::exchange(_CurrentTouch, targets.Active);
    const auto passive = std::exchange(_CurrentPassiveTouch, targets.Passive);
    if (active && active != targets.Active) active->OnPointerExit(NativeTouchPosition);
    if (passive && passive != targets.Passive) passive->OnPointerExit(NativeTouchPosition);
}

bool NativeTouchReader::TargetsTakeButton() const {
    // Middle presses are followed to their end but reach no target. A right press needs the
    // consent of both targets; a missing one does not object.
    if (_CurrentButton != PointerButton::Right) return _CurrentButton == PointerButton::Left;
    const auto allows = [](const Ref<INativeTouch>& target) { return !target || target->GetIsRightClickAllowed(); };
    return allows(_CurrentTouch) && allows(_CurrentPassiveTouch);
}

void NativeTouchReader::Dispatch(INativeTouch& target, TouchPhase phase, bool wasDown) const {
    if (phase == TouchPhase::Began) {
        if (!wasDown) target.OnPointerDown(NativeTouchPosition, _CurrentButton);
    } else if (EndsPress(phase)) {
        if (wasDown) target.OnEndDrag(NativeTouchPosition);
    } else if (wasDown) {
        target.OnDrag(NativeTouchPosition);
    } else if (!target.GetIsHovered()) {
        // Asked of the element itself on each step without a press, so it is entered once and not
        // every frame.
        target.OnPointerEnter(NativeTouchPosition);
    }
}

} // namespace Vesk
