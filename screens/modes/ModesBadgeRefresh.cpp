/*
 * Passes a badge refresh from a mode's screen to the matching building on the live map, skipping
 * it when the map or that building's handle is empty.
 */
#include "screens/modes/ModesBadgeRefresh.h"

#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"

namespace Quenthal {

void RefreshModesMapBadge(ModesMapBadge building) {
  ModesMapPopupController* map = ModesMapPopupController::instance();
  if (!map) return;
  // There is no default case, so a value outside the enum leaves the switch and refreshes nothing.
  switch (building) {
    case ModesMapBadge::WorldBoss:
      if (auto* b = map->modeWorldBoss.Get()) b->RefreshNotificationBadge();
      return;
    case ModesMapBadge::Tower:
      if (auto* b = map->modeTower.Get()) b->RefreshNotificationBadge();
      return;
    case ModesMapBadge::PathOfGods:
      if (auto* b = map->modePathOfGods.Get()) b->RefreshNotificationBadge();
      return;
    case ModesMapBadge::Colosseum:
      if (auto* b = map->modeColosseum.Get()) b->RefreshNotificationBadge();
      return;
  }
}

}  // namespace Quenthal
