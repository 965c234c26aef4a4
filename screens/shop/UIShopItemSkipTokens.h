#pragma once
// The shop's card of a skip-token pack sold for diamonds. Debt: the card's
// price, balance box and purchase come with the card; for now a completed
// purchase credits its tokens and refreshes the skip buttons of the open
// pre-fight summary, so a player who came to the shop for tokens finds the
// skips usable on his return. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIShopItemSkipTokens final : public UIShopCard {
 public:
  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, EnumShopLocation popupLocation);

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  EnumShopLocation popupLocation = EnumShopLocation::Popup;
  int32_t priceVirtualCurrency = 0;
  // The tokens one purchase brings.
  int32_t quantity = 0;
  // The balance icon its purchase flies to; the list points all three
  // cards at the medium pack's, whose card alone shows the balance.
  ::Engine::Handle<::Engine::Transform> currentValueIcon;

  // A purchase went through: the tokens are added and saved, and the open
  // summary's skip buttons are prepared again.
  void OnPurchaseCompleted();
};

}  // namespace Quenthal
