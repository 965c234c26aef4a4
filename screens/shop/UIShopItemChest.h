#pragma once
// The card of a chest sold for gold (the chest for gold) or diamonds. A tap
// with the price in the wallet buys it through the checkout, which pays
// and opens it.

#include <cstdint>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "screens/shop/UIShopCard.h"

namespace Quenthal {

class UIShopItemChest final : public UIShopCard {
 public:
  void Setup(int32_t shopItemId, int32_t priceVirtualCurrency, EnumChestType chestType, bool isShopVariant,
             bool purchased);
  // Refuses a price below 1 or one the wallet does not hold.
  void TryToBuy();

  int32_t shopItemId = 0;
  int32_t priceVirtualCurrency = 0;
  EnumChestType chestType = EnumChestType::SmallItems;
  EnumCurrencyType currencyType = EnumCurrencyType::Diamonds;
  bool isShopVariant = true;
  bool purchased = false;
};

}  // namespace Quenthal
