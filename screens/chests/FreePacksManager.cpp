#include "screens/chests/FreePacksManager.h"

#include <limits>
#include <string>

#include "core/logging/Log.h"

namespace Quenthal {

void FreePacksManager::TryLoadLastUpdateTime() {
  // Debt: the packs' saved refill times come with the chests.
  ::Orvandel::Log::Info("FreePacksManager: no saved refill time to read yet");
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
