#pragma once
// The per-frame host of the framework's services: engine callbacks as
// events, delayed calls in scaled or real time, and routines run on behalf of
// services. Reached as Core::EngineHost().


#include "core/ICoreService.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"

// The design's namespace for these is Orvandel.Engine (the names stored in
// configuration keep it); in C++ it is Orvandel::EngineHost, so that inside
// Orvandel the name Engine keeps meaning the engine layer.
namespace Orvandel::EngineHost {

class IEngineHostService : public virtual ::Orvandel::ICoreService {
 public:
  using Callback = ::Engine::Delegate<void()>;

  virtual ::Engine::Event<>& FrameUpdate() = 0;
  virtual ::Engine::Event<>& LateFrameUpdate() = 0;
  virtual ::Engine::Event<bool>& ApplicationPause() = 0;
  virtual ::Engine::Event<bool>& ApplicationFocus() = 0;
  virtual ::Engine::Event<>& ApplicationQuit() = 0;
  virtual ::Engine::Event<>& Disable() = 0;

  virtual void InvokeAfterRealtime(Callback callback, float time) = 0;
  virtual void InvokeAfter(Callback callback, float time) = 0;
  virtual void CancelInvokeAfter(const Callback& callback) = 0;

  // An empty handle when the host is not running.
  virtual ::Engine::RoutineHandle StartRoutine(::Engine::Routine routine) = 0;
  // The completion runs when the routine has ended by itself (not when it
  // is stopped), with the routine's handle.
  virtual ::Engine::RoutineHandle StartRoutine(::Engine::Routine routine,
                                               std::function<void(::Engine::RoutineHandle)> completion) = 0;
  virtual void StopRoutine(const ::Engine::RoutineHandle& routine) = 0;
};

}  // namespace Orvandel::EngineHost
