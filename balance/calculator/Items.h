#pragma once
// The item part of the game-mechanics calculator: the balance rows of every
// item slot and rarity, the statistic tables prepared from them, and every
// number the game asks about an item (damage, health, parts granted, extra
// effects, unlock levels, mythic requirements), for the player's items and
// for enemies'. A component of the calculator object, reached through
// Instance.
//
// Rules it keeps:
//   - arithmetic in single floats, in the written order; R rounds halves to
//     even; the tables are read by index, the growth runs only in
//     PrepareStatsTables, which the balance loader calls after writing rows;
//   - until PrepareStatsTables has run every table reads 0;
//   - a negative level reads as 0, a clamp below 1 as 1, a best league
//     outside the league list adds nothing, table growth saturates at the
//     int range; a rarity without a row is logged and answers 0 (1 part, no
//     effects), except the player statistic's fixed 50.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "balance/calculator/ItemRows.h"
#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::GMCalculator {

class Items : public Engine::Behaviour, public ::Engine::SceneSingleton<Items, ::Engine::Registration::WhenFound> {
 public:
  using StatValue = std::pair<EnumItemStat, float>;
  using Rows = std::map<EnumItemRarity, ValuesItemStatistics>;

  static Items* Instance();

  // The built-in rows and effects, zero tables, and the mythic requirements
  // from the remote values of this moment.
  Items();

  Rows statisticsWeapon;
  Rows statisticsArmor;
  Rows statisticsHelmet;
  Rows statisticsAdditionalGear;

  // Index i holds the statistic at item level i: damage for weapons, health
  // for the other slots.
  std::vector<int32_t> commonStatWeapon, commonStatArmor, commonStatHelmet, commonStatAdditionalGear;
  std::vector<int32_t> rareStatWeapon, rareStatArmor, rareStatHelmet, rareStatAdditionalGear;
  std::vector<int32_t> epicStatWeapon, epicStatArmor, epicStatHelmet, epicStatAdditionalGear;
  std::vector<int32_t> legendaryStatWeapon, legendaryStatArmor, legendaryStatHelmet, legendaryStatAdditionalGear;
  std::vector<int32_t> mythicStatWeapon, mythicStatArmor, mythicStatHelmet, mythicStatAdditionalGear;

  std::map<EnumItemType, MythicRequirement> allMythicRequirements;

  // Rebuilds the twenty tables from the rows.
  void PrepareStatsTables();

  float GetItemDmg(EnumItemRarity rarity, int itemLevel, bool isEnemy) const;
  float GetItemArmorHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const;
  float GetItemHelmetHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const;
  float GetItemAdditionalGearHealth(EnumItemRarity rarity, int itemLevel, bool isEnemy) const;
  // A Common weapon's damage for comparisons, past the table's end grown
  // with (afterChange) or without the enemy acceleration.
  float GetItemDmgForCompare(bool afterChange, int itemLevel) const;

  // Item parts a reward grants, at least 1; with onlyMax the row's most,
  // else a draw between its least and most.
  int64_t GetItemQuantity(EnumItemType itemType, EnumItemRarity rarity, int itemLevel, bool onlyMax) const;
  // Percent added to (or taken from) part counts for the heroes available.
  int GetBonusFromCharacters() const;

  // The row's extra effects at the level, each held within its bounds and
  // rounded up. enumClass, isEnemy and withoutRepetitions change nothing.
  std::vector<StatValue> GetAllExtraEffects(EnumItemRarity itemRarity, int level, EnumClass enumClass,
                                            EnumItemType type, bool isEnemy, bool withoutRepetitions) const;
  // The enchantment's primary stat and damage reduction, for every slot but
  // the weapon.
  std::vector<StatValue> GetAllExtraEffectsFromEnchantment(EnchantmentType enchantmentType, int enchantmentLevel,
                                                           EnumItemType type, bool isEnemy) const;

  // The highest passed story level from which items of the class, slot and
  // rarity are available; 0 for a slot outside Helmet to AdditionalGear or
  // a class outside WeaponShield to Shinobi.
  int GetUnlockLevel(EnumClass enumClass, EnumItemType itemType, EnumItemRarity rarity) const;
  int GetEffectsCount(EnumItemRarity itemRarity) const;
  // A uniformly drawn entry, taken out of the list when withoutRepetitions;
  // Count for an empty list.
  EnumItemStat GetRandomEffect(std::vector<EnumItemStat>& allEffects, bool withoutRepetitions) const;
  std::vector<EnumItemStat> GetAllEffects() const;
  float GetEffectPower(int itemLevel, EnumItemStat itemEffect, EnumItemRarity rarity) const;

  // Run once by the constructor.
  void PrepareItemEffects();
  void PrepareAllMythicRequirementsDictionary();

 private:
  const Rows* RowsOf(EnumItemType type) const;
  const ValuesItemStatistics* Row(EnumItemType type, EnumItemRarity rarity) const;
  // The prepared table of a slot and rarity; null outside the four slots
  // and Common to Mythic.
  const std::vector<int32_t>* Table(EnumItemType type, EnumItemRarity rarity) const;
  template <class Self>
  static auto TableOf(Self& self, EnumItemType type, EnumItemRarity rarity) -> decltype(&self.commonStatWeapon);
  float PlayerStatistic(EnumItemType type, EnumItemRarity rarity, int itemLevel) const;
  float EnemyStatistic(EnumItemType type, EnumItemRarity rarity, int itemLevel) const;

};

}  // namespace Quenthal::GMCalculator
