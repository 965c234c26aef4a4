/*
 * Passes a behaviour's routines and delayed calls on to the current runtime, which runs them.
 * Calls by name first look the method up in the tables behind named_, which may be null. Routines
 * started by name are also noted in named_->started, so that they can be stopped by name later.
 * Starting work requires a runtime, while the destructor and the cancelling calls do without one.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Routines and pending calls refer to this object, so they are withdrawn before it goes.
Behaviour::~Behaviour() {
  if (auto* runtime = Runtime::Current()) {
    runtime->Routines().StopAll(this);
    runtime->Invocations().CancelAll(*this);
  }
}

// Setting the same value again notifies nobody. Until the behaviour is registered, only the flag
// changes.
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

RoutineHandle Behaviour::StartRoutine(std::string_view name) {
  const std::function<Routine(Behaviour&)>* method = nullptr;
  // If a name was registered twice, the last entry wins. A null named_ leaves method null, so the
  // return below also protects the later uses of named_.
  if (named_)
    for (const auto& [registered, make] : named_->routines)
      if (registered == name) method = &make;
  if (!method) {
    Debug::LogError("StartRoutine: " + Name() + " has no routine method \"" + std::string(name) +
                    "\" (register it in the constructor)");
    return {};
  }
  // Entries of routines that have ended go first, so holding a button down
  // and letting go all day keeps the list short.
  std::erase_if(named_->started, [](const auto& entry) { return !entry.second.IsRunning(); });
  RoutineHandle handle = StartRoutine((*method)(*this));
  // A routine that has already ended when Start returns is not noted. One name may have several
  // running entries, and StopRoutine stops them all.
  if (handle.IsRunning()) named_->started.emplace_back(std::string(name), handle);
  return handle;
}

void Behaviour::StopRoutine(std::string_view name) {
  if (!named_) return;
  // Stopping may run nothing of ours, but the list is copied out first all the same.
  std::vector<RoutineHandle> stopping;
  std::erase_if(named_->started, [&](const auto& entry) {
    if (entry.first != name) return false;
    stopping.push_back(entry.second);
    return true;
  });
  auto* runtime = Runtime::Current();
  if (!runtime) return;
  for (const RoutineHandle& handle : stopping) runtime->Routines().Stop(handle);
}

const Invoker::Method* Behaviour::FindInvocable(std::string_view name) const {
  if (!named_) return nullptr;
  for (const auto& [registered, method] : named_->invocables)
    if (registered == name) return &method;
  return nullptr;
}

// A rate of 0 is how Invoke asks for a single call; InvokeRepeating lets only rates above 0
// through.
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
  // Written as a negation so that NaN is refused too.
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
