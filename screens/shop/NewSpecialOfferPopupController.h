#pragma once
// The special offer screen: its controller and its entry animation. The
// set-up records the offer and whether the popup hides with particles; the
// offer itself is read from the shop (its data-set member, and for the event
// offer the three sub-offers of the player's spender level). The offer's
// tile comes with the shop screens. Instance is the popup made last, cleared
// when it goes. Main thread.

#include <array>

#include "balance/constants/UIConstants.h"
#include "config/analytics/ShopEnums.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Ease.h"
#include "screens/ScreenStandIn.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {

class NewSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }
};

class NewSpecialOfferPopupController final : public ScreenController<NewSpecialOfferPopupTweens>,
                                           public ::Engine::SceneSingleton<NewSpecialOfferPopupController> {
 public:
  void Setup(EnumSpecialOffers offer, bool withParticles) {
    specialOfferType = offer;
    hideWithParticles = withParticles;
    HookBackButton();
    // Its offer buys through the shop's checkout, or its own when no shop is open.
    UIShopCheckout::EnsureOn(*GetGameObject());
  }

  // The shown offer's member of the shop data set; none without one.
  const ::Engine::JsonValue* OfferData() const { return ShopManager::OfferByName(specialOfferType); }
  // The event offer's three sub-offers, by the spender level without its
  // random raise: below 3 spenders 1 to 3, at 3 spenders 2 to 4, above 3
  // spenders 3 to 5.
  static std::array<EnumSpecialOffers, 3> EventSubOffers(const ShopManager& shop,
                                                         const ShopManager::EventOffer& event) {
    const std::array<int32_t, 5> ids{event.idSpecialOfferSpender1, event.idSpecialOfferSpender2,
                                     event.idSpecialOfferSpender3, event.idSpecialOfferSpender4,
                                     event.idSpecialOfferSpender5};
    const int32_t level = shop.GetSpenderLevel(false);
    const size_t first = level < 3 ? 0 : level == 3 ? 1 : 2;
    return {static_cast<EnumSpecialOffers>(ids[first]), static_cast<EnumSpecialOffers>(ids[first + 1]),
            static_cast<EnumSpecialOffers>(ids[first + 2])};
  }

  // Closes the popup even while the back key is locked (a purchase in it
  // completed). Debt: the closing sound and particles come with the popup.
  void InitiateHidePopupForced() {
    if (auto* popup = GetComponent<PopupController>())
      popup->Hide({}, true, ::Engine::Ease::InBack, UIConstants::tweenTimeOut, true);
  }

  EnumSpecialOffers specialOfferType = EnumSpecialOffers::welcomeOfferSmall;
  bool hideWithParticles = false;
};

}  // namespace Quenthal
