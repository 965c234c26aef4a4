#include "screens/shop/ShopManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void ShopManager::Init() {
  // Debt: offers, purchase limits and subscriptions come with the shop.
  ::Orvandel::Log::Info("ShopManager: no saved offers or subscriptions to read yet");
}

}  // namespace Quenthal
