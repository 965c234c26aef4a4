#include "screens/inventory/InventoryItemScrollManager.h"

#include "state/ItemUpgradeReadiness.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr size_t ClassIndex(EnumClass characterClass) { return static_cast<size_t>(characterClass); }

bool IsClass(EnumClass characterClass) {
  return characterClass >= EnumClass::WeaponShield && characterClass < EnumClass::Count;
}

}  // namespace

void InventoryItemScrollManager::RefreshItemsCount() {
  std::vector<JsonEntity_Item> items;
  if (const auto* shared = SharedManager::Instance()) {
    items.reserve(shared->allItemsInInventory.size());
    for (const auto& record : shared->allItemsInInventory)
      if (record) items.push_back(*record);
  }
  RefreshItemsCount(items);
}

void InventoryItemScrollManager::RefreshItemsCount(const std::vector<JsonEntity_Item>& items) {
  newItems_.fill(0);
  readyForUpgrade_.fill(0);
  for (const auto& item : items) {
    if (!IsClass(item.ItemClass)) continue;
    if (item.IsNew) ++newItems_[ClassIndex(item.ItemClass)];
    if (IsReadyForUpgrade(item)) ++readyForUpgrade_[ClassIndex(item.ItemClass)];
  }
}

int32_t InventoryItemScrollManager::NewItemsCount(EnumClass characterClass) const {
  return IsClass(characterClass) ? newItems_[ClassIndex(characterClass)] : 0;
}

int32_t InventoryItemScrollManager::ReadyForUpgradeCount(EnumClass characterClass) const {
  return IsClass(characterClass) ? readyForUpgrade_[ClassIndex(characterClass)] : 0;
}

bool InventoryItemScrollManager::IsReadyForUpgrade(const JsonEntity_Item& item) {
  return ItemUpgradeReadiness::IsReadyForUpgrade(item);
}

}  // namespace Quenthal
