#pragma once
// The double-diamonds offer shown after a pack purchase: its controller and
// its entry animation. For now the set-up records the pack and the quantity
// bought before; the pack tile and checkout come with the shop. Main thread.

#include <cstdint>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class DoubleSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }
};

class DoubleSpecialOfferPopupController final : public ScreenController<DoubleSpecialOfferPopupTweens> {
 public:
  void Setup(EnumDiamondPackTypes pack, int32_t quantityBefore) {
    diamondPackType = pack;
    previousQuantity = quantityBefore;
    HookBackButton();
  }

  EnumDiamondPackTypes diamondPackType = EnumDiamondPackTypes::small;
  int32_t previousQuantity = 0;
};

}  // namespace Quenthal
