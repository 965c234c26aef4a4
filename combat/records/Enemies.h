#pragma once
// The tables that shape the story's computer opponents: a difficulty row per
// story level, item rarity chances and special-attack chances per opponent
// tier, the dynamic-difficulty settings, the arch-enemy constants and the
// clan raid boss table. A component of the calculator object, reached
// through Instance. Every table holds its built-in rows from construction;
// the balance data set only overwrites existing entries, never adds any.
//
// Story levels above 60 share the rows 60 to 69: a level L above 60 reads
// row 60 + L mod 10.
//
// The same holder generates the story's opponents and answers a level's
// title, boss speech and fighting heroes. Those operations read the game
// state, the tutorial, the names and the texts above these records, so they
// are defined with the fight (combat/fight/EnemiesGeneration.cpp and
// EnemiesPresentation.cpp). Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "config/EnumNames.h"
#include "combat/records/ItemStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Quenthal::GMCalculator {

enum class EnumEnemyTier : int { Fixed = 0, Trooper = 1, Soldier = 2, General = 3, Champion = 4 };
enum class EnumEnemyClass : int { Warrior = 0, Archer = 1, Mage = 2 };
enum class EnumEnemyModificators : int { DMG = 0, HP = 1 };
enum class EnumDifficultyCondition : int { ArenaFinish = 0, ArenaStay = 1 };
enum class EnumArchEnemyState : int {
  StartChanceToBecome = 0,
  GrowthChanceAfterDefeat = 1,
  StartChanceDraw = 2,
  ChanceToGrowth = 3,
  ResetValue = 4,
  BonusTier1 = 5,
  BonusTier2 = 6,
  BonusTier3 = 7,
  BonusTier4 = 8,
  BonusTier5 = 9,
  BonusTier6 = 10,
  BonusTier7 = 11,
};

}  // namespace Quenthal::GMCalculator

namespace Quenthal {

// The tier names the logs give a generated opponent.
template <>
struct EnumNames<GMCalculator::EnumEnemyTier> {
  using E = GMCalculator::EnumEnemyTier;
  static constexpr auto entries = EnumTable<E::Champion>({
      {E::Fixed, "Fixed"},
      {E::Trooper, "Trooper"},
      {E::Soldier, "Soldier"},
      {E::General, "General"},
      {E::Champion, "Champion"},
  });
};

}  // namespace Quenthal

namespace Quenthal::GMCalculator {

class Enemies : public Engine::Behaviour, public ::Engine::SceneSingleton<Enemies, ::Engine::Registration::WhenFound> {
 public:
  // One story level's row; thresholds and modifiers are percentages.
  struct ValuesDifficultyDistribution {
    float numberOfEnemies = 0;
    std::map<EnumEnemyTier, float> enemyPowerLevel;
    std::map<EnumEnemyClass, float> enemyClassProbability;
    std::map<EnumEnemyModificators, float> enemyModificators;
    float fixedEnemyItemsLevel = 0;
    float modificatorSpecialAttack1 = 0;
    float modificatorSpecialAttack2 = 0;
    float warrior = 0, mage = 0, archer = 0;
    float gameType = 0;
    bool operator==(const ValuesDifficultyDistribution&) const = default;
  };
  struct ValuesItemDropRate {
    float rare = 0, epic = 0, legendary = 0;
    bool operator==(const ValuesItemDropRate&) const = default;
  };
  struct ValuesEnemyAttributes {
    float attack1 = 0, attack2 = 0, level1 = 0, level2 = 0, level3 = 0;
    bool operator==(const ValuesEnemyAttributes&) const = default;
  };
  struct ValuesDynamicDifficulty {
    float numberOfTries = 0, offset = 0;
    bool operator==(const ValuesDynamicDifficulty&) const = default;
  };
  struct RaidData {
    int32_t bossDmg = 0, bossHp = 0, diamonds = 0, gold = 0;
    bool operator==(const RaidData&) const = default;
  };

  static Enemies* Instance();

  Enemies();

