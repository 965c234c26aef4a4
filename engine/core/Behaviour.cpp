#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

Behaviour::~Behaviour() {
  if (auto* runtime = Runtime::Current()) {
    runtime->Routines().StopAll(this);
    runtime->Invocations().CancelAll(*this);
  }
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

const Invoker::Method* Behaviour::FindInvocable(std::string_view name) const {
  if (!invocables_) return nullptr;
  for (const auto& [registered, method] : *invocables_)
    if (registered == name) return &method;
  return nullptr;
}

void Behaviour::Schedule(std::string_view name, float delay, float rate) {
  const Invoker::Method* method = FindInvocable(name);
  if (!method) {
    Debug::LogError("Invoke: " + Name() + " has no invocable method \"" + std::string(name) +
                    "\" (register it in the constructor)");
    return;
  }
  Runtime::Require().Invocations().Add(*this, std::string(name), *method, delay, rate);
}

void Behaviour::Invoke(std::string_view name, float delay) { Schedule(name, delay, 0); }

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
  if (!(rate > 0)) {
    Debug::LogError("InvokeRepeating: the rate of \"" + std::string(name) + "\" must be above 0");
    return;
  }
  Schedule(name, delay, rate);
}

void Behaviour::CancelInvoke(std::string_view name) {
  if (auto* runtime = Runtime::Current()) runtime->Invocations().Cancel(*this, name);
}

void Behaviour::CancelInvoke() {
  if (auto* runtime = Runtime::Current()) runtime->Invocations().CancelAll(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  auto* runtime = Runtime::Current();
  return runtime && runtime->Invocations().IsPending(*this, name);
}

}  // namespace Engine
