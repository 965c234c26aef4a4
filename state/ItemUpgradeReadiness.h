#pragma once
// Whether an item's parts cover the cost of its next level, as the game
// state's counts and the inventory screen's marks read it. Main thread.

namespace Quenthal {

class JsonEntity_Item;

struct ItemUpgradeReadiness {
  // An item not yet found, or with no upgrade costs loaded, is not ready.
  static bool IsReadyForUpgrade(const JsonEntity_Item& item);
};

}  // namespace Quenthal
