#pragma once
// The card of a ruby pack; it buys through the checkout.

#include <cstdint>

#include "engine/core/Handle.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemRubyPack final : public UIShopCard {
 public:
  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId);
  void TryToBuy();

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t quantityRubiesInPack = 0;
  ::Engine::Handle<::Engine::Transform> rubyIcon;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
};

}  // namespace Quenthal
