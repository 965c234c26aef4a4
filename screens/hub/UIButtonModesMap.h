#pragma once
// The modes-map button's line: the unlock level, a new mode, the next mode's
// level, or the world boss's count-down, rebuilt at each world-boss update.
// The count-down lowers its value once a second, the first time at once,
// and does not stop at zero. Main thread.

#include <cstdint>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIButtonModesMap : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  UIButtonModesMap();
  ~UIButtonModesMap() override;

  ::Engine::Handle<Label> labelInfo;
  // The count-down's value, in seconds.
  int32_t currentTime = 0;

  void SetInfoLabel();
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetTimeToEnd(int32_t seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Quenthal
