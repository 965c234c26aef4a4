#pragma once
// Lets any code learn when an engine object is destroyed, enabled or
// disabled: put a watcher on it and subscribe.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvandel {

class ComponentWatcher : public ::Engine::Behaviour {
 public:
  ::Engine::Event<> Destroyed;
  ::Engine::Event<> Enabled;
  ::Engine::Event<> Disabled;

 protected:
  void OnEnable() override { Enabled.Raise(); }
  void OnDisable() override { Disabled.Raise(); }
  void OnDestroy() override { Destroyed.Raise(); }
};

}  // namespace Orvandel
