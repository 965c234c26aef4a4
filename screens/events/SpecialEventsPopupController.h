#pragma once
// The special-event screen: its controller and its entry animation. The
// set-up records where it is shown from and the medals the last fight
// earned, and the hub slides back in when the screen has closed; the
// rewards, tickets and entry button come with the events. Main thread.

#include <cstdint>

#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SpecialEventsPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenPopup(EnumTweenDirection direction);
};

class SpecialEventsPopupController final : public ScreenController<SpecialEventsPopupTweens>,
                                           public ::Engine::SceneSingleton<SpecialEventsPopupController> {
 public:
  void SetupEntryButton() {}
  enum class PopupLocation : int32_t { MainMenu = 0, GameResult = 1 };

  void Setup(PopupLocation location, int32_t medalsEarned);

  PopupLocation popupLocation = PopupLocation::MainMenu;
  int32_t medalsEarned = 0;
};

}  // namespace Quenthal
