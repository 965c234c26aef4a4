#pragma once
// What improving an item costs in item parts, and what parts are worth in
// ingots. A component of the calculator object, reached through Instance.
// Formulas compute in single precision and read their rows from
// BalanceTables; a row the tables lack (a rarity outside Common to Mythic,
// a tier outside 0 to 6) is logged and answered with the least cost.

#include <cstdint>

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UpgradeCosts : public Engine::Behaviour {
 public:
  static UpgradeCosts* Instance();

  // Tier7 above level 60, else (level - 1) / 10 truncated: 0 to 10 is Tier1.
  static EnumItemTiers GetItemTierEnum(int level);
  // The nearest multiple of rounder, halves to the even multiple, truncated.
  static int MRound(float value, float rounder);

  // The parts that raise an item from `level` to the next level: a multiple
  // of 5, at least 2. A negative itemTier means the tier of the level.
  int GetUpgradeCostParts(int level, EnumItemRarity itemRarity, int itemTier) const;
  // The ingots that `itemQuantity` parts of the rarity are worth: the parts
  // times the evolve costs of every rarity below it (0 outside Common to
  // Mythic); unless withoutModifier, times the conversion modifier and
  // truncated.
  int64_t GetIngotsFromItemQuantity(int64_t itemQuantity, EnumItemRarity itemRarity, bool withoutModifier) const;

  // The conversion modifier is this remote parameter, 0.85 when absent.
  static constexpr const char* IngotsModifierPerConversionKey = "_GAME_INGOTS_MODIFIER_PER_CONVERSION";
  static constexpr float DefaultIngotsModifierPerConversion = 0.85f;

 private:
  static inline Engine::Handle<UpgradeCosts> instance_;
};

}  // namespace Quenthal
