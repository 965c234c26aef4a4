#pragma once
// The card of a gold pack sold for diamonds (in the shop, or as the friend
// shop's gold slot).

#include <cstdint>

#include "screens/shop/UIShopCard.h"

namespace Quenthal {

class UIShopItemGoldPack final : public UIShopCard {
 public:
  void Setup(int32_t goldPackType, int32_t priceVirtualCurrency, int32_t quantityGoldInPack, bool isShopVariant,
             bool purchased);

  int32_t goldPackType = 0;
  int32_t priceVirtualCurrency = 0;
  int32_t quantityGoldInPack = 0;
  bool isShopVariant = true;
  bool purchased = false;
};

}  // namespace Quenthal
