#pragma once
// The card of a diamond pack: a paid pack, the free pack of a rewarded
// video or the double offer's pack. A paid pack buys through the checkout.

#include <cstdint>

#include "engine/core/Handle.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemDiamondPack final : public UIShopCard {
 public:
  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, int32_t quantityDiamondsInPack,
             bool useIncentivePopup, bool isDoubleOffer, int32_t previousQuantity);
  void TryToBuy();

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t quantityDiamondsInPack = 0;
  bool useIncentivePopup = false;
  bool isDoubleOffer = false;
  int32_t previousQuantity = 0;
  // Set by the list from the data set's places.
  bool isBestOffer = false;
  bool isMostPopular = false;
  ::Engine::Handle<::Engine::Transform> diamondIcon;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
};

}  // namespace Quenthal
