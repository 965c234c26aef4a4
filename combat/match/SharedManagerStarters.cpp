// SharedManager: the starters of every kind of fight but the quick match,
// the story helpers the fight reads, the offline mode and slow motion.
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
  SharedManagerNeighbours::StartOfflineFight.IfPresent(fromMainMenu, isTraining, forcedHeroType);
}

void SharedManager::SlowMotionEffect(bool onDie) {
  if (CurrentFight::CurrentGameMode == GameMode::SinglePlayer &&
      CurrentFight::CurrentGameType == GameType::SurvivalTower)
    return;
  SharedManagerNeighbours::PlaySlowMotion.IfPresent(onDie ? 0.75f : 0.6f);
}

}  // namespace Quenthal
