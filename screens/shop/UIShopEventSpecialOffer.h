#pragma once
// The event offer's card: its three sub-offers side by side. A tap on one
// buys it through the checkout, naming its card slot (1 the big centre, 2
// the small left, 3 the small right) so the event offer keeps it bought.

#include <cstdint>
#include <vector>

#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"

namespace Quenthal {

class UIVipPointsSource;

class UIShopEventSpecialOffer final : public UIShopCard {
 public:
  UIShopEventSpecialOffer() { itemLength = 460; }

  void Setup(std::vector<EventSpecialOfferSubOfferContent> subOffersContent);
  // Buys sub-offer 0 to 2.
  void TryToBuy(int32_t subOffer);

  SpecialOfferLocation currentEventSpecialOfferLocation = SpecialOfferLocation::Shop;
  std::vector<EventSpecialOfferSubOfferContent> subOffers;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
};

}  // namespace Quenthal
