#pragma once
// The enchantments as item statistics read them: an enchantment's primary
// statistic and its damage reduction, each as one (stat, value) pair.
// Debt: the enchantment data set is not read yet, so every enchantment
// answers (DamagePercentReduction, 0), as None does.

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
};

}  // namespace Quenthal
