#include "screens/league/TrophyRoadManager.h"

#include "core/logging/Log.h"
#include "state/SharedManager.h"

namespace Quenthal {

void TrophyRoadManager::Init() {
  // Debt: the road and its claims come with the league screens.
  ::Orvandel::Log::Info("TrophyRoadManager: no saved road to read yet");
}

void TrophyRoadManager::SetInitialTrophiesAmount() {
  if (SharedManager* shared = SharedManager::Instance()) initialTrophiesAmount = shared->trophiesAll;
}

}  // namespace Quenthal
