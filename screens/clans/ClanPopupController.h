#pragma once
// The clan screen's controller. For now its set-up sets the popup's
// after-back-action hook to the screen's own back-action set-up and counts
// the calls, and SetupFinished, run at the end of the screen's entrance,
// counts its own; the clans tutorial step, the bribe offer, the clan-wars
// mark and the members or join view come with the clan screens.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ClanPopupTweens;

class ClanPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<ClanPopupTweens> tweensController;

  void Setup();
  void SetBackButtonAction();
  void SetupFinished();

  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
  int32_t setupFinished = 0;
};

}  // namespace Quenthal
