#pragma once
// What the fight scene's manager asks of the managers above the fight (the
// tutorial, the chests, the modes, the events, the clans, the real-time
// layer, the debug menu): each owner fills its own entry while it lives, or
// the game's start-up wiring fills it (game/FightServices*.cpp); an empty
// one answers the default named beside it. The slots' rules are
// config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <functional>

#include "config/NeighbourSlot.h"

namespace Quenthal {

struct FightNeighbours {
  // ---- the start of a fight (GameManagerStart.cpp; filled in game/FightServicesStart.cpp) ----

  // ---- end of the start of a fight ----

  // ---- the player's team and the opponents (GameManagerTeams.cpp, GameManagerEnemies.cpp;
  //      filled in game/FightServicesTeams.cpp) ----

  // ---- end of the team and the opponents ----
};

}  // namespace Quenthal
