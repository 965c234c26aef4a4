#pragma once
// The special game events as the fight set-up reads them: the background of
// an event's fight and the skills of its given hero. The events themselves (schedule, scoring, rewards) come
// with the events screens; until then this is the whole manager.

#include <array>
#include <cstdint>
#include <optional>

#include "combat/records/EnumSkillType.h"
#include "combat/records/SpecialGameEventType.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class SpecialGameEventsManager {
 public:
  // EvasionMaster 2, Sumo and ClimbFast 100, ArcaneMarksman 0; any other
  // event one of the six story backgrounds, 0 to 5, drawn.
  static int32_t GetInGameBGID(SpecialGameEventType type);

  // The two skills of the first two skill buttons: of the boss the player
  // controls (1 to 6; none for another id), and of the sumo hero.
  static std::optional<std::array<EnumSkillType, 2>> BossControlDefaultSkillsSet(int32_t bossId);
  static std::array<EnumSkillType, 2> SumoDefaultSkillsSet();

  // The survival event's current enemy number; its fights set it.
  static inline int32_t CurrentSpecialGameEvent_Survival_EnemyId = 0;
  // The boss the player controls in the BossControl event; its set-up sets it.
  static inline int32_t CurrentSpecialGameEvent_BossControl_BossId = 0;

 private:
  static inline ::Engine::RunWide runWide_{CurrentSpecialGameEvent_Survival_EnemyId,
                                           CurrentSpecialGameEvent_BossControl_BossId};
};

}  // namespace Quenthal
