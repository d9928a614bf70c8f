/*
 * Turns the pointer's horizontal place into a value, and the value into a fill and a handle
 * position. Pointer events go through SetValueFromNativeTouch to SetValue, which reports only real
 * changes, and each new value is rounded, clamped and drawn by SetValueWithoutNotify.
 */
#include "ui/toolkit/controls/NativeTouchSliderr.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace Vesk {

namespace {
constexpr float FillMargin = 5;
constexpr float HandleToHeight = 1.5f;
} // namespace

void NativeTouchSliderr::Start() {
    Control::Start();
    const Vec2 size = Node().Size();
    Self(FillImage).Anchor(Center).Size(size.X - FillMargin, size.Y);
    Self(Handle).Anchor(Left).Pivot(Center).Size(size.Y * HandleToHeight);
    Refresh();
}

void NativeTouchSliderr::SetValue(float value) {
    const float before = _Value;
    SetValueWithoutNotify(value);
    if (_Value != before) OnValueChanged.Invoke(_Value);
}

void NativeTouchSliderr::SetValueWithoutNotify(float value) {
    // Clamping comes last, so rounding cannot carry the value past a fractional limit: with a
    // maximum of 2.5, 2.6 becomes 3 and then 2.5.
    _Value = std::clamp(WholeNumbers ? float(RoundToInt(value)) : value, MinValue, MaxValue);
    Refresh();
}

void NativeTouchSliderr::OnPointerDown(Vec2 position, PointerButton) {
    if (!Interactable || !Covers(position)) return;
    _Down = true;
    SetValueFromNativeTouch(position);
    PlaySound();
    // Taken after the jump to the pointer, so the release sounds again only if dragging changed
    // the value.
    _PointerDownValue = _Value;
}

void NativeTouchSliderr::OnDrag(Vec2 position) {
    if (_Down) SetValueFromNativeTouch(position);
}

void NativeTouchSliderr::OnEndDrag(Vec2 position) {
    if (!std::exchange(_Down, false)) return;
    SetValueFromNativeTouch(position);
    if (_Value != _PointerDownValue) PlaySound();
}

void NativeTouchSliderr::SetValueFromNativeTouch(Vec2 position) {
    const float left = Screen::FromWorld(Node().WorldPoint(BottomLeft)).X;
    const float right = Screen::FromWorld(Node().WorldPoint(TopRight)).X;
    // With edges at 100 and 300 and a range of 0 to 10, a pointer at 160 is 0.3 of the way, which
    // gives 3.
    SetValue(Lerp(MinValue, MaxValue, InverseLerp(left, right, position.X)));
}

void NativeTouchSliderr::Refresh() {
    FillImage->FillAmount = InverseLerp(MinValue, MaxValue, _Value);
    Handle->AnchoredPosition.X = Node().Size().X * FillImage->FillAmount;
}

} // namespace Vesk
