/*
 * Gives controls their shared press, hover, sound and tooltip handling. A derived class sets _Down
 * when a press begins and calls Release when it ends, and both rely on Covers to tell whether the
 * pointer is on the active node.
 */
#include "ui/toolkit/controls/Control.h"

#include "app/audio/AudioManager.h"
#include "core/settings/AudioSettings.h"

namespace Vesk {

void Control::OnPointerEnter(Vec2 position) {
    TouchElement::OnPointerEnter(position);
    ShowTooltip(true);
}

void Control::OnPointerExit(Vec2 position) {
    TouchElement::OnPointerExit(position);
    ShowTooltip(false);
}

// A panel that is shown again starts with nothing pressed or hovered.
void Control::RemoveFromReader() {
    TouchElement::RemoveFromReader();
    _Down = _IsHovered = false;
    ShowTooltip(false);
}

bool Control::Covers(Vec2 position) const { return IsActiveInHierarchy() && Node().ContainsScreenPoint(position); }

// The exchange stands first so that the press ends even when the later tests fail. A second call
// for the same press returns false.
bool Control::Release(Vec2 position) { return std::exchange(_Down, false) && Covers(position) && !Input::LostFocus(); }

void Control::PlaySound() const {
    if (!Silent && AudioManager::Instance()) PlayUISound(Sound(), ClipVolume);
}

AudioClip Control::Sound() const { return Clip ? Clip : AudioSettings::Instance()->DefaultUIClick; }

void Control::ShowTooltip(bool shown) const {
    if (HoverTooltip) HoverTooltip->SetActive(shown);
}

} // namespace Vesk
