#pragma once
// The countdown before a fight: Show plays it and calls back when it ends,
// Duration seconds of game time later. Debt: the count's pictures come
// with the fight HUD's art; for now the countdown is its timing. The wait
// runs on the countdown object, so a countdown destroyed early never calls
// back. Main thread.

#include <functional>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class StartCounterController : public ::Engine::Behaviour {
 public:
  static constexpr float Duration = 1.40f;

  void Show(std::function<void()> onFinish);
};

}  // namespace Quenthal
