/*
 * Turns the balance rows of each slot and rarity into level tables and answers from them the
 * damage and health of player and enemy items, along with item parts, extra effects, unlock levels
 * and mythic recipes. The constructor fills the built-in rows and gives the tables their lengths,
 * filled with zeros; PrepareStatsTables must run before statistics are read and again after rows
 * change, because the lookups read the tables. Past a table's end the value grows in steps of 5
 * percent of its last entry. Player items use their own rarity's table; enemy items use the Common
 * one, and rarity only shifts their level beyond its end.
 */
#include "balance/calculator/Items.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "balance/calculator/CalculatorObject.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/utils/BalanceMath.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/Enemies.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/ItemsTunables.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "balance/utils/CharactersManager.h"

namespace Quenthal::GMCalculator {
namespace {

using Remote = PMBindings::PM_RemoteParameters;
using PMBindings::Tuning::Read;
namespace ItemTune = PMBindings::Tuning::Items;
namespace ChestTune = PMBindings::Tuning::Chests;
using S = EnumItemStat;
using T = EnumItemType;
using Rarity = EnumItemRarity;

// The order is relied on: MakeRows pairs each index with a built-in row, and PrepareItemEffects
// pairs list i with rarity i + 1. Reordering would hand values to the wrong rarity.
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic};
constexpr T kSlots[] = {T::Weapon, T::Armor, T::Helmet, T::AdditionalGear};

// ---- Built-in rows ----

struct BuiltInRow {
  float partsMin, partsMax, modifier;
  int base;
  float increase;
  // maxIncrease caps the points gained in one level, not the statistic itself. For a Common
  // weapon, growing 5 percent a level, the cap of 5000 starts to bind once the value passes about
  // 100000.
  int enemyTransition, maxIncrease;
};

// Common to Mythic; the unlock levels are per slot and come separately.
constexpr BuiltInRow kWeaponRows[] = {
    {10, 20, 0.1f, 50, 0.05f, 0, 5000},   {6, 10, 0.1f, 75, 0.06f, 5, 7500},     {3, 5, 0.1f, 150, 0.07f, 10, 10000},
    {1, 2, 0.1f, 300, 0.135f, 20, 15000}, {1, 1, 0.1f, 450, 0.2f, 30, 25000},
};
// Armour, helmets and additional gear share these.
constexpr BuiltInRow kHealthRows[] = {
    {10, 20, 0.1f, 150, 0.05f, 0, 10000},  {6, 10, 0.1f, 225, 0.06f, 5, 30000},     {3, 5, 0.1f, 450, 0.07f, 10, 50000},
    {1, 2, 0.1f, 900, 0.135f, 20, 75000}, {1, 1, 0.1f, 1200, 0.2f, 30, 125000},
};

struct UnlockLevels {
  int warrior, archer, mage;
};
// Read by rarity, then by class group: {2, 3, 0} unlocks a Rare weapon at story level 2 for a
// Paladin, 3 for an Archer and 0 for a Mage.
constexpr UnlockLevels kWeaponUnlock[] = {{0, 0, 0}, {2, 3, 0}, {7, 0, 10}, {60, 12, 13}, {120, 120, 120}};
constexpr UnlockLevels kArmorUnlock[] = {{0, 0, 0}, {0, 1, 2}, {5, 6, 6}, {10, 0, 11}, {120, 120, 120}};
constexpr UnlockLevels kHelmetUnlock[] = {{0, 0, 0}, {1, 0, 3}, {0, 7, 8}, {12, 11, 0}, {120, 120, 120}};
constexpr UnlockLevels kGearUnlock[] = {{0, 0, 0}, {4, 4, 5}, {8, 9, 0}, {0, 14, 15}, {120, 120, 120}};

// The effects stay empty here and are added by PrepareItemEffects. The array sizes are part of the
// parameter types, so a table that does not have five rows fails to compile.
Items::Rows MakeRows(const BuiltInRow (&rows)[5], const UnlockLevels (&unlock)[5]) {
  Items::Rows out;
  for (int i = 0; i < 5; ++i) {
    ValuesItemStatistics& row = out[kRarities[i]];
    row.baseQuantityMin = rows[i].partsMin;
    row.baseQuantityMax = rows[i].partsMax;
    row.quantityModifierPerLevel = rows[i].modifier;
    row.baseStatistic = rows[i].base;
    row.increasePerLevel = rows[i].increase;
    row.enemyLevelTransition = rows[i].enemyTransition;
    row.maxIncreasePerLevel = rows[i].maxIncrease;
    row.unlockLevelWarrior = unlock[i].warrior;
    row.unlockLevelArcher = unlock[i].archer;
    row.unlockLevelMage = unlock[i].mage;
  }
  return out;
}

// Extra effects by rarity, Rare to Mythic (Common has none): type and base;
// every one grows 0.5 a level up to 100.
struct BuiltInEffect {
  S type;
  int base;
};
using EffectLists = std::vector<std::vector<BuiltInEffect>>;
// Index 0 is Rare, not Common. The lists are built on the first call and shared afterwards, so
// callers get a reference that stays valid.
const EffectLists& BuiltInEffects(T slot) {
  static const EffectLists weapon = {
      {{S::AttackSpeed, 10}},
      {{S::AttackSpeed, 20}, {S::StunChance, 5}},
      {{S::AttackSpeed, 30}, {S::StunChance, 10}, {S::LifeSteal, 5}},
      {{S::AttackSpeed, 30}, {S::StunChance, 10}, {S::LifeSteal, 5}},
  };
  static const EffectLists armor = {
      {{S::HPRegeneration, 5}},
      {{S::HPRegeneration, 10}, {S::MovementSpeed, 15}},
      {{S::HPRegeneration, 15}, {S::MovementSpeed, 30}, {S::LifeSteal, 5}},
      {{S::HPRegeneration, 15}, {S::MovementSpeed, 30}, {S::LifeSteal, 5}},
  };
  static const EffectLists helmet = {
      {{S::DecreaseSkillCooldown, 5}},
      {{S::DecreaseSkillCooldown, 10}, {S::MovementSpeed, 15}},
      {{S::DecreaseSkillCooldown, 15}, {S::MovementSpeed, 30}, {S::LifeSteal, 5}},
      {{S::DecreaseSkillCooldown, 15}, {S::MovementSpeed, 30}, {S::LifeSteal, 5}},
  };
  static const EffectLists gear = {
      {{S::BleedingChance, 5}},
      {{S::BleedingChance, 10}, {S::SlowChance, 10}},
      {{S::BleedingChance, 15}, {S::SlowChance, 15}, {S::LifeSteal, 5}},
      {{S::BleedingChance, 15}, {S::SlowChance, 15}, {S::LifeSteal, 5}},
  };
  switch (slot) {
    case T::Weapon: return weapon;
    case T::Armor: return armor;
    case T::Helmet: return helmet;
    default: return gear;
  }
}

// Race resources, then boss resources, per slot.
struct MythicRecipe {
  // Only the kinds of resource are fixed here; the amounts are remote values, and the three world
  // boss resources are added to every slot when the requirements are built.
  T slot;
  ItemResourceType race[3];
  ItemResourceType boss[3];
};
using Res = ItemResourceType;
constexpr MythicRecipe kMythicRecipes[] = {
    {T::Weapon, {Res::Beast, Res::Undead, Res::Chaos}, {Res::OrcBoss, Res::DrowBoss, Res::ChaosBoss}},
    {T::Armor, {Res::Undead, Res::Orc, Res::Drow}, {Res::BeastBoss, Res::DemonBoss, Res::ChaosBoss}},
    {T::Helmet, {Res::Drow, Res::Demon, Res::Chaos}, {Res::BeastBoss, Res::UndeadBoss, Res::OrcBoss}},
    {T::AdditionalGear, {Res::Beast, Res::Orc, Res::Demon}, {Res::UndeadBoss, Res::DrowBoss, Res::DemonBoss}},
};

// ---- Remote values ----

const PMBindings::Tuning::Tunable<int32_t>& ClampStats(Rarity rarity) {
  // Returns the tunable itself rather than its value, so the caller reads the current remote value
  // at the time of use.
  switch (rarity) {
    case Rarity::Common: return ItemTune::CLAMP_STATS_COMMON;
    case Rarity::Rare: return ItemTune::CLAMP_STATS_RARE;
    case Rarity::Epic: return ItemTune::CLAMP_STATS_EPIC;
    case Rarity::Legendary: return ItemTune::CLAMP_STATS_LEGENDARY;
    default: return ItemTune::CLAMP_STATS_MYTHIC;
  }
}

int PowerModificationThreshold() {
  return Read(ItemTune::ENEMIES_POWER_MODIFICATION_LEVEL_THRESHOLD);
}
float PowerModifierAfterThreshold() {
  return Read(ItemTune::ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD);
}

// Adding in 64 bits keeps the sum exact before it is clamped: 2147483647 plus 5 stays 2147483647
// instead of wrapping to a negative statistic.
int32_t SaturatingSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Depends on the rarities being consecutive values. TableOf uses the same range to turn a rarity
// into an index by subtracting 1.
bool HasRow(Rarity rarity) { return rarity >= Rarity::Common && rarity <= Rarity::Mythic; }

// Which statistic an operation reads, and which rows give an enemy item's
// level transition in the normal and the hardcore range.
struct StatisticOperation {
  T slot;
  T normalTransition;
  T hardcoreTransition;
  bool damage;
};
// The slot names the Common table to read, while the two transitions may borrow another slot's
// row: helmets use the armour rows, and hardcore damage uses the additional gear rows. In the
// built-in rows the transitions are equal across slots, so the choice only shows once the rows
// differ.
constexpr StatisticOperation kDamage{T::Weapon, T::Weapon, T::AdditionalGear, true};
constexpr StatisticOperation kArmorHealth{T::Armor, T::Armor, T::AdditionalGear, false};
constexpr StatisticOperation kHelmetHealth{T::Helmet, T::Armor, T::Armor, false};
constexpr StatisticOperation kGearHealth{T::AdditionalGear, T::AdditionalGear, T::AdditionalGear, false};

}  // namespace

