#include "screens/shop/UIShopItemGoldPack.h"

#include "engine/text/StringFormat.h"

namespace Quenthal {

void UIShopItemGoldPack::Setup(int32_t type, int32_t price, int32_t quantity, bool shopVariant, bool bought) {
  goldPackType = type;
  priceVirtualCurrency = price;
  quantityGoldInPack = quantity;
  isShopVariant = shopVariant;
  purchased = bought;
  SetCaption(::Engine::Format("{0:N0}", quantity));
}

}  // namespace Quenthal
