#pragma once
// The hub screen's controller. For now only its modes-map indicator's
// refresh, which the day change asks for. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuController> {
 public:
  // Debt: the modes map's indicator comes with the hub; there is none to
  // refresh yet.
  void CheckModesMapIndicator() {}

 private:
  NeighbourEntry<void()> indicatorEntry_{SharedManagerNeighbours::CheckModesMapIndicator,
                                         [this] { CheckModesMapIndicator(); }};
};

}  // namespace Quenthal
