#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "core/CoreService.h"
#include "core/HostComponent.h"
#include "core/IEngineHostService.h"
#include "engine/core/Handle.h"

namespace Orvandel::EngineHost {

// Creates one hidden object that survives scene loads, with a host component
// on it, and serves the services' frames, delays and routines through it.
class EngineHostService : public ::Orvandel::CoreService, public IEngineHostService {
 public:
  EngineHostService();
  ~EngineHostService() override;

  ::Engine::Event<>& FrameUpdate() override;
  ::Engine::Event<>& LateFrameUpdate() override;
  ::Engine::Event<bool>& ApplicationPause() override;
  ::Engine::Event<bool>& ApplicationFocus() override;
  ::Engine::Event<>& ApplicationQuit() override;
  ::Engine::Event<>& Disable() override;

  void InvokeAfterRealtime(Callback callback, float time) override;
  void InvokeAfter(Callback callback, float time) override;
  void CancelInvokeAfter(const Callback& callback) override;

  ::Engine::RoutineHandle StartRoutine(::Engine::Routine routine) override;
  ::Engine::RoutineHandle StartRoutine(::Engine::Routine routine,
                                       std::function<void(::Engine::RoutineHandle)> completion) override;
  void StopRoutine(const ::Engine::RoutineHandle& routine) override;

  HostComponent* Behaviour() const { return behaviour.Get(); }

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  void Invoke(Callback callback, float time, bool realtime);

  ::Engine::Handle<HostComponent> behaviour;
  // Pending delayed calls, keyed by the callback itself: a second request
  // with the same callback replaces the entry (both still run).
  std::vector<std::pair<Callback, ::Engine::RoutineHandle>> invokeAfterCallbackMap;
  // Subscriptions made while no host object exists land here and are dropped.
  ::Engine::Event<> detachedEvent_;
  ::Engine::Event<bool> detachedFlagEvent_;
};

}  // namespace Orvandel::EngineHost
