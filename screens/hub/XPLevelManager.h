#pragma once
// The player's experience model as the rest of the game reads it: the
// current experience level. There is none until one is created; readers test
// Instance before use. The level of a slot's stored experience is read
// without one. Gaining experience comes with the hub itself.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "balance/constants/PlayerLevel.h"
#include "config/CurrentSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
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
  ::Engine::Event<> OnLevelChanged;
  // Reads the experience of the current save slot and its level.
  void LoadLevelXPFromSave();

  // The stored experience of a save slot (device int "Quenthal_Save_XP_"
  // and the slot, default 0).
  static int32_t LoadXP(int32_t saveID);
  // The level reached with that experience in the built-in table of
  // cumulative thresholds ("DefaultJSON/default_json_xp_per_level"): the
  // highest level once its threshold is reached; 0 without a table (logged).
  static int32_t GetLevel(int32_t xp);

 private:
  int32_t PlayerLevel() const override { return _level; }
  NeighbourEntry<void()> loadEntry_{SharedManagerNeighbours::LoadLevelXPFromSave, [this] { LoadLevelXPFromSave(); }};
};

}  // namespace Quenthal
