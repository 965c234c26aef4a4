#include "screens/shop/UIShopItemChest.h"

#include "engine/text/StringFormat.h"
#include "screens/shop/UIShopCheckout.h"
#include "state/SharedManager.h"

namespace Quenthal {

void UIShopItemChest::Setup(int32_t itemId, int32_t price, EnumChestType chest, bool shopVariant, bool bought) {
  shopItemId = itemId;
  priceVirtualCurrency = price;
  chestType = chest;
  isShopVariant = shopVariant;
  purchased = bought;
  currencyType = chest == EnumChestType::ChestForGold ? EnumCurrencyType::Gold : EnumCurrencyType::Diamonds;
  SetCaption(::Engine::Format("{0:N0}", price));
}

void UIShopItemChest::TryToBuy() {
  if (priceVirtualCurrency < 1) return;
  const SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  const bool affordable = currencyType == EnumCurrencyType::Diamonds
                              ? wallet->Diamonds() >= priceVirtualCurrency
                              : wallet->Gold() >= static_cast<float>(priceVirtualCurrency);
  // Debt: the no-currency popup and its scroll to the packs come with the card.
  if (!affordable) return;
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemChest(shopItemId, priceVirtualCurrency, currencyType);
}

}  // namespace Quenthal
