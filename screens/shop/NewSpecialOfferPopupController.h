#pragma once
// The special offer screen: its controller and its entry animation. For now
// the set-up records the offer and whether the popup hides with particles;
// the offer's tile and checkout come with the shop. Main thread.

#include "config/analytics/ShopEnums.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class NewSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }
};

class NewSpecialOfferPopupController final : public ScreenController<NewSpecialOfferPopupTweens> {
 public:
  void Setup(EnumSpecialOffers offer, bool withParticles) {
    specialOfferType = offer;
    hideWithParticles = withParticles;
    HookBackButton();
  }

  EnumSpecialOffers specialOfferType = EnumSpecialOffers::welcomeOfferSmall;
  bool hideWithParticles = false;
};

}  // namespace Quenthal