// ---- Tables ----

template <class Self>
auto Items::TableOf(Self& self, EnumItemType type, EnumItemRarity rarity) -> decltype(&self.commonStatWeapon) {
  // Rarity picks the line and slot the column. Self may be const or not, so one function serves
  // both the filling and the reading side, and the pointer returned has the matching constness.
  decltype(&self.commonStatWeapon) tables[5][4] = {
      {&self.commonStatWeapon, &self.commonStatArmor, &self.commonStatHelmet, &self.commonStatAdditionalGear},
      {&self.rareStatWeapon, &self.rareStatArmor, &self.rareStatHelmet, &self.rareStatAdditionalGear},
      {&self.epicStatWeapon, &self.epicStatArmor, &self.epicStatHelmet, &self.epicStatAdditionalGear},
      {&self.legendaryStatWeapon, &self.legendaryStatArmor, &self.legendaryStatHelmet,
       &self.legendaryStatAdditionalGear},
      {&self.mythicStatWeapon, &self.mythicStatArmor, &self.mythicStatHelmet, &self.mythicStatAdditionalGear},
  };
  int slot = 0;
  switch (type) {
    case T::Weapon: slot = 0; break;
    case T::Armor: slot = 1; break;
    case T::Helmet: slot = 2; break;
    case T::AdditionalGear: slot = 3; break;
    default: return nullptr;
  }
  return HasRow(rarity) ? tables[static_cast<int>(rarity) - 1][slot] : nullptr;
}

