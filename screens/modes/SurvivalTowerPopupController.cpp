/*
 * Plays the tower popup's tweens with a callback that releases the entrance locks and input, and
 * refreshes the tower badge when disabled.
 */
#include "screens/modes/SurvivalTowerPopupController.h"

#include "screens/modes/ModesBadgeRefresh.h"

namespace Quenthal {

void SurvivalTowerPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); });
}

void SurvivalTowerPopupController::OnDisable() { RefreshModesMapBadge(ModesMapBadge::Tower); }

}  // namespace Quenthal
