#pragma once
// The survival event's wins panel in the fight: the count it shows. Debt:
// its art and placement come with the events' fight panels; Init resets the
// count and counts its calls. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class SpecialGameEventUI_SurvivalChallenge : public ::Engine::Behaviour {
 public:
  // Resets and places the panel.
  void Init() {
    wins = 0;
    ++initCalls;
  }

  int32_t wins = 0;
  int32_t initCalls = 0;
};

}  // namespace Quenthal
