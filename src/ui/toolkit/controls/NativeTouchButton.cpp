/*
 * Turns a press and a nearby release into a left or right click. OnPointerDown records the button,
 * the place and the time allowance; OnDrag cancels the press once the pointer leaves; OnEndDrag
 * makes the last checks and calls Click. Update runs the allowance down and keeps the sprite in
 * step with Interactable.
 */
#include "ui/toolkit/controls/NativeTouchButton.h"

#include "core/Utils.h"
#include "engine/ui/Image.h"

namespace Vesk {

namespace {
// In pixels. A release this far from the press was a drag.
constexpr float ClickDistance = 25;
} // namespace

NativeTouchButton::NativeTouchButton(Action onClick) {
    if (onClick) OnClick.Add(std::move(onClick));
}

void NativeTouchButton::SetDisabledSprite(Ref<Image> image, Sprite disabledSprite) {
    _Image = image;
    // Whatever the image shows now becomes its enabled picture, so give it that picture first.
    // From then on Update overwrites the sprite each frame.
    _DefaultSprite = image->Sprite;
    _DisabledSprite = disabledSprite;
}

void NativeTouchButton::HandleToggleTooltip() {
    if (Utils::IsMobile() && HoverTooltip) ShowTooltip(!HoverTooltip->IsActive());
}

void NativeTouchButton::Update() {
    if (_PassiveInputTimer > 0) _PassiveInputTimer -= Time::Delta();
    if (_Image) _Image->Sprite = Interactable ? _DefaultSprite : _DisabledSprite;
}

void NativeTouchButton::OnPointerDown(Vec2 position, PointerButton currentButton) {
    if (!Covers(position)) return;
    _CurrentButton = currentButton;
    _Down = true;
    _InitialPosition = position;
    _PassiveInputTimer = PassiveInputMaxDuration;
}

void NativeTouchButton::OnDrag(Vec2 position) {
    if (!_Down || Covers(position)) return;
    // Sliding back on before letting go does not restore the press; it takes a new OnPointerDown.
    _Down = false;
    OnPointerExit(position);
}

void NativeTouchButton::OnEndDrag(Vec2 position) {
    // With an allowance of 0.5 seconds, a release after 0.4 leaves 0.1 and clicks; after 0.6 the
    // timer is below zero and it does not.
    const bool isInTime = !IsPassiveInput || _PassiveInputTimer >= 0;
    if (Release(position) && isInTime && Distance(position, _InitialPosition) < ClickDistance) Click();
}

void NativeTouchButton::Click() {
    if (_CurrentButton == PointerButton::Right) OnRightClick.Invoke();
    if (_CurrentButton == PointerButton::Left && Interactable) OnClick.Invoke();
    PlaySound();
}

void NativeTouchButton::OnPointerEnter(Vec2 position) {
    if (!Interactable) return;
    Control::OnPointerEnter(position);
    OnHoverEnterEvent.Invoke();
}

void NativeTouchButton::OnPointerExit(Vec2 position) {
    // A button disabled while hovered still gets its exit, or its tooltip would stay up.
    if (!Interactable && !_IsHovered) return;
    Control::OnPointerExit(position);
    OnHoverExitEvent.Invoke();
}

} // namespace Vesk
