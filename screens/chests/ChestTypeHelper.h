#pragma once
// Shows the picture of a chest type in a hub chest slot: one container per
// pictured type (Regular, Big, Sponsor, Sparking, Grand, Boss) with its top
// and body parts, and a no-slot variant of each. The Sparking, Grand and
// Boss pictures and the no-slot ones may be absent. Main thread.

#include "balance/types/EnumChestType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ChestController;

class ChestTypeHelper : public ::Engine::Behaviour {
 public:
  using Object = ::Engine::Handle<::Engine::GameObject>;

  Object containerChestNormal, containerChestNormalTop, containerChestNormalBody;
  Object containerChestBig, containerChestBigTop, containerChestBigBody;
  Object containerChestSponsor, containerChestSponsorTop, containerChestSponsorBody;
  Object containerChestSparking, containerChestSparkingTop, containerChestSparkingBody;
  Object containerChestGrand, containerChestGrandTop, containerChestGrandBody;
  Object containerChestBoss, containerChestBossTop, containerChestBossBody;
  Object containerChestNormalNoSlot, containerChestBigNoSlot, containerChestSponsorNoSlot,
      containerChestSparkingNoSlot, containerChestGrandNoSlot, containerChestBossNoSlot;
  // The parts of the type shown last; what the chest's animations move.
  Object containerCurrentChestTop, containerCurrentChestBody;
  ::Engine::Handle<ChestController> chestController;

  void SelectChestType(EnumChestType type, bool disableAll, bool noSlot);
  void DisableAllChests();
};

}  // namespace Quenthal
