#pragma once
// The event hero's statistics screen, opened from the event menu: the
// statistics view, filled once per opening. The newest one is the instance
// while it lives. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/events/EventScreenController.h"

namespace Quenthal {

class Event_Manager;
class Event_StatsView;

class EventCharacterStatsPopupTweens final : public EventScreenTweens {};

class EventCharacterStatsPopupController final : public EventScreenController<EventCharacterStatsPopupTweens>,
                                                 public ::Engine::SceneSingleton<EventCharacterStatsPopupController> {
 public:
  static EventCharacterStatsPopupController* instance() { return Instance(); }

  // Set by the template.
  ::Engine::Handle<Event_StatsView> statsView;
  ::Engine::Handle<Event_Manager> eventManager;

  void Setup();

 protected:
  void OnEnable() override { ListenToDayEnded(true); }
  void OnDisable() override { ListenToDayEnded(false); }
};

}  // namespace Quenthal
