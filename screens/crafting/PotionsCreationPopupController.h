#pragma once
// The potion cauldron: its controller and its entry animation. For now the
// set-up hooks the back action; the recipe list and the collected resources
// come with the cauldron.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PotionsCreationPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class PotionsCreationPopupController final : public ScreenController<PotionsCreationPopupTweens> {};

}  // namespace Quenthal
