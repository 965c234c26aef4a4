#include "engine/core/Behaviour.h"

#include "engine/core/Runtime.h"

namespace Engine {

Behaviour::~Behaviour() {
  if (auto* runtime = Runtime::Current()) runtime->Routines().StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (registered_) Runtime::Require().OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Runtime::Require().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Runtime::Require().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Runtime::Require().Routines().StopAll(this); }

}  // namespace Engine
