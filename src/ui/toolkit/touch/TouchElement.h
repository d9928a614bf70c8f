// Base of the components that can be hovered or pressed. It is known to the reader while it is enabled and its panel
// is shown. Override the calls that matter; an override of a call that has a body here should call that too.
#pragma once

#include "ui/toolkit/touch/INativeTouch.h"

namespace Vesk {

class TouchElement : public Component, public INativeTouch {
public:
    // Shares its presses with the active element around it, such as a scroller.
    bool IsPassiveInput = false;
    // Stands in front of what lies under it for the pointer alone: a press goes on to that, as through a tooltip.
    bool LetsPressesThrough = false;
    bool AllowRightClick = false;

    void OnDrag(Vec2) override {}
    void OnEndDrag(Vec2) override {}
    void OnPointerDown(Vec2, PointerButton) override {}
    void OnPointerEnter(Vec2) override { _IsHovered = true; }
    void OnPointerExit(Vec2) override { _IsHovered = false; }
    // Also takes note of the layer, so call it again after moving the element to another.
    void AddToReader() override;
    void RemoveFromReader() override;
    int GetMainCanvasChildIndex() const override { return _MainCanvasIndex; }
    bool GetIsHovered() const override { return _IsHovered; }
    Engine::Node& GetRect() const override { return Node(); }
    TouchStatus GetTouchStatus() const override;
    bool GetIsRightClickAllowed() const override { return AllowRightClick; }

protected:
    void OnEnable() override { AddToReader(); }
    void OnDisable() override { RemoveFromReader(); }

    bool _IsHovered = false;

private:
    int _MainCanvasIndex = -1;
    bool _IsAdded = false;
};

} // namespace Vesk
