#pragma once
// The league-result popup. Its set-up takes the player's position in the
// league, the number of players in it and the score, hooks the back action,
// hides the close button and starts the popup's own entry animation at once
// (the shared entrance time, on unscaled time), so the popup manager's
// on-shown step starts nothing. The result's contents and the best-league
// record come with the league screens. Main thread.

#include <cstdint>

#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PVPChangeTierPopupController final : public ScreenControllerBase {
 public:
  void Setup(int32_t positionInLeague, int32_t playersInLeague, int32_t score);

  // As the last set-up received them.
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 0;
  int32_t score = 0;

  bool isTweening = false;

 private:
  ::Engine::Tween entry_;
};

}  // namespace Quenthal
