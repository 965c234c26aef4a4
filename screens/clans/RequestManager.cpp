#include "screens/clans/RequestManager.h"

#include "config/PM_RemoteParameters.h"

namespace Quenthal {

int32_t RequestManager::bossSystemVersion() {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_BOSS_VERSION", 1);
}

void RequestManager::GetNewDayFlag(::Engine::Delegate<void(const OPLUX::GetNewDayFlagArgs&)> callback,
                                   ::Engine::Delegate<void()> failure) {
  QueuedNewDayFlagRequests.push_back({std::move(callback), std::move(failure)});
}

}  // namespace Quenthal
