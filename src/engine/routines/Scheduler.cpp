/*
 * Keeps the started routines in one list and resumes those whose wait is over. Step notes the
 * time, the frame and the count of frame ends at which a routine paused, and the two resuming
 * functions compare these with the present. A routine that ends is marked at once but leaves the
 * list only after a pass of Resume, so indexes hold during the pass.
 */
#include "engine/routines/Scheduler.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {

struct RunningRoutine {
    Routine Body;
    const std::type_info* Owner = nullptr;
    double WakeTime = 0;
    long PausedInFrame = 0;
    long PausedBeforeFrameEnd = 0;
    bool IsStepping = false;
    bool IsOver = false;
};

namespace {

// Frame times do not add up exactly; without this a wait of one frame's length could take two.
constexpr double WakeTolerance = 1e-4;

std::vector<std::shared_ptr<RunningRoutine>> routines;
long frameEnds = 0;

void Finish(RunningRoutine& routine) {
    routine.IsOver = true;
    // A coroutine must not be destroyed while it executes. During a step only the flag is set;
    // Body.Step sees it as its stop signal, and Step calls Finish again afterwards.
    if (!routine.IsStepping) routine.Body = {};
}

void Step(RunningRoutine& routine) {
    bool goesOn = false;
    routine.IsStepping = true;
    try {
        goesOn = routine.Body.Step(&routine.IsOver);
    } catch (...) {
        Log::CurrentException("a routine of " + TypeName(*routine.Owner));
    }
    routine.IsStepping = false;
    if (!goesOn) return Finish(routine);

    // A wait of 0.5 seconds begun at 10.0 is due from 10.4999.
    routine.WakeTime = Time::PreciseNow() + routine.Body.Waiting().Seconds - WakeTolerance;
    routine.PausedInFrame = Time::FrameCount();
    routine.PausedBeforeFrameEnd = frameEnds;
}

void Resume(Pause::Kind kind, bool (*isDue)(const RunningRoutine&)) {
    // By index: a step may start more routines
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // Refers to the heap object and not to the list's slot, so it stays valid when the list
        // grows.
        RunningRoutine& routine = *routines[i];
        if (!routine.IsOver && routine.Body.Waiting().Until == kind && isDue(routine)) Step(routine);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver; });
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = _Running.lock();
    return running && !running->IsOver;
}

void RoutineHandle::Stop() const {
    if (const auto running = _Running.lock()) Finish(*running);
}

namespace Scheduler {

RoutineHandle Start(Routine routine, const std::type_info& owner, const std::function<void(RoutineHandle)>& started) {
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), &owner));
    const RoutineHandle handle(running);
    started(handle);
    Step(*running);
    return handle;
}

void ResumeDue() {
    Resume(Pause::Kind::Seconds, [](const RunningRoutine& routine) {
        // The frame test makes even a wait of 0 seconds last until the next frame.
        return routine.PausedInFrame < Time::FrameCount() && routine.WakeTime <= Time::PreciseNow();
    });
}

void ResumeEndOfFrame() {
    ++frameEnds;
    // A routine that pauses during pass 7 stores 7, and 7 < 7 fails, so it waits for pass 8.
    Resume(Pause::Kind::EndOfFrame,
           [](const RunningRoutine& routine) { return routine.PausedBeforeFrameEnd < frameEnds; });
}

void StopAll() {
    for (const auto& routine : std::exchange(routines, {})) Finish(*routine);
}

} // namespace Scheduler
} // namespace Engine