// ---- Creation ----

Items* Items::Instance() { return CalculatorComponent<Items>(); }

Items::Items()
    : statisticsWeapon(MakeRows(kWeaponRows, kWeaponUnlock)),
      statisticsArmor(MakeRows(kHealthRows, kArmorUnlock)),
      statisticsHelmet(MakeRows(kHealthRows, kHelmetUnlock)),
      statisticsAdditionalGear(MakeRows(kHealthRows, kGearUnlock)) {
  // The lengths have to be set here because PrepareStatsTables fills the tables without resizing
  // them and skips empty ones.
  for (T slot : kSlots)
    for (Rarity rarity : kRarities) {
      // 150 entries cover levels 0 to 149. The Common length also decides where enemy items of
      // every rarity leave the table.
      const size_t length = rarity == Rarity::Common ? 150 : rarity == Rarity::Rare ? 70 : 50;
      TableOf(*this, slot, rarity)->assign(length, 0);
    }
  PrepareItemEffects();
  PrepareAllMythicRequirementsDictionary();
}

// Appends without clearing, so it may run only once per object; a second run would list every
// built-in effect twice.
void Items::PrepareItemEffects() {
  for (T slot : kSlots) {
    Rows& rows = slot == T::Weapon  ? statisticsWeapon
                 : slot == T::Armor ? statisticsArmor
                 : slot == T::Helmet ? statisticsHelmet
                                     : statisticsAdditionalGear;
    const EffectLists& lists = BuiltInEffects(slot);
    for (size_t i = 0; i < lists.size(); ++i)
      for (const BuiltInEffect& effect : lists[i])
        rows[kRarities[i + 1]].effects.push_back({effect.type, effect.base, 100, 0.5f});
  }
}

