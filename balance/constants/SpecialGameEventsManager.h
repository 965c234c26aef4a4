#pragma once
// The special game events as the fight set-up reads them: the background of
// an event's fight. The events themselves (schedule, scoring, rewards) come
// with the events screens; until then this is the whole manager.

#include <cstdint>

#include "combat/records/SpecialGameEventType.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class SpecialGameEventsManager {
 public:
  // EvasionMaster 2, Sumo and ClimbFast 100, ArcaneMarksman 0; any other
  // event one of the six story backgrounds, 0 to 5, drawn.
  static int32_t GetInGameBGID(SpecialGameEventType type);

  // The survival event's current enemy number; its fights set it.
  static inline int32_t CurrentSpecialGameEvent_Survival_EnemyId = 0;

 private:
  static inline ::Engine::RunWide runWide_{CurrentSpecialGameEvent_Survival_EnemyId};
};

}  // namespace Quenthal
