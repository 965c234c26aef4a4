#include "game/FightServices.h"

#include "combat/fight/FightNeighbours.h"

namespace Quenthal {

void RegisterFightStartServices() {}

}  // namespace Quenthal
