#include "screens/shop/FriendShopManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void FriendShopManager::LoadFriendShop() {
  // Debt: the stock and its day change come with the shop.
  ::Orvandel::Log::Info("FriendShopManager: no saved friend shop to read yet");
}

}  // namespace Quenthal
