// Item order and the power formulas of GameUtils. Arithmetic in single
// floats; whole-number divisions truncate toward zero.

#include "balance/calculator/Items.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/StoryManager.h"

namespace Quenthal {
namespace {

// Compares instead of subtracting, so distant values can't overflow.
int32_t Sign(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int32_t GameUtils::ItemSortKey(const JsonEntity_Item& item, int32_t lastPassedLevelMain) {
  // The level at which this class, type and rarity opens. An unowned locked item gets 20 minus it,
  // so an unlock level of 12 gives 8, and later unlocks sort lower still.
  const int32_t unlock = GMCalculator::Items::Instance()->GetUnlockLevel(item.ItemClass, item.Type, item.Rarity);
  // A locked item the player holds no parts of sorts below every other.
  if (lastPassedLevelMain < unlock && item.ItemQuantity < 1 && item.ItemLevel < 1) return 20 - unlock;
  int32_t base = 40;
  // The bases lie 100 million apart, so type outweighs rarity: weapon, armour, helmet, then gear.
  // A weapon whose rarity value is 2 gets 400,000,042.
  switch (item.Type) {
    case EnumItemType::Helmet: base = 200'000'040; break;
    case EnumItemType::Armor: base = 300'000'040; break;
    case EnumItemType::Weapon: base = 400'000'040; break;
    case EnumItemType::AdditionalGear: base = 100'000'040; break;
    default: break;
  }
  return base + static_cast<int32_t>(item.Rarity);
}

int32_t GameUtils::CompareItems(const JsonEntity_Item& a, const JsonEntity_Item& b) {
  // Read once, so both keys are judged against the same story progress.
  const int32_t level = StoryManager::LastPassedLevelMain();
  const int32_t keyA = ItemSortKey(a, level);
  const int32_t keyB = ItemSortKey(b, level);
  if (keyA != keyB) return Sign(keyA, keyB);
  // Matters for locked items, whose key holds no rarity and can tie; unlocked keys already include
  // it.
  return Sign(static_cast<int32_t>(a.Rarity), static_cast<int32_t>(b.Rarity));
}

// The integer division adds a step of 30 at every fifth level: level 4 gives 100, level 5 gives
// 125 + 30 = 155.
int32_t GameUtils::PowerPerLevel(int32_t level) { return 25 * level + 30 * (level / 5); }

int32_t GameUtils::CalculatePowerMin(int32_t level, EnumItemRarity rarity) {
  // Rarity counts as extra levels, so it can also carry an item over a step: level 3 with 2 extra
  // gives 155 instead of 75.
  return PowerPerLevel(level + VARNConstants::RarityItemExtraLevel(rarity));
}

int32_t GameUtils::CalculatePowerMax(int32_t level, EnumItemRarity rarity) {
  // Stays 0 for a rarity not listed below, making maximum and minimum equal.
  int32_t spread = 0;
  switch (rarity) {
    case EnumItemRarity::Common: spread = 5; break;
    case EnumItemRarity::Rare: spread = 10; break;
    case EnumItemRarity::Epic:
    case EnumItemRarity::Legendary: spread = 15; break;
    case EnumItemRarity::Mythic: spread = 20; break;
    default: break;
  }
  return CalculatePowerMin(level, rarity) + spread;
}

int32_t GameUtils::CalculatePower(int32_t level, EnumItemRarity rarity, EnumItemType type, bool isEnemy) {
  const auto* items = GMCalculator::Items::Instance();
  switch (type) {
    case EnumItemType::Helmet: return BalanceMath::Trunc(items->GetItemHelmetHealth(rarity, level, isEnemy));
    case EnumItemType::Armor: return BalanceMath::Trunc(items->GetItemArmorHealth(rarity, level, isEnemy));
    case EnumItemType::AdditionalGear:
      return BalanceMath::Trunc(items->GetItemAdditionalGearHealth(rarity, level, isEnemy));
    // Truncates before tripling, so damage of 10.9 gives 30, not 32, and a weapon's power is
    // always a multiple of 3.
    case EnumItemType::Weapon: return 3 * BalanceMath::Trunc(items->GetItemDmg(rarity, level, isEnemy));
    default: return 0;
  }
}

float GameUtils::CalculatePower(const ItemStats& stats, EnumItemType) {
  // The item type plays no part here; power follows from the stats' damage and health alone.
  return CalculateGameStatsPower(stats.Damage(), stats.HP());
}

float GameUtils::CalculateGameStatsPower(float damage, float hp) {
  // Eleven health weigh as much as one damage: damage 20 with 55 health gives 25.
  const float power = damage + hp / 11.0f;
  // A badge never shows a power of 0.
  return power == 0 ? 1.0f : power;
}

// Scores the secondary stats only, leaving out damage and health. The two groups differ in weight
// by a factor of 100: 50 in the first adds 0.05, as does 0.5 in the second. A new stat must join
// the group that fits its scale.
float GameUtils::calculateItemStatsValue(const ItemStats& s) {
  const float small = s.CriticalHitChance + s.CriticalHitDamage + s.HPRegeneration + s.MovementSpeed + s.SlowChance;
  const float large = s.DecreaseSkillCooldown + s.StunChance + s.LifeSteal + s.LethalPoisonChance + s.BleedingChance +
                      s.AttackSpeed + s.DamageReduction + s.ImmobilityTimeReduction;
  return 0.001f * small + 0.1f * large;
}

}  // namespace Quenthal
