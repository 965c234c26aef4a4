#pragma once
// The arguments of the events' popups that take any (their openers are in
// EventsPopups.cpp).

#include <cstdint>
#include <string>

#include "app/popups/PopupAction.h"
#include "state/events/Event_Mode.h"

namespace Quenthal {

struct SpecialEventsPopupRequest {
  // MainMenu 0, GameResult 1.
  int32_t popupLocation = 0;
  int32_t medalsEarned = 0;
};

struct EventInfoRequest {
  std::string category;
};

struct EventSummaryPopupRequest {
  Event_Mode mode{};
  int32_t step = 0;
  // The node's action.
  PopupAction::Action action;
};

}  // namespace Quenthal
