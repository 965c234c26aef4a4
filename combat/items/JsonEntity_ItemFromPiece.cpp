/*
 * Copies a worn piece's identity, level, enchantment and flags into a plain item record, with its
 * stats turned to JSON as the record's Data. The piece is left unchanged, and its sprites and
 * secondary mark are not carried over.
 */
#include "combat/items/ItemBase.h"
#include "combat/records/JsonEntity_Item.h"

namespace Quenthal {

JsonEntity_Item JsonEntity_Item::CreateFromItemBase(const ItemBase& item) {
  JsonEntity_Item record;
  record.Type = item.ItemType;
  record.ItemClass = item.ItemClass;
  record.Rarity = item.Rarity;
  record.Index = item.Index;
  record.ItemLevel = item.ItemLevel;
  record.ItemQuantity = item.ItemQuantity;
  record.EnchantmentLevel = item.EnchantmentLevel;
  record.EnchantmentType = item.EnchantmentType;
  record.IsNew = item.IsNew;
  record.IsEquiped = item.IsEquiped;
  record.Tier = item.Tier;
  record.Data = item.Stats.ToJSON();
  return record;
}

}  // namespace Quenthal
