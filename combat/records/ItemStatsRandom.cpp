// The statistics of a new item.

#include "balance/calculator/Items.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/ItemStats.h"

namespace Quenthal {
namespace {

float* EffectField(ItemStats& stats, EnumItemStat stat) {
  switch (stat) {
    case EnumItemStat::CriticalHitChance: return &stats.CriticalHitChance;
    case EnumItemStat::CriticalHitDamage: return &stats.CriticalHitDamage;
    case EnumItemStat::HPRegeneration: return &stats.HPRegeneration;
    case EnumItemStat::MovementSpeed: return &stats.MovementSpeed;
    case EnumItemStat::DodgeChance: return &stats.DodgeChance;
    case EnumItemStat::SlowChance: return &stats.SlowChance;
    case EnumItemStat::DecreaseSkillCooldown: return &stats.DecreaseSkillCooldown;
    case EnumItemStat::StunChance: return &stats.StunChance;
    case EnumItemStat::LifeSteal: return &stats.LifeSteal;
    case EnumItemStat::LethalPoisonChance: return &stats.LethalPoisonChance;
    case EnumItemStat::BleedingChance: return &stats.BleedingChance;
    case EnumItemStat::AttackSpeed: return &stats.AttackSpeed;
    case EnumItemStat::DamagePercentReduction: return &stats.DamageReduction;
    case EnumItemStat::ImmobilityTimeReduction: return &stats.ImmobilityTimeReduction;
    default: return nullptr;
  }
}

}  // namespace

ItemStats ItemStats::CreateRandomStats(int32_t level, int64_t quantity, EnumItemRarity rarity, EnumItemType type,
                                       int32_t tier, EnchantmentType, int32_t, EnumClass weaponType, bool,
                                       const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                       bool isEnemy) {
  ItemStats stats;
  stats.LEVEL = level;
  stats.QUANTITY = quantity;
  stats.RARITY = rarity;
  stats.TYPE = type;
  stats.TIER = tier;
  stats.CLASS = static_cast<int32_t>(weaponType);

  const auto* items = GMCalculator::Items::Instance();
  switch (type) {
    case EnumItemType::Weapon: stats.SetDamage(items->GetItemDmg(rarity, level, isEnemy)); break;
    case EnumItemType::Helmet: stats.SetHP(items->GetItemHelmetHealth(rarity, level, isEnemy)); break;
    case EnumItemType::Armor: stats.SetHP(items->GetItemArmorHealth(rarity, level, isEnemy)); break;
    case EnumItemType::AdditionalGear: stats.SetHP(items->GetItemAdditionalGearHealth(rarity, level, isEnemy)); break;
    default: break;
  }
  if (itemStatsDictionary) {
    for (const auto& [stat, value] : *itemStatsDictionary) {
      if (stat == EnumItemStat::HP) stats.SetHP(value);
      else if (stat == EnumItemStat::Damage) stats.SetDamage(value);
      else if (float* field = EffectField(stats, stat)) *field = value;
    }
  }
  stats.POWER = GameUtils::CalculatePower(stats, type);
  return stats;
}

}  // namespace Quenthal
