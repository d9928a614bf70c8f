/*
 * Passes flag changes on to the node or to Lifecycle, and remembers the handles of started
 * routines so that they can be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_Enabled, enabled) != enabled) Lifecycle::Refresh(*this);
}

void Component::SetActive(bool active) const { _Node->SetActive(active); }
bool Component::IsActive() const { return _Node->IsActive(); }
bool Component::IsActiveInHierarchy() const { return _Node->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while {} is inactive", TypeName(typeid(*this)), _Node->Path());
        return {};
    }
    // Handles of ended routines are cleared out here, at the next start.
    std::erase_if(_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The callback stores the handle before the first step, so a StopAllRoutines within that step
    // reaches this routine too.
    return Scheduler::Start(std::move(routine), typeid(*this),
                            [this](RoutineHandle handle) { _Routines.push_back(std::move(handle)); });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(_Routines, {})) handle.Stop();
}

} // namespace Engine
