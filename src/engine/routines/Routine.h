// Routines: game logic that pauses between steps.
//
// A routine is lazy: calling its function runs nothing. It begins when a component starts it, when another routine
// awaits it, or when it is stepped by hand. Pass arguments by value, and keep no reference or iterator across a wait.
// A lambda that is a routine must not capture. Locals are destroyed when a routine is abandoned, so OnExit cleans up.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a paused routine is waiting for.
struct Pause {
    enum class Kind { Seconds, EndOfFrame } Until = Kind::Seconds;
    float Seconds = 0;
};

// Scaled seconds, and at least a frame.
inline Pause Wait(float seconds) { return {Pause::Kind::Seconds, seconds}; }
inline Pause NextFrame() { return {}; }
// After this frame is drawn; when asked for at a frame's end, the next frame's end.
inline Pause EndOfFrame() { return {Pause::Kind::EndOfFrame}; }

class RoutineHandle;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        Frame Inner;
        bool HasEnded = false;

        bool await_ready() const noexcept { return HasEnded; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const;
    };

    struct promise_type {
        // The routine that this one is awaiting, if any.
        Frame Inner;
        Pause Waiting;
        std::exception_ptr Failure;
        std::shared_ptr<const void> Subject;

        promise_type() = default;
        // A routine that is a member of a shared object keeps that object alive, also while it waits in a queue.
        template <class T, class... Args>
            requires requires(T& subject) { subject.weak_from_this(); }
        promise_type(T& subject, const Args&...) : Subject(subject.weak_from_this().lock()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Awaiter await_transform(Pause pause);
        // Runs the other routine to its end, losing no frame. Its exception becomes this routine's.
        Awaiter await_transform(const Routine& routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _Frame(std::exchange(other._Frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_Frame, other._Frame);
        return *this;
    }
    ~Routine();

    bool IsDone() const { return !_Frame || _Frame.done(); }

    // Runs to the next pause, however long the last one was meant to be. False once the routine has ended.
    // The caller keeps the routine alive for the length of the call. Setting `*stop` ends the step early.
    bool Step(const bool* stop = nullptr);
    // The pause at which the last step ended.
    Pause Waiting() const { return _Waiting; }

private:
    explicit Routine(Frame frame) : _Frame(frame) {}

    Frame _Frame;
    Pause _Waiting;
};

struct RunningRoutine;

// Refers to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _Running(std::move(running)) {}

    bool IsRunning() const;
    // Safe from inside the routine itself: it then goes on to its next wait and no further.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _Running;
};

// Waits for a routine that runs on another owner.
Routine WaitFor(RoutineHandle handle);
// Tests the condition at once, then every `interval` seconds (by default every frame).
Routine WaitUntil(std::function<bool()> condition, float interval = 0);

// Runs an action when its scope ends, also when a routine is abandoned there.
template <class F>
class OnExit {
public:
    explicit OnExit(F action) : _Action(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { _Action(); }

private:
    F _Action;
};

} // namespace Engine
