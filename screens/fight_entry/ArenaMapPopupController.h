#pragma once
// The story map screen of the hub scene as the rest of the game reads it:
// whether it shows the hard mode, and Show, which sets it up for the current
// story progress and plays its entry animation; the back-key level its
// opener hands over goes back when the entrance ends. The map's levels, its
// rewards and its reset come with the story map itself. Main thread;
// Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "balance/calculator/StoryMapMode.h"
#include "config/CurrentSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class ArenaMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ArenaMapPopupController>,
                                      private IStoryMapMode {
 public:
  // The map is also the chest rules' story map mode.
  ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Set(*this); }
  ~ArenaMapPopupController() override { CurrentSource<IStoryMapMode>::Clear(*this); }

  // Reads the story progress, shows the screen and plays its entrance.
  void Show();
  // The same, holding the opener's back-key level until the entrance ends
  // (or the map goes first).
  void Show(::Engine::LockToken entranceLock);

  // True while the map shows the hard-mode arenas.
  bool isActiveHardMode = false;
  // The progress the map was last set up for: the highest passed level and
  // the level it offers next.
  int32_t lastPassedLevel = 0;
  int32_t nextLevel = 1;
  // From Show until its entrance is over.
  bool isTweening = false;

 private:
  bool IsActiveHardMode() const override { return isActiveHardMode; }

  ::Engine::Tween entrance_;
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
