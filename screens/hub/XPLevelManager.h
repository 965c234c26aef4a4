#pragma once
// The player's experience model as the rest of the game reads it: the
// current experience level. There is none until one is created; readers test
// Instance before use. Gaining experience comes with the hub itself.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "balance/constants/PlayerLevel.h"
#include "config/CurrentSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class XPLevelManager : public ::Engine::Behaviour,
                       public ::Engine::SceneSingleton<XPLevelManager>,
                       private IPlayerLevel {
 public:
  // The current one is also the rules' player level.
  XPLevelManager() { CurrentSource<IPlayerLevel>::Set(*this); }
  ~XPLevelManager() override { CurrentSource<IPlayerLevel>::Clear(*this); }

  // The current experience level; others read it, never write it.
  int32_t _level = 0;
  // Reads the experience of the current save slot and its level.
  void LoadLevelXPFromSave();

 private:
  int32_t PlayerLevel() const override { return _level; }
  NeighbourEntry<void()> loadEntry_{SharedManagerNeighbours::LoadLevelXPFromSave, [this] { LoadLevelXPFromSave(); }};
};

}  // namespace Quenthal