// The cost and amounts are copied from the remote values at this moment, so later changes to those
// values show only after another call, which starts again from an empty map.
void Items::PrepareAllMythicRequirementsDictionary() {
  allMythicRequirements.clear();
  for (const MythicRecipe& recipe : kMythicRecipes) {
    MythicRequirement requirement;
    requirement.costInDiamonds = Read(ItemTune::MYTHIC_CREATION_COST);
    requirement.legendaryLevelNeeded = Read(ItemTune::MYTHIC_CREATION_LEGENDARY_LEVEL_REQUIRED);
    for (ItemResourceType resource : recipe.race)
      requirement.itemRecipe.emplace_back(resource, Read(ItemTune::MYTHIC_CREATION_RESOURCES));
    for (ItemResourceType resource : recipe.boss)
      requirement.itemRecipe.emplace_back(resource, Read(ItemTune::MYTHIC_CREATION_BOSS_RESOURCES));
    // Added last for every slot, which brings each recipe to nine entries: three race, three boss
    // and three world boss resources.
    for (ItemResourceType resource : {Res::WorldBoss1, Res::WorldBoss2, Res::WorldBoss3})
      requirement.itemRecipe.emplace_back(resource, Read(ItemTune::MYTHIC_CREATION_WORLD_BOSS_RESOURCES));
    allMythicRequirements[recipe.slot] = std::move(requirement);
  }
}

// ---- Rows and tables ----

const Items::Rows* Items::RowsOf(EnumItemType type) const {
  switch (type) {
    case T::Weapon: return &statisticsWeapon;
    case T::Armor: return &statisticsArmor;
    case T::Helmet: return &statisticsHelmet;
    case T::AdditionalGear: return &statisticsAdditionalGear;
    default: return nullptr;
  }
}

// Looks up with find, so asking for a rarity without a row answers null and does not create an
// empty row.
const ValuesItemStatistics* Items::Row(EnumItemType type, EnumItemRarity rarity) const {
  const Rows* rows = RowsOf(type);
  if (!rows) return nullptr;
  const auto row = rows->find(rarity);
  return row == rows->end() ? nullptr : &row->second;
}

const std::vector<int32_t>* Items::Table(EnumItemType type, EnumItemRarity rarity) const {
  return TableOf(*this, type, rarity);
}

// Each level is built from the one before, so the loop must go upward. A Common weapon starts at
// 50, and its first growth figure is 0.05 * 50 + 0.01 = 2.51 before R and the conversion to a
// whole number. A slot without a row keeps what its table held.
void Items::PrepareStatsTables() {
  for (T slot : kSlots)
    for (Rarity rarity : kRarities) {
      const ValuesItemStatistics* row = Row(slot, rarity);
      std::vector<int32_t>& table = *TableOf(*this, slot, rarity);
      if (!row || table.empty()) continue;
      table[0] = row->baseStatistic;
      // Written as i + 1 < size so that the unsigned subtraction of size - 1 is not needed.
      for (size_t i = 0; i + 1 < table.size(); ++i) {
        const float grown = row->increasePerLevel * static_cast<float>(table[i]) + 0.01f;
        const int32_t growth = BalanceMath::SaturatingToInt(BalanceMath::R(grown));
        // The cap applies to this level's gain only, and the sum saturates, so high levels flatten
        // at the int limit.
        table[i + 1] = SaturatingSum(table[i], std::min(growth, row->maxIncreasePerLevel));
      }
    }
}