  int32_t maxNumberOfDifficultyLevels = 70;
  std::map<int32_t, ValuesDifficultyDistribution> difficultyDistributionPerLevel;
  // Trooper to Champion; the Fixed tier has no row.
  std::map<EnumEnemyTier, ValuesItemDropRate> itemDropRateForEnemyTier;
  std::map<EnumEnemyTier, ValuesEnemyAttributes> enemyAttributesPerTier;
  std::map<EnumDifficultyCondition, ValuesDynamicDifficulty> dynamicDifficulty;
  std::map<EnumArchEnemyState, float> archEnemyData;
  // Raid boss levels 1 to 5.
  std::map<int32_t, RaidData> raidDataPerLevel;

  // The classes of the last and the second-last opponent generated, the
  // appearance codes of the list being generated, and its arch-draw flag.
  EnumClass lastEnemyClass = EnumClass::Count;
  EnumClass lastEnemyClass2 = EnumClass::Count;
  std::vector<int32_t> randomEnemes;
  bool archWasDrow = false;

  // --- the tables ---

  // The row of the level after the mapping above; none below level 1.
  const ValuesDifficultyDistribution* GetDifficultyDistribution(int32_t level) const;
  // A field of the level's row. The level must have a row: a level below 1
  // names the mistake in the log and gives 0.
  float GetDifficultyDistributionNumberOfEnemies(int32_t level) const;
  float GetDifficultyDistributionForcedEnemyItemsLevel(int32_t level) const;
  float GetDifficultyDistributionEnemyPowerLevel(int32_t level, EnumEnemyTier tier) const;
  float GetDifficultyDistributionEnemyClassProbability(int32_t level, EnumEnemyClass enemyClass) const;
  // The row's modifier as a factor (its percentage / 100).
  float GetDifficultyDistributionEnemyModificators(int32_t level, EnumEnemyModificators modificator) const;
  // Trooper to Champion; the Fixed tier, which has no row, names the mistake
  // and gives zeros.
  ValuesItemDropRate GetItemDropRateForEnemyTier(EnumEnemyTier tier) const;
  ValuesEnemyAttributes GetEnemyAttributes(EnumEnemyTier tier) const;
  ValuesDynamicDifficulty GetDynamicDifficultyForDifficultyCondition(EnumDifficultyCondition condition) const;
  // An arch-enemy constant as a whole number; a state the table lacks (a
  // data set cannot remove one) gives 0.
  int32_t GetValueForArchEnemyState(EnumArchEnemyState state) const;
  // The arch-enemy bonus of the player's current tier: tiers 1 to 5 read
  // BonusTier2 to BonusTier6, 6 and 7 BonusTier7, any other BonusTier1.
  float GetArchLevelBonusInCurrentTier() const;

  // --- the story's opponents (defined with the fight) ---

  // The current arena level's opponents, weakest first: an array of
  // character records.
  ::Engine::JsonValue GetEnemyList();
  // The id-th opponent of the list being generated.
  ::Engine::JsonValue GetNextEnemy(int32_t id);
  EnumClass GetEnemyClass(int32_t level);
  EnumEnemyTier GetEnemyTier(int32_t level);
  ItemStats GetItemStats(EnumEnemyTier tier, EnumItemType type, int32_t itemClass);
  // Chances in percent, 0 to 100.
  int32_t GetSkillChanceAtack1(EnumEnemyTier tier) const;
  int32_t GetSkillChanceAtack2(EnumEnemyTier tier) const;
  // A skill level, 0 to 3.
  int32_t GetSkillValue(EnumEnemyTier tier);
  // New armour and helmet rarities as a two-digit number, or -1.
  int32_t RemoveDuplicate(int32_t code);
  ::Engine::JsonValue ChangeItemRarity(const ::Engine::JsonValue& item, EnumItemRarity rarity);
  ::Engine::JsonValue PrepareArchEnemy(::Engine::JsonValue& enemy, bool changeItemLevel);

  // --- a level as the screens present it (defined with the fight) ---

  // The ids of the party's heroes who fight (the level does not change it).
  std::vector<int32_t> GetPlayerClassList(int32_t level);
  std::string GetArenaName(int32_t level);
  std::string GetArenaBossSpeech(int32_t level);
  // The number of a level's boss speech and voice: the level up to 60, then
  // its place in the cycle of sixty with a few numbers exchanged.
  static int32_t ArenaBossSpeechNumber(int32_t level);

 private:
  // The level's row, or none after naming the mistake.
  const ValuesDifficultyDistribution* RowOrError(int32_t level, const char* lookup) const;
};

}  // namespace Quenthal::GMCalculator
