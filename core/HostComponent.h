#pragma once
// The engine component behind the engine host service: it turns the
// engine's callbacks into events and pumps the main-thread dispatcher once
// per frame, after the frame's subscribers.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvandel::EngineHost {

class HostComponent : public ::Engine::Behaviour {
 public:
  ::Engine::Event<> FrameUpdateEvent;
  ::Engine::Event<> LateFrameUpdateEvent;
  ::Engine::Event<bool> ApplicationPauseEvent;
  ::Engine::Event<bool> ApplicationFocusEvent;
  ::Engine::Event<> ApplicationQuitEvent;
  ::Engine::Event<> DisableEvent;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
  void OnApplicationFocus(bool focused) override { ApplicationFocusEvent.Raise(focused); }
  void OnApplicationQuit() override { ApplicationQuitEvent.Raise(); }
  void OnDisable() override { DisableEvent.Raise(); }
};

}  // namespace Orvandel::EngineHost
