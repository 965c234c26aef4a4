#include "game/FightServices.h"

namespace Quenthal {

// What the arena's set-up: nothing asked of the managers above the fight yet.
void RegisterFightArenaServices() {}

}  // namespace Quenthal
