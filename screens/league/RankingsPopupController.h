#pragma once
// The rankings screen's controller. For now its set-up only sets the popup's
// after-back-action hook and counts the calls; the own rank, the hero
// selector, the category buttons and the top-ranks label come with the
// rankings screen. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class RankingsPopupTweens;

class RankingsPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<RankingsPopupTweens> tweensController;

  void Setup();
  void SetBackButtonAction();

  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
