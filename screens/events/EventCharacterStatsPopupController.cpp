/*
 * Set-up hooks the back key, takes the current event manager and has the statistics view fill
 * itself.
 */
#include "screens/events/EventCharacterStatsPopupController.h"

#include "screens/events/Event_StatsView.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

void EventCharacterStatsPopupController::Setup() {
  HookEventBack();
  eventManager = Event_Manager::Instance();
  if (Event_StatsView* view = statsView.Get()) view->SetupStats();
}

}  // namespace Quenthal