// ---- Statistics ----

float Items::PlayerStatistic(EnumItemType type, EnumItemRarity rarity, int itemLevel) const {
  const std::vector<int32_t>* table = Table(type, rarity);
  // A type or rarity without a table answers a fixed 50 rather than failing.
  if (!table || table->empty()) return 50.0f;
  const int level = std::max(itemLevel, 0);
  // At least 1 and at most the table's length, so c - 1 below is a valid index whatever the remote
  // clamp holds.
  const int clamp = std::max(Read(ClampStats(rarity)), 1);
  const int c = std::min(clamp, static_cast<int>(table->size()));
  float v;
  if (level < c) {
    v = static_cast<float>((*table)[static_cast<size_t>(level)]);
  } else {
    const auto last = static_cast<float>((*table)[static_cast<size_t>(c - 1)]);
    // An Epic weapon at the clamp is the table's last value; every other
    // item is already one step past it there.
    const bool epicWeapon = rarity == Rarity::Epic && type == T::Weapon;
    // The growth is linear, not compound. With c = 50 and a last value of 1000, level 50 gives
    // 1050 and level 52 gives 1150, while an Epic weapon gives 1000 and 1100.
    const auto k = static_cast<float>(static_cast<int64_t>(level) - c + (epicWeapon ? 0 : 1));
    v = last * 0.05f * k + last;
  }
  // Applied after the growth past the clamp, in units of five: 1203 becomes 5 * R(240.6). Values
  // from 10000 up are left as they are.
  if ((rarity == Rarity::Legendary || rarity == Rarity::Mythic) && v < 10000.0f) v = 5.0f * BalanceMath::R(v / 5.0f);
  return v;
}

