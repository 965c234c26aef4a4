#include "screens/chests/FreePacksManager.h"

#include <limits>

#include "core/logging/Log.h"
#include "screens/hub/InternetReachabilityManager.h"

namespace Quenthal {

void FreePacksManager::TryLoadLastUpdateTime() {
  // Without a network there is no server time to load.
  if (InternetReachabilityManager::GetNetworkReachability()) LoadLastUpdateTime(false);
}

void FreePacksManager::LoadLastUpdateTime(bool /*forceFakeTime*/) {
  // Debt: the server time and the packs' timers come with the chests.
  ::Orvandel::Log::Info("FreePacksManager: no pack timers to reload yet");
}

void FreePacksManager::InitilSetup() {
  // Debt: the packs' timers come with the chests.
  ::Orvandel::Log::Info("FreePacksManager: no pack timers to start yet");
}

double FreePacksManager::GetTimeToNextFreePack_02() const { return -std::numeric_limits<double>::infinity(); }

double FreePacksManager::GetTimeToNextChempionsChest() const { return -std::numeric_limits<double>::infinity(); }

}  // namespace Quenthal
