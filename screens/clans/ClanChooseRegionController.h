#pragma once
// The region chooser of clan creation. For now its set-up only sets the
// popup's after-back-action hook and counts the calls, and FinishSetup, run
// when the chooser has come in, is an empty hook that counts its calls;
// the region list (one entry per clan region) comes with clan creation. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ClanChooseRegionController : public ::Engine::Behaviour {
 public:
  void Setup();
  void FinishSetup();
  void SetBackButtonAction();

  int32_t setupCount = 0;
  int32_t finishSetupCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
