// The game's button. A click is a press and a release on it, close together.
#pragma once

#include "engine/assets/Sprite.h"
#include "ui/toolkit/controls/Control.h"

namespace Vesk {

class NativeTouchButton : public Control {
public:
    explicit NativeTouchButton(Action onClick = {});

    Event<> OnClick;
    // Needs AllowRightClick.
    Event<> OnRightClick;
    Event<> OnHoverEnterEvent;
    Event<> OnHoverExitEvent;
    // The longest press, in seconds, that still clicks a passive button.
    float PassiveInputMaxDuration = 0.5f;
    // The words and the picture on it, where the theme gave it any.
    Ref<Text> Label;
    Ref<Image> Picture;

    // Makes the image show another picture while the button is not interactable.
    void SetDisabledSprite(Ref<Image> image, Sprite disabledSprite);
    // A phone cannot hover, so there a tap may show and hide the tooltip.
    void HandleToggleTooltip();

    void OnPointerDown(Vec2 position, PointerButton currentButton) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;

protected:
    void Update() override;

private:
    void Click();

    Ref<Image> _Image;
    Sprite _DefaultSprite;
    Sprite _DisabledSprite;
    Vec2 _InitialPosition;
    float _PassiveInputTimer = 0;
    PointerButton _CurrentButton = PointerButton::Left;
};

} // namespace Vesk
