#pragma once
// An inventory record as the item screens read it: identity, level, parts
// and matching statistics in its Data text, not yet placed in a tier.

#include <cstdint>
#include <memory>

#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"

namespace Quenthal::Testing {

inline std::shared_ptr<JsonEntity_Item> InventoryRecord(EnumClass cls, EnumItemType type, EnumItemRarity rarity,
                                                        int32_t level, int64_t parts, float damage, float hp) {
  auto record = std::make_shared<JsonEntity_Item>();
  record->ItemClass = cls;
  record->Type = type;
  record->Rarity = rarity;
  record->ItemLevel = level;
  record->ItemQuantity = parts;
  record->Tier = -1;
  ItemStats stats;
  stats.RARITY = rarity;
  stats.CLASS = static_cast<int32_t>(cls);
  stats.TYPE = type;
  stats.SetDamage(damage);
  stats.SetHP(hp);
  record->Data = stats.ToJSON();
  return record;
}

}  // namespace Quenthal::Testing
