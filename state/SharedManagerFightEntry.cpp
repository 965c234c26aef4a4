// The operations through which the fights enter and shape themselves on the
// central state; what they start belongs to the fight flow.
#include "state/SharedManager.h"

#include "combat/records/CurrentFight.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

bool SharedManager::CheckBossArena() const {
  const int32_t level = CurrentArenaLevel();
  return CurrentFight::CurrentGameType == GameType::ArenaBattle && level > 0 && level % 10 == 0;
}

void SharedManager::LaunchOfflineMode(bool fromMainMenu, bool isTraining, int32_t forcedHeroType) {
  IsOfflineGameMode = true;
  IsLaunchingOfflineGameMode = true;
  IsTraining = isTraining;
  if (SharedManagerNeighbours::StartOfflineFight)
    SharedManagerNeighbours::StartOfflineFight(fromMainMenu, isTraining, forcedHeroType);
}

void SharedManager::SlowMotionEffect(bool onDie) {
  if (CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
      CurrentFight::CurrentGameType == GameType::SurvivalTower)
    return;
  if (SharedManagerNeighbours::PlaySlowMotion) SharedManagerNeighbours::PlaySlowMotion(onDie ? 0.75f : 0.6f);
}

void SharedManager::HandleUseUserDataBot(int32_t skeleton) {
  if (SharedManagerNeighbours::UseUserDataBot) SharedManagerNeighbours::UseUserDataBot(skeleton);
}

}  // namespace Quenthal
