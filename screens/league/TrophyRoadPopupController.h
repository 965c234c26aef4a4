#pragma once
// The trophy road's controller. For now its set-up sets the popup's
// after-back-action hook and marks the screen as tweening, and
// InPopupFinished, run at the end of the entrance, clears that mark; the
// sections, their rewards, the selected hero and the season tooltip come
// with the trophy road. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class TrophyRoadPopupTweens;

class TrophyRoadPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<TrophyRoadPopupTweens> tweensController;

  void Setup();
  void SetBackButtonAction();
  void InPopupFinished();

  // From the set-up until the entrance has finished.
  bool isTweening = false;
  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
  int32_t inPopupFinished = 0;
};

}  // namespace Quenthal
