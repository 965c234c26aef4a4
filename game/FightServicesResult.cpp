#include "game/FightServices.h"

namespace Quenthal {

// What the fight's result and rewards: nothing asked of the managers above the fight yet.
void RegisterFightResultServices() {}

}  // namespace Quenthal
