/*
 * Plain value bundles, one per popup, with a default on each member, so a caller sets just the
 * fields that differ.
 */
#pragma once
// The arguments of the shop's popups (their openers are in ShopPopups.cpp).

#include <cstdint>

#include "config/analytics/ShopEnums.h"
#include "screens/shop/ShopPopupController.h"

namespace Quenthal {

// Left untouched it names the Popup location, the Diamonds tab and the No_gems cause, with both
// switches off.
struct ShopPopupRequest {
  EnumShopLocation popupLocation = EnumShopLocation::Popup;
  EnumShopStartingTab startingTab = EnumShopStartingTab::Diamonds;
  EnumShopCause cause = EnumShopCause::No_gems;
  bool executeCharacterTweens = false;
  bool boostPopup = false;
};

struct NewSpecialOfferPopupRequest {
  EnumSpecialOffers specialOfferType = EnumSpecialOffers::welcomeOfferSmall;
  bool hideWithParticles = false;
};

struct DoubleSpecialOfferPopupRequest {
  EnumDiamondPackTypes diamondPackType = EnumDiamondPackTypes::small;
  int32_t previousQuantity = 0;
};

struct ShopIncentivePopupRequest {
  int32_t freeDiamondsQuantity = 0;
};

}  // namespace Quenthal
