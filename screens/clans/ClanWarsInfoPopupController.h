#pragma once
// The clan-wars information popup: its controller and its entry animation.
// For now the set-up records the category it was opened for ("terms" or
// "last_season") and hooks the back action; the points rules and the last
// battle results come with clan wars. Main thread.

#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanWarsInfoPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held and switches the touch input
  // on, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class ClanWarsInfoPopupController final : public ScreenController<ClanWarsInfoPopupTweens> {
 public:
  void Setup(const std::string& category);

  std::string category;
};

}  // namespace Quenthal
