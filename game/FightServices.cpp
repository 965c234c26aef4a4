#include "game/FightServices.h"

namespace Quenthal {

void RegisterFightServices() {
  RegisterFightStartServices();
  RegisterFightTeamServices();
}

}  // namespace Quenthal
