#include "screens/shop/UIShopItemSpecialOffer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/UIShopCheckout.h"

namespace Quenthal {

void UIShopItemSpecialOffer::Setup(int32_t type, int32_t location, int32_t itemId, int32_t offer,
                                   int32_t availabilityTime, int32_t spenderValue, int32_t spenderTierMin,
                                   int32_t spenderTierMax, int32_t discount,
                                   std::vector<SpecialOfferContentSlot> slots) {
  specialOfferType = static_cast<EnumSpecialOffers>(type);
  currentSpecialOfferLocation = static_cast<SpecialOfferLocation>(location);
  shopItemId = itemId;
  offerId = offer;
  values = {offer, availabilityTime, spenderValue, spenderTierMin, spenderTierMax, discount};
  rewardSlots = std::move(slots);
  quantityDiamondsInPack = quantityGoldInPack = quantityRubiesInPack = 0;
  for (const SpecialOfferContentSlot& slot : rewardSlots) {
    if (slot.contentType != SpecialOfferSlotContentType::VirtualCurrency) continue;
    if (slot.currencyType == EnumCurrencyType::Diamonds) quantityDiamondsInPack += slot.quantity;
    else if (slot.currencyType == EnumCurrencyType::Gold) quantityGoldInPack += slot.quantity;
    else if (slot.currencyType == EnumCurrencyType::Rubies) quantityRubiesInPack += slot.quantity;
  }
  // The width grows with the slots: the list places a lone first card by it.
  const size_t count = rewardSlots.size();
  itemLength = count <= 2 ? 316.f : count == 3 ? 460.f : 608.f;
  SetCaption(::Engine::Format("{0:N0}", quantityDiamondsInPack > 0 ? quantityDiamondsInPack : quantityGoldInPack));
}

void UIShopItemSpecialOffer::TryToBuy() {
  UIShopCheckout* checkout = UIShopCheckout::Instance();
  if (!checkout) return;
  ::Engine::Transform* self = GetTransform();
  checkout->TryToBuyShopItemSpecialOffer(
      currentSpecialOfferLocation, shopItemId, offerId, quantityDiamondsInPack,
      diamondsAnimationPos ? diamondsAnimationPos.Get() : self, quantityGoldInPack,
      goldAnimationPos ? goldAnimationPos.Get() : self, quantityRubiesInPack, self,
      std::make_shared<UIShopCheckout::IconQueue>(), 0, vipPointsSource.Get());
}

}  // namespace Quenthal
