#pragma once
// The set-up a scene change runs while the next scene loads, after a reload
// or a restarted core.

#include "engine/core/Routine.h"

namespace Quenthal {

// The start-up routine of the central state there is when the job runs (the
// one that survived the load); with none, an error line and an empty routine.
::Engine::Routine SetUpAfterLoad();

}  // namespace Quenthal
