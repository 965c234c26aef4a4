#include "screens/shop/UIShopEventSpecialOffer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/UIShopCheckout.h"

namespace Quenthal {

void UIShopEventSpecialOffer::Setup(std::vector<EventSpecialOfferSubOfferContent> content) {
  subOffers = std::move(content);
  SetCaption(::Engine::Format("{0:N0}", static_cast<int32_t>(subOffers.size())));
}

void UIShopEventSpecialOffer::TryToBuy(int32_t subOffer) {
  UIShopCheckout* checkout = UIShopCheckout::Instance();
  if (!checkout || subOffer < 0 || subOffer >= static_cast<int32_t>(subOffers.size())) return;
  const EventSpecialOfferSubOfferContent& offer = subOffers[static_cast<size_t>(subOffer)];
  int32_t diamonds = 0, gold = 0, rubies = 0;
  for (const EventSpecialOfferContentSlot& slot : offer.contentSlots) {
    if (slot.contentType != EventSpecialOfferSlotContentType::VirtualCurrency) continue;
    if (slot.currencyType == EnumCurrencyType::Diamonds) diamonds += slot.quantity;
    else if (slot.currencyType == EnumCurrencyType::Gold) gold += slot.quantity;
    else if (slot.currencyType == EnumCurrencyType::Rubies) rubies += slot.quantity;
  }
  // The big centre view is slot 1, then the small left and right.
  const int32_t slotId = subOffer + 1;
  ::Engine::Transform* self = GetTransform();
  checkout->TryToBuyShopItemSpecialOffer(currentEventSpecialOfferLocation, offer.shopItemId, offer.offerId, diamonds,
                                         self, gold, self, rubies, self,
                                         std::make_shared<UIShopCheckout::IconQueue>(), slotId,
                                         vipPointsSource.Get());
}

}  // namespace Quenthal
