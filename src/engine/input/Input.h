// The pointer, touches and keys as they stand in this frame. Positions are screen pixels from the bottom left corner.
//
// The host queues what happens, and each frame takes only as much as it can show: a press and its release never share
// a frame, however quick they were. On a phone the left mouse button is a finger, and there is no mouse.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace Engine {

enum class PointerButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// clang-format off
enum class KeyCode {
    Escape, Enter, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow, Shift, Control, Alt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

struct Touch {
    Vec2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

namespace Input {

// Of the mouse, or on a phone of the latest touch.
Vec2 PointerPosition();
// False on a phone, before the mouse has first moved, and while it is outside the window with no button down.
bool HasMouse();
bool IsDown(PointerButton button);
bool WasPressed(PointerButton button);
bool WasReleased(PointerButton button);
// Notches turned in this frame; away from the player is positive.
float Wheel();

// The finger on the screen, if there is one. Never more than one is reported.
std::span<const Touch> Touches();

bool IsDown(KeyCode key);
bool WasPressed(KeyCode key);
// Pressed, or repeating because it is held.
bool WasTyped(KeyCode key);
// The UTF-8 text typed in this frame.
const std::string& TypedText();

// In this frame the window lost the focus: buttons and keys are up without a release, and a touch is cancelled.
bool LostFocus();

// What hosts feed in.
struct PointerMoved {
    Vec2 Position;
};
struct PointerLeft {};
struct ButtonChanged {
    PointerButton Button;
    bool Down;
};
struct WheelTurned {
    float Notches;
};
struct KeyChanged {
    KeyCode Key;
    bool Down;
};
struct TextTyped {
    std::string Text;
};
struct FocusChanged {
    bool Focused;
};
using Report = std::variant<PointerMoved, PointerLeft, ButtonChanged, WheelTurned, KeyChanged, TextTyped, FocusChanged>;

void Queue(Report report);
bool HasQueued();
// Takes this frame's share of the queue.
void BeginFrame(bool mouseIsFinger);

} // namespace Input
} // namespace Engine