// Inside the table rarity plays no part: a Common and a Mythic enemy item of level 100 start from
// the same number. The hardcore and threshold rules below are reached only past the table's end,
// even if their levels lie inside it.
float Items::EnemyStatistic(EnumItemType type, EnumItemRarity rarity, int itemLevel) const {
  const StatisticOperation& op = type == T::Weapon   ? kDamage
                                 : type == T::Armor  ? kArmorHealth
                                 : type == T::Helmet ? kHelmetHealth
                                                     : kGearHealth;
  // The pointer can be dereferenced unchecked because each operation names one of the four item
  // slots and Common has a table for all of them.
  const std::vector<int32_t>& table = *Table(op.slot, Rarity::Common);
  const int level = std::max(itemLevel, 0);
  const auto n = static_cast<int64_t>(table.size());
  float v;
  if (level < n) {
    v = static_cast<float>(table[static_cast<size_t>(level)]);
  } else {
    // A missing normal row is reported only in the branch that uses it, since hardcore levels may
    // take their row from another slot.
    const ValuesItemStatistics* normalRow = Row(op.normalTransition, rarity);
    const int64_t h = Remote::HARDCORE_MODE_FROM_LEVEL();
    const auto last = static_cast<float>(table.back());
    if (level > h) {
      const ValuesItemStatistics* hardcoreRow = Row(op.hardcoreTransition, rarity);
      if (!hardcoreRow) {
        Engine::Debug::LogError(fmt::format("Items: no enemy row for rarity {}.", static_cast<int>(rarity)));
        return 0.0f;
      }
      // Each level past the hardcore start counts as several. With h = 200, a base transition of
      // 10, a threshold of 3 and a row transition of 20, level 205 becomes 200 + 10 + 15 + 20 =
      // 245.
      const int64_t e = h + Remote::HARDCORE_BASE_LEVEL_TRANSITION() +
                        static_cast<int64_t>(Remote::HARDCORE_MODE_LEVEL_THRESHOLD()) * (level - h) +
                        hardcoreRow->enemyLevelTransition;
      const float p = op.damage ? Remote::ENEMIES_POWER_HARDCORE_DMG() : Remote::ENEMIES_POWER_HARDCORE_HP();
      // The power factor scales the number of steps, not the last value. Continuing with e = 245,
      // n = 150 and p = 0.01, the factor is 1.45 and the steps are 96, so last is raised by 5
      // percent of itself 139.2 times.
      v = last * 0.05f * ((1.0f + p * static_cast<float>(e - h)) * static_cast<float>(e + 1 - n)) + last;
    } else {
      if (!normalRow) {
        Engine::Debug::LogError(fmt::format("Items: no enemy row for rarity {}.", static_cast<int>(rarity)));
        return 0.0f;
      }
      const int64_t s = PowerModificationThreshold();
      const int64_t e = level + static_cast<int64_t>(normalRow->enemyLevelTransition);
      // The raw level decides the branch, but the factor uses the shifted level e, so rarity
      // strengthens it as well.
      if (level > s) {
        const float k = PowerModifierAfterThreshold();
        v = last * 0.05f * ((1.0f + k * static_cast<float>(e - s)) * static_cast<float>(e + 1 - n)) + last;
      } else {
        // At level 150 with 150 entries a Common item is one step past the end, 1.05 times last; a
        // Mythic one with a transition of 30 is 31 steps past, 2.55 times last.
        v = last * 0.05f * static_cast<float>(e + 1 - n) + last;
      }
    }
  }
  // Levels below 1 have no difficulty row; they take the first level's.
  const auto modificator = op.damage ? EnumEnemyModificators::DMG : EnumEnemyModificators::HP;
  // Applies to values read straight from the table too. The missing-row returns above leave with 0
  // before reaching it.
  return v * Enemies::Instance()->GetDifficultyDistributionEnemyModificators(std::max(itemLevel, 1), modificator);
}

float Items::GetItemDmg(EnumItemRarity rarity, int itemLevel, bool isEnemy) const {
  return isEnemy ? EnemyStatistic(T::Weapon, rarity, itemLevel) : PlayerStatistic(T::Weapon, rarity, itemLevel);
}
float Items::GetItemArmorHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const {
  return isEnemy ? EnemyStatistic(T::Armor, rarity, itemLevel) : PlayerStatistic(T::Armor, rarity, itemLevel);
}
float Items::GetItemHelmetHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const {
  return isEnemy ? EnemyStatistic(T::Helmet, rarity, itemLevel) : PlayerStatistic(T::Helmet, rarity, itemLevel);
}
float Items::GetItemAdditionalGearHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const {
  return isEnemy ? EnemyStatistic(T::AdditionalGear, rarity, itemLevel)
                 : PlayerStatistic(T::AdditionalGear, rarity, itemLevel);
}

// A plain yardstick from the Common weapon table, without rarity transition, hardcore rule or
// difficulty factor. afterChange adds the factor past the power threshold, so both settings agree
// up to that threshold and inside the table.
float Items::GetItemDmgForCompare(bool afterChange, int itemLevel) const {
  const std::vector<int32_t>& table = commonStatWeapon;
  const int level = std::max(itemLevel, 0);
  const auto n = static_cast<int64_t>(table.size());
  if (level < n) return static_cast<float>(table[static_cast<size_t>(level)]);
  const int64_t s = PowerModificationThreshold();
  // Steps past the table: level 159 with 150 entries is 10 steps, or half of the last value before
  // R.
  auto x = static_cast<float>(level + 1 - n);
  if (afterChange && level > s)
    x = (1.0f + PowerModifierAfterThreshold() * static_cast<float>(level - s)) * static_cast<float>(level + 1 - n);
  const auto last = static_cast<float>(table.back());
  return last + BalanceMath::R(last * 0.05f * x + 0.01f);
}

// ---- Item parts ----

