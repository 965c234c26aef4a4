#pragma once
// The rankings screen's in and out animation. For now a run lasts the
// shared entrance or exit time on unscaled time; the end of the entrance
// unlocks the back key once and runs the callback; the end of the exit runs
// the callback. A new run replaces one still running, whose callback is
// then not called. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class RankingsPopupTweens : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };

  void TweenPopup(EnumTweenDirection direction, ::Engine::Delegate<void()> callback = {});

  bool isTweening = false;
  int32_t inStarted = 0;
  int32_t inFinished = 0;

 private:
  ::Engine::Tween run_;
};

}  // namespace Quenthal
