#pragma once
// The subscription's card: its billing period, its perks and whether it is
// active; an active card is narrower (its price details go).

#include <cstdint>
#include <vector>

#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"

namespace Quenthal {

class UIShopItemSubscription final : public UIShopCard {
 public:
  enum class SubscriptionLocation : int32_t { Shop = 0, NewSpecialOfferPopup = 1 };
  enum class ActivityPeriod : int32_t { Day = 0, Week = 1, Month = 2 };

  void Setup(SubscriptionLocation subscriptionLocation, int32_t shopItemId, int32_t offerId,
             ActivityPeriod activityPeriod, std::vector<SubscriptionContentSlot> rewardSlots, bool isSubscribed);

  SubscriptionLocation currentSubscriptionLocation = SubscriptionLocation::Shop;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  ActivityPeriod currentActivityPeriod = ActivityPeriod::Day;
  std::vector<SubscriptionContentSlot> rewardSlots;
  bool isSubscribed = false;
};

}  // namespace Quenthal
