#pragma once
// The clan-wars hero selection's in and out animation. For now a run lasts
// the shared entrance or exit time on unscaled time, and the end of the
// entrance unlocks the back key once. A new run replaces one still running.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class ClanWarsCharacterSelectPopupTweens : public ::Engine::Behaviour {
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
