#pragma once
// The inventory screen's animation class: for now a shared-time entrance
// and exit. The entrance holds the back key for its run and, at its end,
// gives back the levels its request held and shows the evolve-all button
// when an item is ready to evolve. The exit ends in the callback, or in the
// screen's HidePopup when there is none. Main thread.

#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class InventoryPopupTweens : public ScreenTweens {
 public:
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  // The evolve-all button goes: nothing is left to evolve.
  void OutButtonEvolveAll();

 private:
  void EndEntrance();

  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
