// What the touch reader needs of anything that can be hovered or pressed. Positions are screen pixels.
// To write such an element, derive from TouchElement.
#pragma once

#include "core/Prelude.h"
#include "engine/input/Input.h"

namespace Vesk {

enum class TouchStatus {
    ReceiveInput,
    // Shares the touch with an active element, unless that one lies in front of it.
    PassivelyReceiveInput,
    // Takes the pointer from what lies under it as an active element does, but lets a press through to that.
    ReceiveHover,
    Inactive,
};

class INativeTouch {
public:
    virtual ~INativeTouch() = default;

    // Every frame of a press, wherever the pointer has gone.
    virtual void OnDrag(Vec2 position) = 0;
    virtual void OnEndDrag(Vec2 position) = 0;
    virtual void OnPointerDown(Vec2 position, PointerButton currentButton) = 0;
    virtual void AddToReader() = 0;
    virtual void RemoveFromReader() = 0;
    virtual void OnPointerEnter(Vec2 position) = 0;
    virtual void OnPointerExit(Vec2 position) = 0;
    virtual int GetMainCanvasChildIndex() const = 0;
    virtual bool GetIsHovered() const = 0;
    virtual Engine::Node& GetRect() const = 0;
    virtual TouchStatus GetTouchStatus() const = 0;
    virtual bool GetIsRightClickAllowed() const = 0;
};

} // namespace Vesk