int64_t Items::GetItemQuantity(EnumItemType itemType, EnumItemRarity rarity, int itemLevel, bool onlyMax) const {
  // The growth per level comes from the weapon row whatever the item type; the type's own row
  // supplies only the base range below.
  const ValuesItemStatistics* weaponRow = Row(T::Weapon, rarity);
  if (!weaponRow) {
    Engine::Debug::LogError(fmt::format("Items: no item parts for rarity {}.", static_cast<int>(rarity)));
    return 1;
  }
  int64_t l = std::max(itemLevel, 0);
  const int64_t h = Remote::HARDCORE_MODE_FROM_LEVEL();
  // Levels past the hardcore start count extra: with h = 200 and a modifier of 2, level 210 counts
  // as 230. This comes before the cap below, so the stretched level is what gets compressed.
  if (l > h) l += Read(ChestTune::HARDCORE_ITEMS_QUANTITY_MODIFIER_PER_LEVEL) * (l - h);
  const int64_t m = Remote::MAX_LEVEL_PER_CHEST_REWARD_ITEM();
  // Levels above m - 2 count only in part. With m = 102 and d = 5, level 130 becomes 100 + 30 / 5
  // = 106, and the integer division drops any remainder. A divider of 0 stops the growth at m - 2.
  if (l > m - 2) {
    const int64_t d = Read(ChestTune::MAX_LEVEL_PER_CHEST_REWARD_ITEMS_DIVIDER);
    l = (m - 2) + (d == 0 ? 0 : (l - (m - 2)) / d);
  }

  float p = 1.0f;
  // With onlyMax nothing is drawn, so the result is repeatable and the random stream does not
  // advance. A type without a row keeps a base of 1.
  if (const ValuesItemStatistics* row = Row(itemType, rarity))
    p = onlyMax ? row->baseQuantityMax : Engine::Random::Range(row->baseQuantityMin, row->baseQuantityMax);
  const float modifier = weaponRow->quantityModifierPerLevel;

  const float bL = RewardBonuses::BestLeague();
  const float bS = RewardBonuses::SubscriptionItemDrop();
  const float bV = RewardBonuses::VipPercent(BonusType::AdditionalItemsPercentage);
  const float bR = StoryManager::GetItemsBonus(StoryManager::StoryLevel());
  const auto bH = static_cast<float>(GetBonusFromCharacters());
  // The league and subscription bonuses are fractions, while the VIP, story and character ones are
  // percentages, hence the 0.01. Subscription and VIP add up first (0.5 and 20 percent give 1.7);
  // the other factors multiply.
  const float q = (p * (modifier * static_cast<float>(l) + 1.0f) + 0.01f) * (bL + 1.0f) *
                  (bS + 1.0f + bV * 0.01f) * (bR * 0.01f + 1.0f) * (bH * 0.01f + 1.0f);
  // Rounds up, and the 0.01 above pushes exact results over: base 10, modifier 0.1 and level 20
  // give 30.01 without bonuses, so 31 parts. The lower bound keeps at least one part whatever the
  // bonuses are.
  return std::max<int64_t>(BalanceMath::SaturatingToLong(std::ceil(static_cast<double>(q))), 1);
}

// The answer is a percentage, with three classes as the neutral point: five available classes at 4
// per new character give 8. With one or two classes the remote value is passed on as it is, sign
// included, and with none the answer is 0.
int Items::GetBonusFromCharacters() const {
  const size_t heroes = CharactersManager::GetAvailableClasses(false).size();
  if (heroes >= 3)
    return std::max(0, static_cast<int>(heroes - 3) * Remote::BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER());
  if (heroes == 2) return Read(ItemTune::ITEMS_REDUCTION_TWO_CHARACTERS);
  if (heroes == 1) return Read(ItemTune::ITEMS_REDUCTION_ONE_CHARACTER);
  return 0;
}

// ---- Effects ----

