#pragma once
// The double-diamonds offer shown after a pack purchase: its controller and
// its entry animation. For now the set-up records the pack and the quantity
// bought before; the pack tile comes with the shop. Instance is the popup
// made last, cleared when it goes. Main thread.

#include <cstdint>
#include <string>

#include "balance/constants/UIConstants.h"
#include "config/analytics/ShopEnums.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Ease.h"
#include "screens/ScreenStandIn.h"
#include "screens/shop/UIShopCheckout.h"

namespace Quenthal {

class DoubleSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }
};

class DoubleSpecialOfferPopupController final : public ScreenController<DoubleSpecialOfferPopupTweens>,
                                              public ::Engine::SceneSingleton<DoubleSpecialOfferPopupController> {
 public:
  void Setup(EnumDiamondPackTypes pack, int32_t quantityBefore) {
    diamondPackType = pack;
    previousQuantity = quantityBefore;
    HookBackButton();
    UIShopCheckout::EnsureOn(*GetGameObject());
  }

  // Closes the popup once its pack is bought.
  void InitiateHidePopup() {
    if (auto* popup = GetComponent<PopupController>())
      popup->Hide({}, true, ::Engine::Ease::InBack, UIConstants::tweenTimeOut, false);
  }

  EnumDiamondPackTypes diamondPackType = EnumDiamondPackTypes::small;
  int32_t previousQuantity = 0;
};

}  // namespace Quenthal
