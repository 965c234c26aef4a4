#pragma once
// The details of one talisman: its controller and its entry animation. For
// now the set-up records the talisman it was given and hooks the back action;
// the name, skill, statistics, upgrade and party formation come with the
// screen. Main thread.

#include "screens/ScreenStandIn.h"
#include "state/Talisman.h"

namespace Quenthal {

class TalismanDetailsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class TalismanDetailsPopupController final : public ScreenController<TalismanDetailsPopupTweens> {
 public:
  void Setup(const Talisman& talisman);

  Talisman talisman;
};

}  // namespace Quenthal
