/*
 * Sets the starting look of four map buildings and decides when three of them light a badge. Each
 * OnEnable tests the reward level against the building's own unlock level, then places the ribbon
 * at -30, from where ShowRibbon raises it to 0. The badge buildings settle their badge first, and
 * its sprite and label then fade in with the ribbon.
 */
#include "screens/modes/map/UIButtonModesPlainBuildings.h"

#include "balance/utils/SurvivalTowerManager.h"
#include "config/PM_RemoteParameters.h"
#include "screens/modes/ModesMapPopupController.h"

namespace Quenthal {
using PMBindings::PM_RemoteParameters;

int32_t UIButtonModesTower::UnlockLevel() { return PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER(); }

void UIButtonModesTower::OnEnable() {
  RefreshNotificationBadge();
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel());
  PrepareRibbonLook(UnlockLevel(), -30);
}

void UIButtonModesTower::RefreshNotificationBadge() {
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  // Without a manager the badge stays off. The level test is the exact opposite of the lock test:
  // with an unlock level of 20, reward level 19 means a lock and no badge, while 20 opens the
  // tower and allows one.
  ShowBadge(tower && tower->dailyRewardsReadyForCollect() == 1 && ModesMapRewardLevel() >= UnlockLevel());
}

int32_t UIButtonModesPathOfGods::UnlockLevel() { return PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS(); }

void UIButtonModesPathOfGods::OnEnable() {
  RefreshNotificationBadge();
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel());
  PrepareRibbonLook(UnlockLevel(), -30);
}

void UIButtonModesPathOfGods::RefreshNotificationBadge() {
  ShowBadge(ModesMapPopupController::IsRewardAvailable("highscore"));
}

int32_t UIButtonModesMythicForge::UnlockLevel() { return PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE(); }

void UIButtonModesMythicForge::OnEnable() {
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel());
  PrepareRibbonLook(UnlockLevel(), -30);
}

int32_t UIButtonModesColosseum::UnlockLevel() { return PM_RemoteParameters::HERO_VALLEY_UNLOCK_COLOSSEUM(); }

void UIButtonModesColosseum::OnEnable() {
  RefreshNotificationBadge();
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel());
  PrepareRibbonLook(UnlockLevel(), -30);
}

void UIButtonModesColosseum::RefreshNotificationBadge() {
  ShowBadge(ModesMapPopupController::IsRewardAvailable("highscore_colosseum"));
}

}  // namespace Quenthal
