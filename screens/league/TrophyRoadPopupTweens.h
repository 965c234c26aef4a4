#pragma once
// The trophy road's in and out animation. For now a run lasts the shared
// entrance or exit time on unscaled time; the end of the entrance runs the
// controller's InPopupFinished on the same object, then switches the UI's
// touch input back on and unlocks the back key once (the progress bar,
// which would hold both until it has animated, comes with the trophy road).
// A new run replaces one still running. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class TrophyRoadPopupTweens : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };

  void TweenScreen(EnumTweenDirection direction);

  bool isTweening = false;
  int32_t inStarted = 0;
  int32_t inFinished = 0;

 private:
  ::Engine::Tween run_;
};

}  // namespace Quenthal
