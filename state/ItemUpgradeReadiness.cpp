#include "state/ItemUpgradeReadiness.h"

#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/JsonEntity_Item.h"

namespace Quenthal {

bool ItemUpgradeReadiness::IsReadyForUpgrade(const JsonEntity_Item& item) {
  // An item not yet found (level 0) has nothing to upgrade.
  if (item.ItemLevel < 1) return false;
  const auto* costs = UpgradeCosts::Instance();
  if (!costs) return false;
  return item.ItemQuantity >= costs->GetUpgradeCostParts(item.ItemLevel, item.Rarity, item.Tier);
}

}  // namespace Quenthal
