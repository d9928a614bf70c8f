// What the button, the toggle, the slider and the text field share: a sound, a tooltip, and being usable or not.
#pragma once

#include "engine/assets/AudioClip.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class Control : public TouchElement {
public:
    bool Interactable = true;
    // None plays the default click.
    AudioClip Clip;
    float ClipVolume = 0.8f;
    bool Silent = false;
    // Active while the control is hovered.
    Ref<Engine::Node> HoverTooltip;
    // The part that moves under the pointer. The theme makes it; put the control's pictures into it.
    Ref<Engine::Node> Face;

    bool IsPressed() const { return _Down; }

    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;
    void RemoveFromReader() override;

protected:
    void Start() override { ShowTooltip(_IsHovered); }

    bool Covers(Vec2 position) const;
    // Ends the press. True if there was one, and it was let go on the control rather than cancelled.
    bool Release(Vec2 position);
    AudioClip Sound() const;
    void PlaySound() const;
    void ShowTooltip(bool shown) const;

    bool _Down = false;
};

} // namespace Vesk
