/*
 * Runs chains of coroutines in which each frame points through Inner at the routine it awaits.
 * Awaiting a pause or an unfinished routine only records it in the promise and suspends; the loop
 * in Step then decides which frame goes on.
 */
#include "engine/routines/Routine.h"

namespace Engine {
namespace {

Routine::Frame InnermostUnfinished(Routine::Frame frame) {
    while (frame.promise().Inner && !frame.promise().Inner.done()) frame = frame.promise().Inner;
    return frame;
}

void RethrowFailure(Routine::Frame frame) {
    // Emptying Failure as it is thrown keeps an exception that the awaiting routine has caught
    // from being thrown again.
    if (frame && frame.promise().Failure) std::rethrow_exception(std::exchange(frame.promise().Failure, nullptr));
}

} // namespace

void Routine::Awaiter::await_resume() const { RethrowFailure(Inner); }

Routine::Awaiter Routine::promise_type::await_transform(Pause pause) {
    Waiting = pause;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const Routine& routine) {
    if (routine.IsDone()) return {.HasEnded = true};
    Inner = routine._Frame;
    return {Inner};
}

Routine::~Routine() {
    if (_Frame) _Frame.destroy();
}

// Every frame of the chain is resumed from this loop and not by its neighbour, so the stack stays flat.
bool Routine::Step(const bool* stop) {
    while (!IsDone()) {
        const Frame frame = InnermostUnfinished(_Frame);
        // Cleared first, so that afterwards a set Inner means that this resume awaited another
        // routine, and an empty one that it reached a pause.
        frame.promise().Inner = nullptr;
        frame.resume();
        if (frame.done()) {
            if (!stop || !*stop) continue;
            // The awaiting frame will not be resumed after a stop, so the failure has to leave
            // here.
            RethrowFailure(frame);
        }
        if (stop && *stop) return false;
        if (!frame.promise().Inner) {
            _Waiting = frame.promise().Waiting;
            return true;
        }
    }
    RethrowFailure(_Frame);
    return false;
}

Routine WaitFor(RoutineHandle handle) {
    while (handle.IsRunning()) co_await NextFrame();
}

Routine WaitUntil(std::function<bool()> condition, float interval) {
    while (!condition()) co_await Wait(interval);
}

} // namespace Engine
