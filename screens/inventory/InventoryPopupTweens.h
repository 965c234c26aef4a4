#pragma once
// The inventory screen's animation class. For now it only takes the
// evolve-all button away, and records that it did; the screen's other
// animations come with the inventory itself. Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class InventoryPopupTweens : public ScreenTweens {
 public:
  // The evolve-all button tweens away: nothing is left to evolve.
  void OutButtonEvolveAll();
  int32_t EvolveAllButtonOuts() const { return evolveAllButtonOuts_; }

 private:
  int32_t evolveAllButtonOuts_ = 0;
};

}  // namespace Quenthal
