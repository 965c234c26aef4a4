#pragma once
// The save facade's own behaviour, on a surviving object of its own
// ("VARNSaveLoadManager"), found or created when a failed save must wait for
// its retry. The facade is a plain object; a wait needs a behaviour to run
// on, and this one lives through every scene load whatever the scenes hold.
// The wait is in unscaled time, so a paused game (time scale 0) still saves.


#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"

namespace Quenthal {

class SaveRetryHost final : public ::Engine::Behaviour {
 public:
  // The host on the surviving object, created with it when absent; null when
  // no runtime is running.
  static SaveRetryHost* FindOrCreate(const char* objectName);

  // Runs done after that many seconds of unscaled time. It does not run when
  // this behaviour is destroyed or its object deactivated first: the handle
  // then reads as not running.
  ::Engine::RoutineHandle After(double seconds, std::function<void()> done);
};

}  // namespace Quenthal
