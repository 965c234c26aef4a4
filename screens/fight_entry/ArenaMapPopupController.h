#pragma once
// The story map screen as the rest of the game reads it: whether it is open
// and whether it shows the hard mode. The map, its levels and its reset come
// with the story map itself. Main thread; Instance is set when created and
// cleared when destroyed, so it answers none while no map is open.

#include "balance/calculator/StoryMapMode.h"
#include "config/CurrentSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ArenaMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ArenaMapPopupController>,
                                      private IStoryMapMode {
 public:
  // The open map is also the chest rules' story map mode.
  ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Set(*this); }
  ~ArenaMapPopupController() override { CurrentSource<IStoryMapMode>::Clear(*this); }

  // True while the map shows the hard-mode arenas.
  bool isActiveHardMode = false;

 private:
  bool IsActiveHardMode() const override { return isActiveHardMode; }
};

}  // namespace Quenthal
