#pragma once
// The ended league's standings: its controller and its entry animation. For
// now the set-up hooks the back action, and UpdateRank (the standings
// request, sent when the entrance ends) marks them asked for; the badge, the
// league name, the rows and the loading icon come with the league screens.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PVPLastLeaguePopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's UpdateRank, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class PVPLastLeaguePopupController final : public ScreenController<PVPLastLeaguePopupTweens> {
 public:
  // Asks for the ended league's standings.
  void UpdateRank() { rankRequested = true; }

  bool rankRequested = false;
};

}  // namespace Quenthal
