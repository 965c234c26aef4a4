#pragma once
// The fight result screen's entry animation: the back key skips it and its end
// releases the back-key lock. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

// The newest result screen is the instance while it lives.
class GameResultPopupTweens final : public ScreenTweens, public ::Engine::SceneSingleton<GameResultPopupTweens> {
 public:
  static GameResultPopupTweens* instance() { return Instance(); }

  // In: the back key completes the run at once; its end releases the lock.
  void TweenPopup(EnumTweenDirection direction);

  // Content: where the chest widget's progress stands while the result shows.
  ::Engine::Handle<::Engine::Transform> containerChestsProgressParent;
};

}  // namespace Quenthal
