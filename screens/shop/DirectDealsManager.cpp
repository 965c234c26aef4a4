#include "screens/shop/DirectDealsManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void DirectDealsManager::LoadDirectDeals() {
  // Debt: the deals and their timers come with the shop.
  ::Orvandel::Log::Info("DirectDealsManager: no saved direct deals to read yet");
}

void DirectDealsManager::SetNewDirectDeals() {
  // Debt: the roll of the deals comes with the direct deals themselves.
  ::Orvandel::Log::Info("DirectDealsManager: new direct deals asked for; none are rolled yet");
}

}  // namespace Quenthal
