#pragma once
// The enchantments as item statistics read them: an enchantment's primary
// statistic and its damage reduction, each as one (stat, value) pair; the
// prices of enchanting and disenchanting by the item's current enchantment
// level (remote lists); the player's tome stocks, one per element, kept in
// the cloud save and stored at each write.
// Debt: the enchantment data set is not read yet, so every enchantment
// answers (DamagePercentReduction, 0), as None does.

#include <cstdint>
#include <utility>

#include "balance/types/ItemStatEnums.h"

namespace Quenthal {

class EnchantmentsManager {
 public:
  using StatValue = std::pair<EnumItemStat, float>;

  static EnchantmentsManager& Instance();

  // The primary statistic and its base value times 100.
  StatValue GetPrimaryStat(EnchantmentType enchantmentType) const;
  // The base reduction plus the reduction per level above 1, times 100 when
  // forCharacter.
  StatValue GetDamageReduction(EnchantmentType enchantmentType, int enchantmentLevel, bool forCharacter) const;

  // The price of raising an enchantment from currentLevelEnchant: the gold
  // and tome lists at that level, their last entry past the end.
  int GetEnchantCostInGold(int currentLevelEnchant) const;
  int GetEnchantCostInTom(int currentLevelEnchant) const;
  // The diamond list at level - 1 (its last entry past the end); a level
  // below 1 is logged and costs 0.
  int GetDisenchantCostInDiamonds(int currentLevelEnchant) const;
  // The tome prices of the first currentLevelEnchant levels summed, the
  // level first held to the list's length - 1.
  int GetInvestedTomsInItem(int currentLevelEnchant) const;

  // The tome stocks under their cloud keys (default 0).
  int lightningTomCount() const;
  void SetlightningTomCount(int count);
  int poisonTomCount() const;
  void SetpoisonTomCount(int count);
  int fireTomCount() const;
  void SetfireTomCount(int count);
  int iceTomCount() const;
  void SeticeTomCount(int count);
  // The stock of the element's tomes; None and other values hold none (0)
  // and take no write.
  int TomCount(EnchantmentType element) const;
  void SetTomCount(EnchantmentType element, int count);
};

}  // namespace Quenthal
