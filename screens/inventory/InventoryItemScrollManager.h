#pragma once
// The inventory screen's scroll of items, as far as other screens read it:
// per hero class, how many inventory items are new and how many are ready
// for an upgrade (enough parts for the next level). The counters change only
// when RefreshItemsCount recounts them. Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class InventoryItemScrollManager : public ::Engine::Behaviour {
 public:
  // Recounts over every item of the player's inventory.
  void RefreshItemsCount();
  // Recounts over these items.
  void RefreshItemsCount(const std::vector<JsonEntity_Item>& items);

  // 0 for a value outside the classes.
  int32_t NewItemsCount(EnumClass characterClass) const;
  int32_t ReadyForUpgradeCount(EnumClass characterClass) const;

  // Whether the item's parts cover the cost of its next level
  // (state/ItemUpgradeReadiness.h).
  static bool IsReadyForUpgrade(const JsonEntity_Item& item);

 private:
  static constexpr size_t kClasses = static_cast<size_t>(EnumClass::Count);
  std::array<int32_t, kClasses> newItems_{};
  std::array<int32_t, kClasses> readyForUpgrade_{};
};

}  // namespace Quenthal
