#pragma once
// The modes-map button's line: the unlock level, a new mode, the next mode's
// level, or the world boss's count-down, rebuilt at each world-boss update.
// Main thread.

#include <cstdint>

#include "screens/hub/HubCountdown.h"

namespace Quenthal {

class UIButtonModesMap : public HubCountdownButton {
 public:
  UIButtonModesMap();
  ~UIButtonModesMap() override;

  void SetInfoLabel();
  void StartTimer();
  void StopTimer();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Quenthal
