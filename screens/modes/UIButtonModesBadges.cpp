/*
 * Works out for each building whether its mode has a reward waiting and passes the answer to one
 * shared switch for the badge object; nothing is cached, so a badge is only as fresh as the last
 * refresh.
 */
#include "screens/modes/UIButtonModesBadges.h"

#include "balance/utils/SurvivalTowerManager.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "screens/modes/ModesMapPopupController.h"
#include "state/SharedManager.h"
#include "state/WorldBossData.h"

namespace Quenthal {

void UIButtonModesBadge::ShowBadge(bool shown) {
  if (::Engine::GameObject* badge = containerNotification.Get()) badge->SetActive(shown);
}

void UIButtonModesPathOfGods::RefreshNotificationBadge() {
  ShowBadge(ModesMapPopupController::IsRewardAvailable("highscore"));
}

void UIButtonModesWorldBoss::RefreshNotificationBadge() {
  const SharedManager* shared = SharedManager::Instance();
  ShowBadge(shared && shared->worldBossData.IsRewardAvailable());
}

void UIButtonModesTower::RefreshNotificationBadge() {
  const bool unlocked = StoryManager::LastPassedLevelMain_ForRewards() >=
                        PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER();
  // The unlock test comes first, so a locked tower hides its badge without asking its manager; of
  // the manager's answers only 1 counts as ready.
  ShowBadge(unlocked && SurvivalTowerManager::Instance()->dailyRewardsReadyForCollect() == 1);
}

void UIButtonModesColosseum::RefreshNotificationBadge() {
  ShowBadge(ModesMapPopupController::IsRewardAvailable("highscore_colosseum"));
}

}  // namespace Quenthal
