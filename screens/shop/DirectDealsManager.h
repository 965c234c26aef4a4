#pragma once
// The shop's direct deals. For now their loading and the two marks the hub
// reads; the deals, their timers and purchases come with the shop. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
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

 private:
  NeighbourEntry<void()> loadDirectDealsEntry_{SharedManagerNeighbours::LoadDirectDeals, [this] { LoadDirectDeals(); }};
};

}  // namespace Quenthal
