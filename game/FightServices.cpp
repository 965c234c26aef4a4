#include "game/FightServices.h"

namespace Quenthal {

void RegisterFightServices() {
  RegisterFightStartServices();
  RegisterFightTeamServices();
  RegisterFightSkillServices();
}

}  // namespace Quenthal
