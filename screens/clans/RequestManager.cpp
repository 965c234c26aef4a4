#include "screens/clans/RequestManager.h"

#include "config/PM_RemoteParameters.h"

namespace Quenthal {

int32_t RequestManager::bossSystemVersion() {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_BOSS_VERSION", 1);
}

}  // namespace Quenthal
