#pragma once
// The PvP button's line: the unlock level, a new league, or the league's
// count-down, which stops while the application is paused.
// Main thread.

#include <cstdint>

#include "screens/hub/HubCountdown.h"

namespace Quenthal {

class UIButtonPvp : public HubCountdownButton {
 public:
  // Set on the device when a league has ended and the next is to be announced.
  static constexpr const char* EndLeagueKey = "endLeague";

  UIButtonPvp();
  ~UIButtonPvp() override;

  void StartTimer();
  void StopTimer();
  void SetTimeToEnd(int32_t seconds) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The unlock level, the new league or the count-down; after a resume the
  // count-down starts 2 s late.
  void ChooseLabel(bool resumed);
};

}  // namespace Quenthal
