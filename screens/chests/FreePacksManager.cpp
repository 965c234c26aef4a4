#include "screens/chests/FreePacksManager.h"

#include <limits>
#include <string>

#include "core/logging/Log.h"
#include "screens/hub/InternetReachabilityManager.h"

namespace Quenthal {

void FreePacksManager::TryLoadLastUpdateTime() {
  // Without a network there is no server time to load.
  if (InternetReachabilityManager::GetNetworkReachability()) LoadLastUpdateTime(false);
}

void FreePacksManager::LoadLastUpdateTime(bool forceFakeTime) {
  fakeTimeAsked = forceFakeTime;
  IsTimeLoaded = true;
  ::Orvandel::Log::Info([&] {
    return std::string("FreePacksManager: ") + (forceFakeTime ? "fake" : "server") +
           " time taken; no pack timers to recompute yet";
  });
}

void FreePacksManager::InitilSetup() {
  // Debt: the packs' timers come with the chests.
  ::Orvandel::Log::Info("FreePacksManager: no pack timers to start yet");
}

double FreePacksManager::GetTimeToNextFreePack_02() const { return -std::numeric_limits<double>::infinity(); }

double FreePacksManager::GetTimeToNextChempionsChest() const { return -std::numeric_limits<double>::infinity(); }

}  // namespace Quenthal
