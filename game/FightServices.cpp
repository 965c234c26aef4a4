/*
 * Runs the fight's registration groups one after another, so start-up connects them all with a
 * single call.
 */
#include "game/FightServices.h"

namespace Quenthal {

void RegisterFightServices() {
  RegisterFightStartServices();
  RegisterFightTeamServices();
  RegisterFightSkillServices();
  RegisterFightArenaServices();
  RegisterFightAutoBattleServices();
  RegisterFightResultServices();
  RegisterMatchStarterServices();
  RegisterRealtimeServices();
}

}  // namespace Quenthal
