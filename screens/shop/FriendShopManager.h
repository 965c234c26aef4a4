#pragma once
// The friend shop, where friend points buy rewards. For now only its
// loading; its stock and day change come with the shop. Instance is set
// when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class FriendShopManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FriendShopManager> {
 public:
  // Reads the friend shop's stock from the save.
  void LoadFriendShop();
  // The friend shop's daily stock. Debt: it comes with the shop.
  void OnDayChange() {}

 private:
  NeighbourEntry<void()> loadFriendShopEntry_{SharedManagerNeighbours::LoadFriendShop, [this] { LoadFriendShop(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::FriendShopOnDayChange, [this] { OnDayChange(); }};
};

}  // namespace Quenthal
