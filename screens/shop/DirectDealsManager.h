#pragma once
// The shop's direct deals. For now their loading, the two marks the hub
// reads and the day's refreshes the shop spends; the deals, their timers and
// purchases come with the shop. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "screens/shop/ShopSavedNumber.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class DirectDealsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<DirectDealsManager> {
 public:
  static DirectDealsManager* instance() { return Instance(); }

  // New deals have been set and not yet seen.
  bool newDirectDeals = false;
  // New deals were made; the hub announces them with a toast.
  bool showDirectDealToast = false;
  // Reads today's deals from the save.
  void LoadDirectDeals();
  // Refreshes of the deals left today, as the cloud save holds them.
  ShopSavedNumber<int32_t, ShopStore::Cloud> resetsAvailable{"resetsAvailableDirectDeals", 0};
  // Rolls a new set of deals.
  void SetNewDirectDeals();

 private:
  NeighbourEntry<void()> loadDirectDealsEntry_{SharedManagerNeighbours::LoadDirectDeals, [this] { LoadDirectDeals(); }};
};

}  // namespace Quenthal
