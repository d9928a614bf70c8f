/*
 * Translates SDL's mouse, wheel, key, text and window events into Input reports and queues them in
 * the order they arrive. Keys and buttons without an engine counterpart are dropped. Nothing is
 * remembered between calls, so the caller passes the window size along with each event.
 */
#include "engine/host/WindowInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // Works by distance from the start of a run: SDLK_c lies 2 after SDLK_a, which gives
    // KeyCode::C. Letters, digits and function keys must therefore stay consecutive in KeyCode.
    const auto inRun = [key](SDL_Keycode first, KeyCode ours) { return KeyCode(int(ours) + key - first); };
    if (key >= SDLK_a && key <= SDLK_z) return inRun(SDLK_a, KeyCode::A);
    if (key >= SDLK_0 && key <= SDLK_9) return inRun(SDLK_0, KeyCode::Digit0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return inRun(SDLK_F1, KeyCode::F1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        // The left and right modifiers share one code, so the game cannot tell them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCode::Control;
        case SDLK_LALT:
        case SDLK_RALT: return KeyCode::Alt;
        default: return {};
    }
}

std::optional<PointerButton> ButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return {};
    }
}

void QueueMove(int x, int y, Vec2 windowSize) {
    // SDL counts points from the top, the engine pixels from the bottom. In a window of 800 by 600
    // points with 1600 by 1200 pixels, (200, 150) becomes the fractions 0.25 and 0.75, and so
    // (400, 900). Neither side of windowSize may be zero.
    Input::Queue(Input::PointerMoved{Screen::PixelSize() * Vec2{float(x) / windowSize.X, 1 - float(y) / windowSize.Y}});
}

void QueueWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_LEAVE) Input::Queue(Input::PointerLeft{});
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Queue(Input::FocusChanged{true});
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) Input::Queue(Input::FocusChanged{false});
}

} // namespace

void QueueWindowEvent(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return QueueMove(event.motion.x, event.motion.y, windowSize);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                // The position goes ahead of the button, so that the press lands where it was made
                // even if no motion event came before it.
                QueueMove(event.button.x, event.button.y, windowSize);
                Input::Queue(Input::ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_MOUSEWHEEL: return Input::Queue(Input::WheelTurned{event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held. The repeats are passed on too, and
            // Input counts them as typed but not as pressed.
            if (const auto key = KeyOf(event.key.keysym.sym))
                Input::Queue(Input::KeyChanged{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_TEXTINPUT: return Input::Queue(Input::TextTyped{event.text.text});
        case SDL_WINDOWEVENT: return QueueWindowChange(event.window.event);
        default: return;
    }
}

} // namespace Engine
