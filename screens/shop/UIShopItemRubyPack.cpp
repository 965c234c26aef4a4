#include "screens/shop/UIShopItemRubyPack.h"

#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/UIShopCheckout.h"

namespace Quenthal {

void UIShopItemRubyPack::Setup(SpecialOfferLocation location, int32_t itemId) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  quantityRubiesInPack = IAPManager::RubiesInPack(static_cast<EnumRubiesPackTypes>(itemId));
  SetCaption(::Engine::Format("{0:N0}", quantityRubiesInPack));
}

void UIShopItemRubyPack::TryToBuy() {
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemRubyPack(currentSpecialOfferLocation, shopItemId, quantityRubiesInPack,
                                       rubyIcon ? rubyIcon.Get() : GetTransform(), vipPointsSource.Get());
}

}  // namespace Quenthal
