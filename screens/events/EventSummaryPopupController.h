#pragma once
// The summary of an event node, shown before its fight or reward: its
// controller and its entry animation (the event menu's entry). The set-up
// records the node's mode, step and action, writes the level number
// (step + 1) in the body and titles the screen by mode. The node's icon, description and
// reward come with the events. The template comes from the content bundle
// "event_shared". Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "screens/events/EventMenuScreens.h"
#include "state/events/Event_Mode.h"

namespace Quenthal {

class EventSummaryPopupTweens final : public EventScreenTweens {};

class EventSummaryPopupController final : public ScreenController<EventSummaryPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;

  void Setup(Event_Mode mode, int32_t step, Action action);

  // The title key of a node kind.
  static const char* TitleKey(Event_Mode mode);

  Event_Mode mode = Event_Mode::MediumFight;
  int32_t step = 0;
  Action nodeAction;
};

}  // namespace Quenthal
