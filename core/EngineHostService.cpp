/*
 * Gives services access to frames, delays and routines through one HostComponent on an object that
 * outlives scene changes. OnInitialize creates the host and OnDeinitialize removes it; in between,
 * events and routines are passed on to it. A delayed call runs as a routine on the host: Invoke
 * starts WaitFor inside WithCompletion and records the handle under its callback, so that
 * CancelInvokeAfter can stop it.
 */
#include "core/EngineHostService.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "core/threading/ThreadUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Orvandel::EngineHost {
namespace {
// Waits until the frame times added up reach the duration. The frame of the
// request counts too, and the wait always lasts at least one frame, so a
// duration of 0 fires on the next frame.
::Engine::Routine WaitFor(float duration, bool realtime) {
  float progress = 0;
  for (;;) {
    const float frame = realtime ? ::Engine::Time::UnscaledDeltaTime() : ::Engine::Time::DeltaTime();
    // Progress is a share of the duration and grows before the wait. With a duration of 0.5 and
    // frames of 0.25 it reads 0.5, then 1.0, and the loop ends on the second frame after the
    // request. The test also avoids a division by zero and lets a negative duration end after one
    // frame.
    progress = duration > 0 ? progress + frame / duration : 1.0f;
    co_await ::Engine::NextFrame{};
    if (progress >= 1.0f) break;
  }
}

// Runs the routine as a nested step, then its completion, in the same frame.
::Engine::Routine WithCompletion(::Engine::Routine routine, std::function<void(::Engine::RoutineHandle)> completion) {
  // Read before the first wait, while this wrapper is the routine that is running, so the
  // completion receives the wrapper's handle and not that of the nested step.
  const ::Engine::RoutineHandle self = ::Engine::Runtime::Require().Routines().CurrentHandle();
  co_await std::move(routine);
  if (completion) completion(self);
}
}  // namespace

EngineHostService::EngineHostService() {
  // Records the constructing thread as the main thread.
  Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

EngineHostService::~EngineHostService() = default;

void EngineHostService::OnInitialize() {
  auto* host = ::Engine::GameObject::Create("EngineHost");
  behaviour = host->AddComponent<HostComponent>();
  ::Engine::GameObject::DontDestroyOnLoad(host);
}

void EngineHostService::OnDeinitialize() {
  if (HostComponent* host = behaviour.Get()) {
    // Delayed calls are routines on this host, so stopping them first keeps their callbacks from
    // running during or after the teardown.
    host->StopAllRoutines();
    ::Engine::Object::Destroy(host->GetGameObject());
  }
  behaviour.Reset();
}

::Engine::Event<>& EngineHostService::FrameUpdate() {
  // The choice is made on each call. A reference fetched before OnInitialize still means the
  // detached event afterwards, so subscribers have to ask again once the host exists.
  return behaviour ? behaviour->FrameUpdateEvent : detachedEvent_;
}
::Engine::Event<>& EngineHostService::LateFrameUpdate() {
  return behaviour ? behaviour->LateFrameUpdateEvent : detachedEvent_;
}
::Engine::Event<bool>& EngineHostService::ApplicationPause() {
  return behaviour ? behaviour->ApplicationPauseEvent : detachedFlagEvent_;
}
::Engine::Event<bool>& EngineHostService::ApplicationFocus() {
  return behaviour ? behaviour->ApplicationFocusEvent : detachedFlagEvent_;
}
::Engine::Event<>& EngineHostService::ApplicationQuit() {
  return behaviour ? behaviour->ApplicationQuitEvent : detachedEvent_;
}
::Engine::Event<>& EngineHostService::Disable() { return behaviour ? behaviour->DisableEvent : detachedEvent_; }

::Engine::RoutineHandle EngineHostService::StartRoutine(::Engine::Routine routine) {
  HostComponent* host = behaviour.Get();
  // Without a usable host the routine is dropped unstarted and the caller gets an empty handle.
  if (!host || host->IsBeingDestroyed()) return {};
  return host->StartRoutine(std::move(routine));
}

::Engine::RoutineHandle EngineHostService::StartRoutine(::Engine::Routine routine,
                                                        std::function<void(::Engine::RoutineHandle)> completion) {
  HostComponent* host = behaviour.Get();
  if (!host || host->IsBeingDestroyed()) return {};
  // Stopping the returned handle stops the routine and its completion alike.
  return host->StartRoutine(WithCompletion(std::move(routine), std::move(completion)));
}

void EngineHostService::StopRoutine(const ::Engine::RoutineHandle& routine) {
  if (HostComponent* host = behaviour.Get()) host->StopRoutine(routine);
}

void EngineHostService::InvokeAfter(Callback callback, float time) { Invoke(std::move(callback), time, false); }

void EngineHostService::InvokeAfterRealtime(Callback callback, float time) {
  Invoke(std::move(callback), time, true);
}

void EngineHostService::Invoke(Callback callback, float time, bool realtime) {
  if (!callback) return;
  // The entry is erased before the callback runs, so a callback that schedules itself again keeps
  // its new entry. The lambda holds its own copy of the callback, which outlives the erased one.
  auto done = [this, callback](::Engine::RoutineHandle) {
    std::erase_if(invokeAfterCallbackMap, [&](const auto& entry) { return entry.first == callback; });
    callback();
  };
  ::Engine::RoutineHandle waiting = StartRoutine(WaitFor(time, realtime), done);
  // Storing the handle after the start is early enough: WaitFor lasts at least one frame, so done
  // cannot look for the entry before it is there.
  auto entry = std::find_if(invokeAfterCallbackMap.begin(), invokeAfterCallbackMap.end(),
                            [&](const auto& e) { return e.first == callback; });
  if (entry != invokeAfterCallbackMap.end()) {
    // From here on CancelInvokeAfter reaches only the latest request for this callback.
    entry->second = waiting;
  } else {
    invokeAfterCallbackMap.emplace_back(callback, waiting);
  }
}

void EngineHostService::CancelInvokeAfter(const Callback& callback) {
  auto entry = std::find_if(invokeAfterCallbackMap.begin(), invokeAfterCallbackMap.end(),
                            [&](const auto& e) { return e.first == callback; });
  if (entry == invokeAfterCallbackMap.end()) {
    Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    return;
  }
  StopRoutine(entry->second);
  invokeAfterCallbackMap.erase(entry);
}

}  // namespace Orvandel::EngineHost
