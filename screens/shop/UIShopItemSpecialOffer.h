#pragma once
// The card of one special offer: its picture's offer, where it sits, its
// values from the data set and its reward slots. A tap buys it through the
// checkout with the diamonds and gold its slots hold.

#include <cstdint>
#include <vector>

#include "config/analytics/ShopEnums.h"
#include "engine/core/Handle.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemSpecialOffer final : public UIShopCard {
 public:
  void Setup(int32_t specialOfferType, int32_t specialOfferLocation, int32_t shopItemId, int32_t offerId,
             int32_t availabilityTime, int32_t spenderValue, int32_t spenderTierMin, int32_t spenderTierMax,
             int32_t discount, std::vector<SpecialOfferContentSlot> rewardSlots);
  void TryToBuy();

  EnumSpecialOffers specialOfferType{};
  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  SpecialOfferEntryValues values;
  std::vector<SpecialOfferContentSlot> rewardSlots;
  int32_t quantityDiamondsInPack = 0;
  int32_t quantityGoldInPack = 0;
  int32_t quantityRubiesInPack = 0;
  ::Engine::Handle<::Engine::Transform> diamondsAnimationPos, goldAnimationPos;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
};

}  // namespace Quenthal