std::vector<Items::StatValue> Items::GetAllExtraEffects(EnumItemRarity itemRarity, int level, EnumClass,
                                                        EnumItemType type, bool, bool) const {
  // The class and the two flags have no influence. A base of 10 growing 0.5 a level gives 17.5 at
  // level 15, returned as 18, and reaches the built-in maximum of 100 at level 180.
  std::vector<StatValue> out;
  const ValuesItemStatistics* row = Row(type, itemRarity);
  if (!row) {
    // A type that has no rows at all gets an empty list silently; only a missing rarity of a real
    // slot is logged.
    if (RowsOf(type)) Engine::Debug::LogError(fmt::format("Items: no effects for rarity {}.", static_cast<int>(itemRarity)));
    return out;
  }
  const int effectiveLevel = std::max(level, 0);
  for (const ValuesItemEffects& effect : row->effects) {
    const float u = effect.increasePerLevel * static_cast<float>(effectiveLevel) + static_cast<float>(effect.valueBase);
    float c = u;
    // The lower bound matters when the growth per level is negative, which would otherwise take
    // the effect below its base.
    if (u < static_cast<float>(effect.valueBase))
      c = static_cast<float>(effect.valueBase);
    else if (u > static_cast<float>(effect.valueMax))
      c = static_cast<float>(effect.valueMax);
    out.emplace_back(effect.type, std::ceil(c));
  }
  return out;
}

std::vector<Items::StatValue> Items::GetAllExtraEffectsFromEnchantment(EnchantmentType enchantmentType,
                                                                       int enchantmentLevel, EnumItemType type,
                                                                       bool) const {
  std::vector<StatValue> out;
  // Weapons are among the types that get an empty list here.
  if (type != T::Helmet && type != T::Armor && type != T::AdditionalGear) return out;
  const EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  // The order is primary stat, then damage reduction; the enchantment level goes only to the
  // second.
  out.push_back(enchantments.GetPrimaryStat(enchantmentType));
  out.push_back(enchantments.GetDamageReduction(enchantmentType, enchantmentLevel, true));
  return out;
}

// An answer of 0 can mean unlocked from the start, a type without rows, a missing rarity or a
// class outside the three groups; only the missing rarity is logged.
int Items::GetUnlockLevel(EnumClass enumClass, EnumItemType itemType, EnumItemRarity rarity) const {
  if (!RowsOf(itemType)) return 0;
  const ValuesItemStatistics* row = Row(itemType, rarity);
  if (!row) {
    Engine::Debug::LogError(fmt::format("Items: no unlock level for rarity {}.", static_cast<int>(rarity)));
    return 0;
  }
  switch (enumClass) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Paladin: return row->unlockLevelWarrior;
    case EnumClass::Assassin:
    case EnumClass::Archer:
    case EnumClass::Shinobi: return row->unlockLevelArcher;
    case EnumClass::Reaper:
    case EnumClass::Mage: return row->unlockLevelMage;
    default: return 0;
  }
}

// Fixed counts that agree with the built-in lists. The rows are not consulted, so changing a row's
// effects does not change this answer.
int Items::GetEffectsCount(EnumItemRarity itemRarity) const {
  switch (itemRarity) {
    case Rarity::Rare: return 1;
    case Rarity::Epic: return 2;
    case Rarity::Legendary:
    case Rarity::Mythic: return 3;
    default: return 0;
  }
}

EnumItemStat Items::GetRandomEffect(std::vector<EnumItemStat>& allEffects, bool withoutRepetitions) const {
  if (allEffects.empty()) return S::Count;
  // The integer range excludes its top, so the index stays inside the list.
  const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(allEffects.size())));
  const EnumItemStat effect = allEffects[index];
  // Shortens the caller's own list, so repeated calls give different effects until it is empty and
  // the answer becomes Count.
  if (withoutRepetitions) allEffects.erase(allEffects.begin() + static_cast<std::ptrdiff_t>(index));
  return effect;
}

// Returns a new list each time, so a caller may let GetRandomEffect remove entries from it without
// affecting later draws.
std::vector<EnumItemStat> Items::GetAllEffects() const {
  return {S::HPRegeneration, S::LifeSteal,  S::DecreaseSkillCooldown, S::BleedingChance,
          S::SlowChance,     S::MovementSpeed, S::StunChance,         S::AttackSpeed};
}

float Items::GetEffectPower(int, EnumItemStat, EnumItemRarity) const { return 10.0f; }

}  // namespace Quenthal::GMCalculator
