#pragma once
// The story map screen as the rest of the game reads it: whether it is open
// and whether it shows the hard mode. The map, its levels and its reset come
// with the story map itself. Main thread; Instance is set when created and
// cleared when destroyed, so it answers none while no map is open.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ArenaMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ArenaMapPopupController> {
 public:
  ArenaMapPopupController() = default;

  // True while the map shows the hard-mode arenas.
  bool isActiveHardMode = false;

 private:
};

}  // namespace Quenthal
