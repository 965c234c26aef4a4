// The statistics of a new or rebuilt item, from the balance tables.

#include "balance/calculator/Items.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/ItemStats.h"

namespace Quenthal {
namespace {

using S = EnumItemStat;

// The effects an item's extra effects raise; the others (health, damage,
// critical damage, element, lethal poison, gold) stay listed and add nothing.
bool TakesExtraEffect(EnumItemStat stat) {
  switch (stat) {
    case S::CriticalHitChance:
    case S::HPRegeneration:
    case S::MovementSpeed:
    case S::DodgeChance:
    case S::SlowChance:
    case S::DecreaseSkillCooldown:
    case S::StunChance:
    case S::LifeSteal:
    case S::BleedingChance:
    case S::AttackSpeed:
    case S::ImmobilityTimeReduction:
    case S::DamagePercentReduction: return true;
    default: return false;
  }
}

// The identity, the table values and the effects or earlier statistics,
// with the power; neither the shown list nor the map.
ItemStats RandomFields(int32_t level, int64_t quantity, EnumItemRarity rarity, EnumItemType type, int32_t tier,
                       EnchantmentType enchantmentType, int32_t enchantmentLevel, EnumClass weaponType,
                       const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary, bool isEnemy) {
  ItemStats stats;
  stats.LEVEL = level;
  stats.QUANTITY = quantity;
  stats.TIER = tier;
  stats.CLASS = static_cast<int32_t>(weaponType);
  stats.RARITY = rarity;
  stats.TYPE = type;

  const auto* items = GMCalculator::Items::Instance();
  switch (type) {
    case EnumItemType::Helmet: stats.SetHP(items->GetItemHelmetHealth(rarity, level, isEnemy)); break;
    case EnumItemType::Armor: stats.SetHP(items->GetItemArmorHealth(rarity, level, isEnemy)); break;
    case EnumItemType::Weapon: stats.SetDamage(items->GetItemDmg(rarity, level, isEnemy)); break;
    case EnumItemType::AdditionalGear: stats.SetHP(items->GetItemAdditionalGearHealth(rarity, level, isEnemy)); break;
    default: break;
  }

  // While the first fights and the first inventory visit are still to come,
  // an item rebuilt from earlier statistics keeps them.
  const bool fromTables = !itemStatsDictionary || TutorialProgress::IsFightAndInventoryFinished() ||
                          (!isEnemy && TutorialProgress::IsEntryFinished());
  if (fromTables) {
    stats.allEffects = items->GetAllExtraEffects(rarity, level, weaponType, type, isEnemy, false);
    const auto enchantment = items->GetAllExtraEffectsFromEnchantment(enchantmentType, enchantmentLevel, type, isEnemy);
    stats.allEffects.insert(stats.allEffects.end(), enchantment.begin(), enchantment.end());
    for (const auto& [stat, percent] : stats.allEffects)
      if (TakesExtraEffect(stat)) *stats.EffectField(stat) += percent * 0.01f;
  } else {
    // The earlier statistics laid over the table values, never zeroing the
    // item's damage or health: a rebuilt item keeps its numbers in its text.
    for (const auto& [stat, value] : *itemStatsDictionary) {
      if (stat == S::HP) stats.SetHP(value);
      else if (stat == S::Damage) stats.SetDamage(value);
      else if (float* field = stats.EffectField(stat)) *field = value;
    }
  }

  stats.POWER = GameUtils::CalculatePower(stats, type);
  return stats;
}

}  // namespace

ItemStats ItemStats::CreateRandomStats(int32_t level, int64_t quantity, EnumItemRarity rarity, EnumItemType type,
                                       int32_t tier, EnchantmentType enchantmentType, int32_t enchantmentLevel,
                                       EnumClass weaponType, bool,
                                       const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                       bool isEnemy) {
  ItemStats stats = RandomFields(level, quantity, rarity, type, tier, enchantmentType, enchantmentLevel, weaponType,
                                 itemStatsDictionary, isEnemy);
  stats.CreateListOfStats();
  stats.createDictionaryStats();
  (*stats.ItemStats_DICTIONARY)[S::POWER] = stats.POWER;
  return stats;
}

std::string ItemStats::CreateRandomStatsText(int32_t level, int64_t quantity, EnumItemRarity rarity,
                                             EnumItemType type, int32_t tier, EnchantmentType enchantmentType,
                                             int32_t enchantmentLevel, EnumClass weaponType,
                                             const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                             bool isEnemy) {
  return RandomFields(level, quantity, rarity, type, tier, enchantmentType, enchantmentLevel, weaponType,
                      itemStatsDictionary, isEnemy)
      .ToJSON();
}

}  // namespace Quenthal
