#pragma once
// The top bar's animations. For now only the switch that shows the container
// of the bar's elements; the slides come with the top HUD. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class TopHUDTweens : public ::Engine::Behaviour {
 public:
  // Content: the container of the bar's counters and buttons.
  ::Engine::Handle<::Engine::GameObject> topHudElements;

  // Shows the container of the bar's elements.
  void EnableTopHudElements();
};

}  // namespace Quenthal
