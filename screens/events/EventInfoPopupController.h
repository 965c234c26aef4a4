#pragma once
// The information screen of the event menu: its controller and its entry
// animation. The set-up titles the screen "ID_EVENT_TERMS" for the category
// "terms"; other categories leave the title as it is. Main thread.

#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class EventInfoPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held and switches the touch input
  // on, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class EventInfoPopupController final : public ScreenController<EventInfoPopupTweens> {
 public:
  void Setup(const std::string& category);

  std::string category;
};

}  // namespace Quenthal
