#include "screens/shop/FriendShopManager.h"

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"

namespace Quenthal {

int32_t FriendShopManager::receivedPoints() {
  return VARNSaveLoadManager::Instance().GetInt(ReceivedPointsKey, 0);
}

void FriendShopManager::SetreceivedPoints(int32_t value) {
  VARNSaveLoadManager::Instance().SetInt(ReceivedPointsKey, value);
}

void FriendShopManager::AddReceivedPoints(int32_t hearts) {
  // A long-lived count must not wrap into a negative one.
  const int64_t sum = static_cast<int64_t>(receivedPoints()) + hearts;
  SetreceivedPoints(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

void FriendShopManager::OnDayChange() {
  SetreceivedPoints(0);
  FriendsManager::FriendPointsModified.Raise();
}

void FriendShopManager::LoadFriendShop() {
  // Debt: the stock and its day change come with the shop.
  ::Orvandel::Log::Info("FriendShopManager: no saved friend shop to read yet");
}

}  // namespace Quenthal
