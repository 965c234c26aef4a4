#pragma once
// The PvP league screen's controller. For now its set-up only sets the
// popup's after-back-action hook to the screen's own back-action set-up and
// counts the calls; the fights left, the badge, the league's end, the
// divisions and the hero formation come with the league screen.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class PVPMainViewPopupTweens;

class PVPMainViewPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<PVPMainViewPopupTweens> tweensController;

  void Setup();
  // The screen's back action; run by the popup manager after it pushed the
  // popup's own.
  void SetBackButtonAction();

  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
