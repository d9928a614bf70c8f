/*
 * Turns a queue of host reports into an input state that holds still for a frame. Queue only
 * appends; BeginFrame clears the last frame's marks, then offers reports from the front to
 * State::Take until one is refused. That report and all behind it wait, so order is kept across
 * kinds: a waiting key also holds back the pointer moves after it. The query functions only read
 * the shared state.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <optional>

#include "engine/base/Reset.h"

namespace Engine::Input {
namespace {

template <class Id, std::size_t Count>
struct Switches {
    std::bitset<Count> Down, Pressed, Released;

    void Set(Id id, bool down) {
        const auto index = std::size_t(id);
        // Only a real change leaves a mark, so a repeated "down" of a held key does not count as
        // pressed again.
        if (Down[index] != down) (down ? Pressed : Released).set(index);
        Down[index] = down;
    }
    bool AnyChanged() const { return Pressed.any() || Released.any(); }
    void BeginFrame() { Pressed = Released = {}; }
};

constexpr auto KeyCount = std::size_t(KeyCode::Count);

struct State {
    std::deque<Report> Queued;
    bool MouseIsFinger = false;

    Vec2 Pointer;
    bool PointerIsInside = false;
    Switches<PointerButton, 3> Buttons;
    float Wheel = 0;
    std::optional<Touch> Finger;

    Switches<KeyCode, KeyCount> Keys;
    std::bitset<KeyCount> TypedKeys;
    std::string TypedText;

    bool LostFocus = false;

    bool IsFinger(TouchPhase phase) const { return Finger && Finger->Phase == phase; }
    // Once this is true the pointer must stay where it acted, so later pointer reports wait. Of
    // move, down, move, up, the first frame takes move and down, the second move and up.
    bool PointerActed() const {
        return Buttons.AnyChanged() || IsFinger(TouchPhase::Began) || IsFinger(TouchPhase::Ended) || LostFocus;
    }

    // Each of these takes a report into the frame, or returns false when it has to wait for the next one.

    bool Take(const PointerMoved& report) {
        if (PointerActed()) return false;
        if (Finger && report.Position != Pointer) Finger = {report.Position, TouchPhase::Moved};
        Pointer = report.Position;
        PointerIsInside = true;
        return true;
    }

    bool Take(const PointerLeft&) {
        if (PointerActed()) return false;
        PointerIsInside = false;
        return true;
    }

    bool Take(const ButtonChanged& report) {
        if (PointerActed()) return false;
        if (!MouseIsFinger) {
            Buttons.Set(report.Button, report.Down);
        } else if (report.Button == PointerButton::Left && report.Down != Finger.has_value()) {
            // A press starts a touch only when there is none, and a release ends only one that
            // exists. The release that follows a cancelled touch is thus swallowed.
            Finger = {Pointer, report.Down ? TouchPhase::Began : TouchPhase::Ended};
        }
        return true;
    }

    bool Take(const WheelTurned& report) {
        if (!MouseIsFinger) Wheel += report.Notches;
        return true;
    }

    // One key to a frame, with the text that it types, keeps typing and editing in their order.
    bool Take(const KeyChanged& report) {
        // A release waits only for a key typed in this frame, so several releases can share one. A
        // press also waits for releases and for text.
        const bool mustWait =
            report.Down ? TypedKeys.any() || Keys.AnyChanged() || !TypedText.empty() : TypedKeys.any();
        if (mustWait) return false;
        Keys.Set(report.Key, report.Down);
        if (report.Down) TypedKeys.set(std::size_t(report.Key));
        return true;
    }

    bool Take(const TextTyped& report) {
        // Within one frame a reader could not tell whether to delete or to insert first, so text
        // after Backspace or Delete waits. It also waits for a click ahead of it.
        if (PointerActed() || TypedKeys[std::size_t(KeyCode::Backspace)] || TypedKeys[std::size_t(KeyCode::Delete)])
            return false;
        TypedText += report.Text;
        return true;
    }

    bool Take(const FocusChanged& report) {
        if (PointerActed()) return false;
        if (report.Focused) return true;
        LostFocus = true;
        // Cleared directly and not through Set, which would mark them as released and could look
        // like a click.
        Buttons.Down.reset();
        Keys.Down.reset();
        if (Finger) Finger->Phase = TouchPhase::Canceled;
        return true;
    }

    void ForgetLastFrame() {
        // An ended or cancelled touch has been visible for its one frame. It has to go before the
        // next line would turn it into a stationary one.
        if (IsFinger(TouchPhase::Ended) || IsFinger(TouchPhase::Canceled)) Finger.reset();
        if (Finger) Finger->Phase = TouchPhase::Stationary;
        Buttons.BeginFrame();
        Keys.BeginFrame();
        TypedKeys.reset();
        TypedText.clear();
        Wheel = 0;
        LostFocus = false;
    }
};

State state;
// Reports still in the queue are thrown away too.
const ResetWithWorld resetState([] { state = {}; });

} // namespace

Vec2 PointerPosition() { return state.Pointer; }
bool HasMouse() {
    // The marks of change count as well, so the mouse is still there in the frame where a button
    // is released outside the window.
    return !state.MouseIsFinger && (state.PointerIsInside || state.Buttons.Down.any() || state.Buttons.AnyChanged());
}
bool IsDown(PointerButton button) { return state.Buttons.Down[std::size_t(button)]; }
bool WasPressed(PointerButton button) { return state.Buttons.Pressed[std::size_t(button)]; }
bool WasReleased(PointerButton button) { return state.Buttons.Released[std::size_t(button)]; }
float Wheel() { return state.Wheel; }

std::span<const Touch> Touches() { return state.Finger ? std::span(&*state.Finger, 1) : std::span<Touch>(); }

bool IsDown(KeyCode key) { return state.Keys.Down[std::size_t(key)]; }
bool WasPressed(KeyCode key) { return state.Keys.Pressed[std::size_t(key)]; }
bool WasTyped(KeyCode key) { return state.TypedKeys[std::size_t(key)]; }
const std::string& TypedText() { return state.TypedText; }

bool LostFocus() { return state.LostFocus; }

void Queue(Report report) { state.Queued.push_back(std::move(report)); }

bool HasQueued() { return !state.Queued.empty(); }

void BeginFrame(bool mouseIsFinger) {
    state.ForgetLastFrame();
    state.MouseIsFinger = mouseIsFinger;
    // The first report is always taken, because ForgetLastFrame has cleared everything that can
    // refuse one. The queue therefore moves on in every frame.
    while (HasQueued() && std::visit([](const auto& report) { return state.Take(report); }, state.Queued.front())) {
        state.Queued.pop_front();
    }
}

} // namespace Engine::Input
