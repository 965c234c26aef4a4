#pragma once
// The league-result popup. Its set-up takes the player's position in the
// league, the number of players in it and the score, sets the popup's
// after-back-action hook, hides the close button and starts the popup's own
// entry animation at once (the shared entrance time, on unscaled time), so
// the popup manager's on-shown step starts nothing. The result's contents
// and the best-league record come with the league screens. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class PVPChangeTierPopupController : public ::Engine::Behaviour {
 public:
  void Setup(int32_t positionInLeague, int32_t playersInLeague, int32_t score);
  void SetBackButtonAction();

  // As the last set-up received them.
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 0;
  int32_t score = 0;

  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
  bool isTweening = false;
  int32_t entryStarted = 0;
  int32_t entryFinished = 0;

 private:
  ::Engine::Tween entry_;
};

}  // namespace Quenthal
