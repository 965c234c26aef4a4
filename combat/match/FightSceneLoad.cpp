/*
 * Starts the change to the fight scene and supplies the job that takes the search overlay down;
 * each function does nothing when its manager is missing.
 */
#include "combat/match/FightSceneLoad.h"

#include <utility>

#include "app/scenes/VARNScenesManager.h"
#include "net/realtime/pvp/RealTimePvPManager.h"

namespace Quenthal {

void LoadFightScene(std::function<void()> jobWhileLoading, TransitionType intro) {
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) return;
  VARNScenesManager::Action job;
  // An empty job leaves the default Action in place.
  if (jobWhileLoading) job = std::move(jobWhileLoading);
  scenes->LoadLevel("FightScene", {}, intro, TransitionType::BackgroundOut, std::move(job), {}, false, 0.25f, 0.25f);
}

void HideOpponentSearch() {
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false, false);
}

}  // namespace Quenthal
