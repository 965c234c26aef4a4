#include "game/FightServices.h"

#include "combat/fight/FightNeighbours.h"

namespace Quenthal {

void RegisterFightTeamServices() {}

}  // namespace Quenthal
