#include "combat/fight/GameManager.h"

#include "combat/fight/FightNeighbours.h"

namespace Quenthal {}  // namespace Quenthal
