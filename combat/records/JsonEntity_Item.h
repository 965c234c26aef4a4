#pragma once
// One item of the inventory or of a hero's party record: what it is (slot,
// class, rarity, level, parts held, tier, enchantment), where it stands
// (index, equipped, new) and its numbers as ItemStats JSON text in Data.
// In JSON every value is a string ("True"/"False" for flags) and Data is a
// nested object; records come back from the game server too, so a read
// checks every value and fails as a whole (logged) on a malformed one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

class ItemBase;

class JsonEntity_Item {
 public:
  EnumItemType Type = EnumItemType::Helmet;
  EnumClass ItemClass = EnumClass::WeaponShield;
  EnumItemRarity Rarity = EnumItemRarity::Basic;
  bool IsEquiped = false;
  bool IsNew = false;
  int32_t Index = 0;
  int32_t ItemLevel = 0;
  // The spare copies (parts) held of the item.
  int64_t ItemQuantity = 0;
  ::Quenthal::EnchantmentType EnchantmentType = ::Quenthal::EnchantmentType::None;
  int32_t EnchantmentLevel = 0;
  // A negative tier lets the parts cost follow the level.
  int32_t Tier = 0;
  // The statistics as ItemStats JSON text; none when the record has none.
  std::optional<std::string> Data;
  // Carried to the fighter's item set-up, never written to JSON.
  std::optional<std::string> ForcedPrefabPath;
  std::string Theme;

  // referencedClass (and isEnemy) take no part in the result.
  static std::optional<JsonEntity_Item> CreateFromJSON(std::string_view jsonString, EnumClass referencedClass);
  static std::optional<JsonEntity_Item> CreateFromJSON(const Engine::JsonValue& json, EnumClass referencedClass,
                                                       bool isEnemy);
  // The record as a JSON object, for the caller to place in a list.
  static Engine::JsonValue CreateJSON(const JsonEntity_Item& entity);
  // The compact text of CreateJSON(entity), appended to `out` without the
  // value tree: a saved inventory writes every record this way.
  static void AppendJSON(std::string& out, const JsonEntity_Item& entity);
  // AppendJSON in two parts: the brace and every member before the stats,
  // then the stats (when any) and the closing brace. The second depends on
  // Data alone, so a saved list whose record kept its stats writes only
  // the first again.
  static void AppendJSONHead(std::string& out, const JsonEntity_Item& entity);
  static void AppendJSONTail(std::string& out, const JsonEntity_Item& entity);
  // The same item: equal stats texts (two absent ones are equal), index,
  // level, rarity, slot and class; enchantment, tier, parts and flags aside.
  static bool Compare(const JsonEntity_Item& item1, const JsonEntity_Item& item2);
  // A record of a piece a fighter wears: its identity copied, its stats as
  // "Data". Defined with the pieces (combat/items/), above these records.
  static JsonEntity_Item CreateFromItemBase(const ItemBase& item);
};

}  // namespace Quenthal
