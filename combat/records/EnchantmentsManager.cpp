#include "combat/records/EnchantmentsManager.h"

namespace Quenthal {

EnchantmentsManager& EnchantmentsManager::Instance() {
  static EnchantmentsManager manager;
  return manager;
}

EnchantmentsManager::StatValue EnchantmentsManager::GetPrimaryStat(EnchantmentType) const {
  return {EnumItemStat::DamagePercentReduction, 0.0f};
}

EnchantmentsManager::StatValue EnchantmentsManager::GetDamageReduction(EnchantmentType, int, bool) const {
  return {EnumItemStat::DamagePercentReduction, 0.0f};
}

}  // namespace Quenthal
