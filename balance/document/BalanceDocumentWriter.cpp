/*
 * Turns the calculator's tables into the text of a balance document, using the section names and
 * positions that the BalanceDocument setters look up. Both entry points take a TablesSnapshot;
 * Sections converts it into an ordered list of names and JSON values, and WriteTables lays that
 * list out as text. The order of values inside each JsonArray is the format, so moving one here
 * without its setter sends it to another field.
 */
#include "balance/document/BalanceDocumentWriter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "balance/calculator/ChestDocumentPositions.h"
#include "balance/document/TablesSnapshot.h"
#include "engine/json/JsonWriter.h"

namespace Quenthal::GMCalculator {

namespace {

using Engine::JsonArray;
using Engine::JsonValue;
using Rarity = EnumItemRarity;

// Sets the element order of the per-rarity sections and has to match the list that the reader
// indexes by position.
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic};
constexpr EnumEnemyTier kDropTiers[] = {EnumEnemyTier::Trooper, EnumEnemyTier::Soldier, EnumEnemyTier::General,
                                        EnumEnemyTier::Champion};

// The values of keys 0 to count - 1 of a map, in key order.
template <class Map>
JsonValue Values(const Map& map, size_t count) {
  JsonArray values;
  // at throws std::out_of_range for a key the map lacks, so a gap stops the writing instead of
  // shifting later values one position forward.
  for (size_t k = 0; k < count; ++k) values.emplace_back(map.at(static_cast<typename Map::key_type>(k)));
  return values;
}

JsonValue Curve(const ValuesBaseItemModifiers& curve) { return JsonArray{curve.multiplier, curve.power}; }

// Five inner lists of 2, 3, 3, 3 and 2 values, in the order item data, currency chances, rarity
// chances, guarantees, currency modifiers.
JsonValue ChestEntry(const Chests::ValuesChestData& data) {
  return JsonArray{
      JsonArray{data.itemData.itemsCount, data.itemData.itemsQuantityModifier},
      JsonArray{data.currencyChances.gold, data.currencyChances.diamonds, data.currencyChances.skiptokens},
      JsonArray{data.rarityChances.rareItem, data.rarityChances.epicItem, data.rarityChances.legendaryItem},
      JsonArray{data.rarityGuarantee.rareItemGuarantee, data.rarityGuarantee.epicItemGuarantee,
                data.rarityGuarantee.legendaryItemGuarantee},
      JsonArray{data.currenciesModifiers.goldModifier, data.currenciesModifiers.diamondModifier},
  };
}

JsonValue ItemStatistics(const Items::Rows& rows) {
  JsonArray section;
  for (Rarity rarity : kRarities) {
    const ValuesItemStatistics& row = rows.at(rarity);
    JsonArray element{row.baseQuantityMin,   row.baseQuantityMax,    row.quantityModifierPerLevel,
                      row.baseStatistic,     row.increasePerLevel,   row.enemyLevelTransition,
                      row.unlockLevelWarrior, row.unlockLevelArcher, row.unlockLevelMage};
    // A Common element therefore has 10 values and the others 11, with maxIncreasePerLevel last in
    // both; the reader picks position 9 or 10 by the same test.
    if (rarity != Rarity::Common) {
      JsonArray effects;
      // Writes each slot the row holds, whereas the reader takes as many as GetEffectsCount gives
      // for the rarity. The type goes out as text, the form that EffectType tries first.
      for (const ValuesItemEffects& effect : row.effects)
        effects.emplace_back(
            JsonArray{std::string(EnumName(effect.type)), effect.valueBase, effect.valueMax, effect.increasePerLevel});
      element.emplace_back(std::move(effects));
    }
    element.emplace_back(row.maxIncreasePerLevel);
    section.emplace_back(std::move(element));
  }
  return section;
}

// The three lists sit at positions 1 to 3 with the lengths the reader expects, and mage stands
// before archer here, the reverse of the item rows.
JsonValue DifficultyRow(const Enemies::ValuesDifficultyDistribution& row) {
  return JsonArray{row.numberOfEnemies,
                   Values(row.enemyPowerLevel, 5),
                   Values(row.enemyClassProbability, 3),
                   Values(row.enemyModificators, 2),
                   row.fixedEnemyItemsLevel,
                   row.modificatorSpecialAttack1,
                   row.modificatorSpecialAttack2,
                   row.warrior,
                   row.mage,
                   row.archer,
                   row.gameType};
}

JsonValue Skill(const ValuesSkillsData& skill) {
  JsonArray levels;
  // Level keys 1 to 3 become positions 0 to 2 of the list at position 5.
  for (int32_t level = 1; level <= 3; ++level) {
    const ValuesPerLevel& row = skill.levelsData.at(level);
    levels.emplace_back(JsonArray{row.skillBonus, row.cost});
  }
  return JsonArray{skill.locKeyFullName, skill.locKeyDesc, skill.arenaToUnlock, skill.skillPointsToUnlock,
                   skill.characterID,    std::move(levels)};
}

// A vector of pairs keeps the sections in the order they are added, which becomes their order in
// the text.
std::vector<std::pair<const char*, JsonValue>> Sections(const TablesSnapshot& t) {
  std::vector<std::pair<const char*, JsonValue>> sections;
  // Only the pointer to the name is kept, so callers have to pass strings that outlive the list,
  // such as the literals used below.
  auto add = [&sections](const char* name, JsonValue value) { sections.emplace_back(name, std::move(value)); };

  JsonArray costs, dividers, evolve;
  for (Rarity rarity : kRarities) {
    const ValuesBaseItemCost& cost = t.baseItemsCost.at(rarity);
    costs.emplace_back(JsonArray{Curve(cost.itemQuantity), Curve(cost.gold), Curve(cost.diamonds)});
    evolve.emplace_back(t.evolveCost.at(rarity));
  }
  for (int tier = 0; tier <= static_cast<int>(EnumItemTiers::Tier7); ++tier) {
    const ValuesBaseItemUpgradeCostDividers& d = t.baseItemsUpgradeCostDividers.at(static_cast<EnumItemTiers>(tier));
    dividers.emplace_back(JsonArray{d.itemQuantity, d.gold, d.diamonds});
  }
  add("baseItemsCost", std::move(costs));
  add("baseItemsUpgradeCostDividers", std::move(dividers));
  add("evolveCost", std::move(evolve));

  JsonArray currency;
  for (EnumCurrencyType type : {EnumCurrencyType::Gold, EnumCurrencyType::Diamonds}) {
    const Chests::ValuesCurrencyDividers& d = t.currencyDividers.at(type);
    currency.emplace_back(JsonArray{d.min, d.max});
  }
  add("currencyDividers", std::move(currency));
  JsonArray chests;
  // The position list, not the chest table, sets the section's length and order; a position
  // without a chest type gets a value-initialised entry.
  for (const auto& type : kChestAtPosition)
    // The never-read position keeps the shape of its neighbours.
    chests.emplace_back(ChestEntry(type ? t.chestsData.at(*type) : Chests::ValuesChestData{}));
  add("chestsData", std::move(chests));

  add("itemStatisticsWeapon", ItemStatistics(t.statisticsWeapon));
  add("itemStatisticsArmor", ItemStatistics(t.statisticsArmor));
  add("itemStatisticsHelmet", ItemStatistics(t.statisticsHelmet));
  add("itemStatisticsAdditionalGear", ItemStatistics(t.statisticsAdditionalGear));

  JsonArray difficulty;
  // Levels are not written out, and the reader gives element i to level i + 1. This works only
  // while the table runs from level 1 upward without gaps: with levels 1, 2 and 4, the row of
  // level 4 would be read as level 3.
  for (const auto& [level, row] : t.difficultyDistributionPerLevel) difficulty.emplace_back(DifficultyRow(row));
  add("difficultyDistributionPerLevel", std::move(difficulty));
  JsonArray drops, attributes;
  for (EnumEnemyTier tier : kDropTiers) {
    const Enemies::ValuesItemDropRate& d = t.itemDropRateForEnemyTier.at(tier);
    drops.emplace_back(JsonArray{d.rare, d.epic, d.legendary});
    const Enemies::ValuesEnemyAttributes& a = t.enemyAttributesPerTier.at(tier);
    attributes.emplace_back(JsonArray{a.attack1, a.attack2, a.level1, a.level2, a.level3});
  }
  add("itemDropRateForEnemyTier", std::move(drops));
  add("enemyAttributesPerTier", std::move(attributes));
  JsonArray dynamic;
  for (int condition = 0; condition < 2; ++condition) {
    const Enemies::ValuesDynamicDifficulty& d = t.dynamicDifficulty.at(static_cast<EnumDifficultyCondition>(condition));
    dynamic.emplace_back(JsonArray{d.numberOfTries, d.offset});
  }
  add("dynamicDifficulty", std::move(dynamic));
  add("archEnemyData", Values(t.archEnemyData, static_cast<size_t>(EnumArchEnemyState::BonusTier7) + 1));
  JsonArray raids;
  for (int32_t level = 1; level <= 5; ++level) {
    const Enemies::RaidData& raid = t.raidDataPerLevel.at(level);
    // The diamonds fill position 2 to complete the element; the raid setter takes its own from the
    // remote list.
    raids.emplace_back(JsonArray{raid.bossDmg, raid.bossHp, raid.diamonds});
  }
  add("raidDataPerLevel", std::move(raids));

  JsonArray rewards;
  for (EnumGameplayMode mode : {EnumGameplayMode::ArenaBattle, EnumGameplayMode::Quickfight}) {
    const ValuesLevelRewards& r = t.levelRewardsForGameplayMode.at(mode);
    rewards.emplace_back(JsonArray{r.diamonds, r.gold, r.skillPoints, r.famePoints, r.bigChestChance});
  }
  add("levelRewards", std::move(rewards));
  JsonArray skills;
  // The skill's key is dropped as well, so the table has to run in enum order from 0 for each
  // element to find its skill again.
  for (const auto& [skill, data] : t.skillsData) skills.emplace_back(Skill(data));
  add("skillsData", std::move(skills));
  return sections;
}

// Tells sections of lists, written one element per line, from flat ones such as evolveCost and
// archEnemyData, which stay on a single line. An empty section counts as flat.
bool Nested(const JsonValue& section) {
  for (const JsonValue& element : section.Items())
    if (element.IsArray()) return true;
  return false;
}

std::string WriteTables(const TablesSnapshot& tables, int revision) {
  // The revision comes first and without a trailing comma, so each section can open with its own
  // comma and none is left over before the closing brace.
  std::string text = "{\n  \"jsonRevision\": " + std::to_string(revision);
  for (const auto& [name, section] : Sections(tables)) {
    text += ",\n  ";
    Engine::JsonWriter::WriteString(text, name);
    text += ": ";
    if (!Nested(section)) {
      Engine::JsonWriter::WriteTo(text, section);
      continue;
    }
    text += "[";
    const JsonArray& elements = section.Items();
    for (size_t i = 0; i < elements.size(); ++i) {
      // i is 0 for the first element, which gets no comma in front; each later one does.
      text += i ? ",\n    " : "\n    ";
      Engine::JsonWriter::WriteTo(text, elements[i]);
    }
    text += "\n  ]";
  }
  return text + "\n}\n";
}

}  // namespace

std::string BalanceDocumentWriter::Write(int revision) { return WriteTables(TablesSnapshot::Take(), revision); }

std::string BalanceDocumentWriter::WriteShipped() {
  // The gold below is changed in this snapshot alone. Restore is not called, so the live tables
  // keep their value.
  TablesSnapshot tables = TablesSnapshot::Take();
  // The tables leave quick-fight gold at nothing, for the remote document to
  // set. The shipped game pays it the story fight's factor of the upgrade
  // cost: the shop's and the friend shop's gold packs, the wheel's gold slots
  // and a quick fight's purse are all counted in quick-fight gold.
  tables.levelRewardsForGameplayMode.at(EnumGameplayMode::Quickfight).gold = 1;
  return WriteTables(tables, 1);
}

}  // namespace Quenthal::GMCalculator
