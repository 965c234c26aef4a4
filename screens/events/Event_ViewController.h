#pragma once
// The root of the scene "Event": when the scene starts it brings in the
// event's machinery, the "EventManager" template of the "event_shared"
// bundle, at its own origin. Without that bundle or template the player goes
// back to the hub. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class Event_ViewController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* ManagerAsset = "EventManager";

  void Setup();

 protected:
  void Start() override { Setup(); }
};

}  // namespace Quenthal
