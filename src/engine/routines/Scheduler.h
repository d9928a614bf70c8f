// Resumes the started routines when their waits are over, in the order in which they were started.
#pragma once

#include <typeinfo>

#include "engine/routines/Routine.h"

namespace Engine::Scheduler {

// Runs the first step now. The owner's type only names the routine in the log.
// `started` learns of the routine before that step, so that the step itself can have it stopped.
RoutineHandle Start(Routine routine, const std::type_info& owner, const std::function<void(RoutineHandle)>& started);
void ResumeDue();
void ResumeEndOfFrame();
void StopAll();

} // namespace Engine::Scheduler
