// SharedManager: the quick match — its entry, region pings, matchmaking
// and the bots that stand in for a live opponent.
#include "state/SharedManager.h"

#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

void SharedManager::HandleUseUserDataBot(int32_t skeleton) {
  SharedManagerNeighbours::UseUserDataBot.IfPresent(skeleton);
}

}  // namespace Quenthal
