#include "screens/shop/DirectDealsManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void DirectDealsManager::LoadDirectDeals() {
  // Debt: the deals and their timers come with the shop.
  ::Orvandel::Log::Info("DirectDealsManager: no saved direct deals to read yet");
}

}  // namespace Quenthal
