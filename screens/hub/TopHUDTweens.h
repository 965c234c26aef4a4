#pragma once
// The top bar's animations. For now only the switch that shows the container
// of the bar's elements; the slides come with the top HUD.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class TopHUDTweens : public ::Engine::Behaviour {
 public:
  static TopHUDTweens* Instance() { return instance_; }

  TopHUDTweens();
  ~TopHUDTweens() override;

  // Content: the container of the bar's counters and buttons.
  ::Engine::Handle<::Engine::GameObject> topHudElements;

  // Shows the container of the bar's elements.
  void EnableTopHudElements();

 private:
  static inline TopHUDTweens* instance_ = nullptr;
};

}  // namespace Quenthal
