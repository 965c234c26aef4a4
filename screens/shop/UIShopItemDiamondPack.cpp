#include "screens/shop/UIShopItemDiamondPack.h"

#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopCheckout.h"

namespace Quenthal {

void UIShopItemDiamondPack::Setup(SpecialOfferLocation location, int32_t itemId, int32_t quantity, bool incentive,
                                  bool doubleOffer, int32_t previous) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  quantityDiamondsInPack = quantity;
  useIncentivePopup = incentive;
  isDoubleOffer = doubleOffer;
  previousQuantity = previous;
  // The free pack shows its diamonds without the VIP bonus.
  SetCaption(::Engine::Format("{0:N0}", incentive ? quantity : ShopManager::DiamondsWithVipBonus(quantity)));
}

void UIShopItemDiamondPack::TryToBuy() {
  // Debt: the free pack's rewarded video comes with the card.
  if (useIncentivePopup) return;
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemDiamondPack(currentSpecialOfferLocation, shopItemId, quantityDiamondsInPack,
                                          diamondIcon ? diamondIcon.Get() : GetTransform(), vipPointsSource.Get());
}

}  // namespace Quenthal
