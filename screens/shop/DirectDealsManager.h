#pragma once
// The shop's direct deals. For now only their loading; the deals, their
// timers and purchases come with the shop. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class DirectDealsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<DirectDealsManager> {
 public:
  // Reads today's deals from the save.
  void LoadDirectDeals();

 private:
  NeighbourEntry<void()> loadDirectDealsEntry_{SharedManagerNeighbours::LoadDirectDeals, [this] { LoadDirectDeals(); }};
};

}  // namespace Quenthal
