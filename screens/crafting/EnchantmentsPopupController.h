#pragma once
// The enchanting screen: its controller and its entry animation. For now the
// set-up hooks the back action; the books, the top-bar currencies and the
// enchanting itself come with the screen.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class EnchantmentsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class EnchantmentsPopupController final : public ScreenController<EnchantmentsPopupTweens> {};

}  // namespace Quenthal
