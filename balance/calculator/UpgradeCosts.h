#pragma once
// What improving an item costs: the gold, diamonds and item parts of one
// level, the parts of an evolve, and what parts are worth in ingots. A
// component of the calculator object, reached through Instance; its three
// tables start with the built-in rows and are overwritten in place by the
// balance document.
//
// Formulas compute in single precision, in the written order; ceilings and
// truncations saturate at the int range. A row the tables lack (a rarity
// outside Common to Mythic, a tier outside 0 to 6) is logged and answered
// with the least cost.

#include <cstdint>
#include <map>
#include <optional>

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class JsonEntity_Item;

// One cost curve: the cost at level L is (multiplier * (L + 1) / divider)
// ^ power.
struct ValuesBaseItemModifiers {
  float multiplier = 0;
  float power = 0;
  bool operator==(const ValuesBaseItemModifiers&) const = default;
};

// The curves of item parts, gold and diamonds of one rarity.
struct ValuesBaseItemCost {
  ValuesBaseItemModifiers itemQuantity;
  ValuesBaseItemModifiers gold;
  ValuesBaseItemModifiers diamonds;
  bool operator==(const ValuesBaseItemCost&) const = default;
};

// The dividers of one level band.
struct ValuesBaseItemUpgradeCostDividers {
  float itemQuantity = 0;
  float gold = 0;
  float diamonds = 0;
  bool operator==(const ValuesBaseItemUpgradeCostDividers&) const = default;
};

// Selects a curve.
enum class EnumBaseItemsCost : int {
  ItemQuantity = 0,
  Gold = 1,
  Diamond = 2,
};

class UpgradeCosts : public Engine::Behaviour,
                     public ::Engine::SceneSingleton<UpgradeCosts, ::Engine::Registration::WhenFound> {
 public:
  static UpgradeCosts* Instance();

  UpgradeCosts();

  std::map<EnumItemRarity, ValuesBaseItemCost> baseItemsCost;
  std::map<EnumItemTiers, ValuesBaseItemUpgradeCostDividers> baseItemsUpgradeCostDividers;
  // Parts that evolve an item of the rarity to the next one.
  std::map<EnumItemRarity, int> evolveCost;

  // Any modifierType other than Gold and Diamond gives the item-parts curve.
  ValuesBaseItemModifiers GetBaseItemsModifiers(EnumItemRarity itemRarity, EnumBaseItemsCost modifierType) const;
  ValuesBaseItemUpgradeCostDividers GetBaseItemsUpgradeCostDividers(EnumItemTiers itemTier) const;

  // Tier7 above level 60, else (level - 1) / 10 truncated: 0 to 10 is Tier1.
  static EnumItemTiers GetItemTierEnum(int level);
  // The nearest multiple of rounder, halves to the even multiple, truncated.
  static int MRound(float value, float rounder);

  // The parts that raise an item from `level` to the next level: a multiple
  // of 5, at least 2. A negative itemTier means the tier of the level.
  int GetUpgradeCostParts(int level, EnumItemRarity itemRarity, int itemTier) const;
  // The rarity's evolve cost; level and tier do not matter.
  int GetEvolveCostParts(int level, EnumItemRarity itemRarity, int itemTier) const;
  // The gold of one level, at least 1; the tier is always the level's own.
  // withModifier adds the surcharge of Common, Rare and Epic items past their
  // remote level limit; withSkill takes off the GoodSeller (percent) and
  // UpgradeCostReduction (hundredths of a percent) bonuses.
  int GetUpgradeCostGold(int level, EnumItemRarity itemRarity, bool withSkill, int itemTier, bool withModifier) const;
  // The same for diamonds, without a surcharge.
  int GetUpgradeCostDiamonds(int level, EnumItemRarity itemRarity, bool withSkill, int itemTier) const;

  // The ingots one item of the rarity is worth: the evolve costs of every
  // rarity below it multiplied; 1 for Common and for rarities without a row.
  int GetIngotsPerItem(EnumItemRarity itemRarity) const;
  // Every part invested in the item (-1 below level 1, else the part costs
  // of its levels less 1) plus its spare parts.
  int64_t GetTotalItemQuantity(const JsonEntity_Item& itemForConvert) const;
  // The gold price (at least 1) of smelting the item's parts, the spare ones
  // or with total all of them; itemQuantity gets the parts the price covers,
  // fewer when the wallet buys only some.
  int64_t GetCostConversionToIngots(const JsonEntity_Item& itemForConvert, int64_t& itemQuantity, bool total) const;
  // The items of the rarity the player's ingots buy; 0 outside Common to
  // Mythic.
  int64_t GetItemQuantityFromIngots(EnumItemRarity itemRarity) const;
  // The ingots that `itemQuantity` parts of the rarity are worth (0 outside
  // Common to Mythic); unless withoutModifier, times the conversion modifier
  // and truncated.
  int64_t GetIngotsFromItemQuantity(int64_t itemQuantity, EnumItemRarity itemRarity, bool withoutModifier) const;

  // Remote keys of the surcharge and the conversion, with their defaults.
  static constexpr const char* IngotsModifierPerConversionKey = "_GAME_INGOTS_MODIFIER_PER_CONVERSION";
  static constexpr float DefaultIngotsModifierPerConversion = 0.85f;
  static constexpr float DefaultPercentageChangeAfterLimit = 0.05f;

 private:
  // The evolve costs of every rarity below this one multiplied (1 for
  // Common); 0 for a rarity without a row.
  int64_t IngotsProduct(EnumItemRarity itemRarity) const;
  // (m * (L + 1) / d) ^ p for the rarity's curve and the divider of the
  // tier; nothing (logged) when either row is missing.
  std::optional<float> LevelCurve(int level, EnumItemRarity rarity, EnumBaseItemsCost curve, int tier) const;

};

}  // namespace Quenthal
