#include "screens/shop/UIShopItemSubscription.h"

#include <utility>

#include "engine/text/StringFormat.h"

namespace Quenthal {

void UIShopItemSubscription::Setup(SubscriptionLocation location, int32_t itemId, int32_t offer,
                                   ActivityPeriod period, std::vector<SubscriptionContentSlot> slots,
                                   bool subscribed) {
  currentSubscriptionLocation = location;
  shopItemId = itemId;
  offerId = offer;
  currentActivityPeriod = period;
  rewardSlots = std::move(slots);
  isSubscribed = subscribed;
  itemLength = subscribed ? 403.f : 612.f;
  SetCaption(::Engine::Format("{0:N0}", static_cast<int32_t>(rewardSlots.size())));
}

}  // namespace Quenthal
