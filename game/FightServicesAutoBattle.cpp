#include "game/FightServices.h"

namespace Quenthal {

// What auto battle and the pause: nothing asked of the managers above the fight yet.
void RegisterFightAutoBattleServices() {}

}  // namespace Quenthal
