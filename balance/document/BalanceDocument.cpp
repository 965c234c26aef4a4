/*
 * Copies a parsed JSON balance document, position by position, into the calculator's shared
 * singleton tables. Apply runs a fixed list of setters; most of them look up their section through
 * ReadSection, which turns a thrown Unreadable into a logged false, and place values through Fill,
 * which leaves the set of table entries alone. The first false ends the run and brings back the
 * snapshot taken before the first write. Currency dividers and chests are handed to DataHandler,
 * and the raid rows mix document values with remote and tuning ones. Fields inside a section have
 * no names, so the index and enum orders used here are the format.
 */
#include "balance/document/BalanceDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "balance/calculator/DataHandler.h"
#include "balance/calculator/DocumentValue.h"
#include "balance/document/TablesSnapshot.h"
#include "balance/utils/BalanceMath.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/BossesTunables.h"
#include "engine/core/Debug.h"
#include "engine/text/NumberParse.h"

namespace Quenthal::GMCalculator {

namespace {

using Remote = PMBindings::PM_RemoteParameters;
using Unreadable = DocumentValue::Unreadable;
using Rarity = EnumItemRarity;

// The index here is the element's position in each per-rarity section, so element 3 is Legendary.
// The writer keeps its own copy of this list, and the two must stay in the same order.
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic};
// Shared by the drop rate and the enemy attribute sections: element 2 is General in both.
constexpr EnumEnemyTier kDropTiers[] = {EnumEnemyTier::Trooper, EnumEnemyTier::Soldier, EnumEnemyTier::General,
                                        EnumEnemyTier::Champion};
// Both the number of raid rows filled, under keys 1 to 5, and the number of diamond entries a
// remote list must supply.
constexpr size_t kRaidLevels = 5;
constexpr size_t kSkills = static_cast<size_t>(EnumSkills::Count);

// Runs one section's writes; a section that cannot be read is logged and
// answered false, keeping what it wrote before the fault.
template <class Write>
bool ReadSection(const Engine::JsonValue* root, const char* name, Write&& write) {
  try {
    // Apply has already refused such a root, but the setters are public and can be called on a
    // document built directly from one.
    if (!root->IsObject()) throw Unreadable("the document is not an object");
    write(DocumentValue::Section(root, name));
    return true;
  } catch (const Unreadable& fault) {
    Engine::Debug::LogError(fmt::format("DataHandler: \"{}\" cannot be read: {}.", name, fault.what()));
    return false;
  }
}

// Reads into the table's entry of `key`. The document never adds entries: a
// key without one is still read, so its faults count, but stored nowhere.
template <class Map, class Read>
void Fill(Map& map, const typename Map::key_type& key, Read&& read) {
  // find is used because operator[] would insert the missing key and so grow the table.
  auto entry = map.find(key);
  if (entry != map.end()) {
    read(entry->second);
    return;
  }
  // The throwaway value lets the same reader run in full, so an Unreadable thrown for an unknown
  // key still fails the section.
  typename Map::mapped_type discarded{};
  read(discarded);
}

// An effect names an item statistic by its member name, case and all, or by
// its number in decimal digits.
EnumItemStat EffectType(const std::string& text) {
  // Names are tried before numbers, and the comparison is exact, so a name in another case matches
  // nothing here and ends at the throw.
  for (const auto& entry : EnumNames<EnumItemStat>::entries)
    if (entry.name == text) return entry.value;
  // all_of is true for an empty range, so the empty text is ruled out separately. Signs and spaces
  // are not digits either: "12" goes on to ParseInt, while "-1" and " 12" are refused. Digits that
  // ParseInt cannot turn into a number also reach the throw.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits)
    if (auto number = Engine::ParseInt(text, Engine::ParseStyle::Integer)) return static_cast<EnumItemStat>(*number);
  throw Unreadable(fmt::format("the effect type \"{}\" is no item statistic", text));
}

// Position 9 depends on the rarity: for Common it is maxIncreasePerLevel, for the others it is the
// effect list, which pushes maxIncreasePerLevel to position 10. The writer makes the same
// distinction.
void ReadItemRow(const DocumentValue& element, Rarity rarity, int effectsCount, ValuesItemStatistics& row) {
  row.baseQuantityMin = element[0].Float();
  row.baseQuantityMax = element[1].Float();
  row.quantityModifierPerLevel = element[2].Float();
  row.baseStatistic = element[3].Int();
  row.increasePerLevel = element[4].Float();
  row.enemyLevelTransition = element[5].Int();
  row.unlockLevelWarrior = element[6].Int();
  row.unlockLevelArcher = element[7].Int();
  row.unlockLevelMage = element[8].Int();
  if (rarity == Rarity::Common) {
    // Common items have no effects, so their list is not in the element.
    row.maxIncreasePerLevel = element[9].Int();
    return;
  }
  const DocumentValue effects = element[9];
  // The number of effects read comes from the caller, which asks Items for the rarity's count;
  // neither the document's list nor the row's own slots decide it.
  for (int i = 0; i < effectsCount; ++i) {
    const DocumentValue effect = effects[static_cast<size_t>(i)];
    // The type is decoded before the slot check, so a bad name fails the section even where the
    // row has no slot for it. With a count of 3 and two slots, the third effect has its type
    // checked and its three numbers left unread.
    const EnumItemStat type = EffectType(effect[0].Text());
    if (static_cast<size_t>(i) >= row.effects.size()) continue;
    ValuesItemEffects& target = row.effects[static_cast<size_t>(i)];
    target.type = type;
    target.valueBase = effect[1].Int();
    target.valueMax = effect[2].Int();
    target.increasePerLevel = effect[3].Float();
  }
  row.maxIncreasePerLevel = element[10].Int();
}

// The member pointer picks which of the item tables is filled, so the four equipment sections
// share one layout and one reader.
bool SetItemStatistics(const Engine::JsonValue* root, const char* name, Items::Rows Items::*rows) {
  return ReadSection(root, name, [rows](const DocumentValue& section) {
    Items& items = *Items::Instance();
    for (size_t k = 0; k < std::size(kRarities); ++k) {
      const Rarity rarity = kRarities[k];
      Fill(items.*rows, rarity, [&](ValuesItemStatistics& row) {
        ReadItemRow(section[k], rarity, items.GetEffectsCount(rarity), row);
      });
    }
  });
}

// Position k fills the key whose number is k, so a count of 3 reads values[0] to values[2] into
// keys 0, 1 and 2. Renumbering a key enum therefore changes what the document's positions mean.
template <class Key, class Value>
void ReadFloats(const DocumentValue& values, std::map<Key, Value>& map, size_t count) {
  for (size_t k = 0; k < count; ++k)
    Fill(map, static_cast<Key>(k), [&](Value& value) { value = values[k].Float(); });
}

void ReadDifficultyRow(const DocumentValue& element, Enemies::ValuesDifficultyDistribution& row) {
  row.numberOfEnemies = element[0].Float();
  // Positions 1 to 3 are nested lists of 5, 3 and 2 floats; the rest of the row is single values.
  ReadFloats(element[1], row.enemyPowerLevel, 5);
  ReadFloats(element[2], row.enemyClassProbability, 3);
  ReadFloats(element[3], row.enemyModificators, 2);
  row.fixedEnemyItemsLevel = element[4].Float();
  row.modificatorSpecialAttack1 = element[5].Float();
  row.modificatorSpecialAttack2 = element[6].Float();
  // The class order is warrior, mage, archer, unlike the item rows, where archer comes before
  // mage.
  row.warrior = element[7].Float();
  row.mage = element[8].Float();
  row.archer = element[9].Float();
  row.gameType = element[10].Float();
}

// The first five integers of a ";" list; none when it holds fewer.
std::optional<std::array<int32_t, kRaidLevels>> RaidDiamonds(std::string_view text) {
  // Walks the text by cutting off the front: from the second entry on, everything up to the next
  // separator is dropped, so the text begins at the entry to parse. "10;20;30;40;50;60" gives 10
  // to 50 and ignores the sixth, while "10;20" has no separator left for the third entry and gives
  // nothing.
  std::array<int32_t, kRaidLevels> diamonds{};
  for (size_t level = 0; level < kRaidLevels; ++level) {
    if (level > 0) {
      const size_t separator = text.find(';');
      if (separator == std::string_view::npos) return std::nullopt;
      text.remove_prefix(separator + 1);
    }
    // For the last entry find answers npos, and substr then takes all that remains.
    const auto entry = Engine::ParseInt(text.substr(0, text.find(';')),
                                        Engine::ParseStyle::Whitespace | Engine::ParseStyle::Integer);
    // One entry that does not parse voids the whole list, so the caller never gets a mix of parsed
    // and zero rewards.
    if (!entry) return std::nullopt;
    diamonds[level] = *entry;
  }
  return diamonds;
}

// The raid rewards of the clan boss system in use. A short or broken remote
// list would leave the raids without rewards: the system's default list
// stands in for it.
std::array<int32_t, kRaidLevels> RemoteRaidDiamonds() {
  // Held in a local because RaidDiamonds only views the text and the warning below prints it
  // again.
  const std::string remote = Remote::CLAN_BOSS_REWARDS_DIAMONDS();
  if (auto diamonds = RaidDiamonds(remote)) return *diamonds;
  const std::string fallback = Remote::CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT();
  Engine::Debug::LogWarning(fmt::format(
      "DataHandler: the raid diamond list \"{}\" holds fewer than five integers; using \"{}\".", remote, fallback));
  // The default list passes through the same parser; if that fails too, all five rewards are 0.
  return RaidDiamonds(fallback).value_or(std::array<int32_t, kRaidLevels>{});
}

// Version 0 has its own factor; every other version number, not just 1, takes the V1 factor.
float RaidHealthMultiplier() {
  if (PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_VERSION) == 0)
    return PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_RAID_HP_MULTIPLIER_GLOBAL_V0);
  return PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_RAID_HP_MULTIPLIER_GLOBAL_V1);
}

// A skill's text keys lose the quotes at either end, however many.
std::string SkillKey(const DocumentValue& value) {
  std::string text = value.Text();
  // Only the ends are trimmed: a quote between other characters stays, so ""a"b" becomes a"b, with
  // first at 2, the last other character at 4 and a length of 3.
  const size_t first = text.find_first_not_of('"');
  // A text that is empty or made of quotes alone has no first character to keep; substr called
  // with npos would throw std::out_of_range.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of('"') - first + 1);
}

}  // namespace

BalanceDocument::Result BalanceDocument::Apply(const Engine::JsonValue& root) {
  if (!root.IsObject()) {
    Engine::Debug::LogError("DataHandler: the balance document is not a JSON object; nothing of it is applied.");
    return {};
  }
  using Setter = bool (BalanceDocument::*)() const;
  // The order decides which section is reported when several are unreadable, since the run stops
  // at the first. These names only fill Result::section; each setter looks up its section by a
  // name of its own, so a renamed section has to change in both places.
  static constexpr std::pair<const char*, Setter> kSections[] = {
      {"baseItemsCost", &BalanceDocument::SetBaseItemsCost},
      {"baseItemsUpgradeCostDividers", &BalanceDocument::SetBaseItemsUpgradeCostDividers},
      {"evolveCost", &BalanceDocument::SetEvolveCost},
      {"currencyDividers", &BalanceDocument::SetCurrencyDividers},
      {"chestsData", &BalanceDocument::SetChestData},
      {"itemStatisticsWeapon", &BalanceDocument::SetStatisticsWeapon},
      {"itemStatisticsArmor", &BalanceDocument::SetStatisticsArmor},
      {"itemStatisticsHelmet", &BalanceDocument::SetStatisticsHelmet},
      {"itemStatisticsAdditionalGear", &BalanceDocument::SetStatisticsAdditionalGear},
      {"difficultyDistributionPerLevel", &BalanceDocument::SetDifficultyDistributionPerLevel},
      {"itemDropRateForEnemyTier", &BalanceDocument::SetItemDropRateForEnemyTier},
      {"enemyAttributesPerTier", &BalanceDocument::SetEnemyAttributesPerTier},
      {"dynamicDifficulty", &BalanceDocument::SetDynamicDifficultySettings},
      {"archEnemyData", &BalanceDocument::SetArchEnemyData},
      {"raidDataPerLevel", &BalanceDocument::SetRaidDataPerLevel},
      {"levelRewards", &BalanceDocument::SetLevelRewardsForGameplayModes},
      {"skillsData", &BalanceDocument::SetSkillsData},
  };
  // Must come before the first setter, because setters write in place and a failing one may
  // already have changed part of its table.
  const TablesSnapshot before = TablesSnapshot::Take();
  const BalanceDocument document(root);
  for (const auto& [section, setter] : kSections) {
    if ((document.*setter)()) continue;
    // The section's setter has logged why; the sections before it go back.
    before.Restore();
    return {false, section};
  }
  return {true, {}};
}

bool BalanceDocument::SetBaseItemsCost() const {
  // Each rarity's element holds three pairs of multiplier and power, for item quantity, gold and
  // diamonds: section[3][1][0] is the gold multiplier of Legendary.
  return ReadSection(root_, "baseItemsCost", [](const DocumentValue& section) {
    auto read = [](const DocumentValue& pair, ValuesBaseItemModifiers& curve) {
      curve.multiplier = pair[0].Float();
      curve.power = pair[1].Float();
    };
    auto& table = UpgradeCosts::Instance()->baseItemsCost;
    for (size_t k = 0; k < std::size(kRarities); ++k)
      Fill(table, kRarities[k], [&](ValuesBaseItemCost& cost) {
        read(section[k][0], cost.itemQuantity);
        read(section[k][1], cost.gold);
        read(section[k][2], cost.diamonds);
      });
  });
}

bool BalanceDocument::SetBaseItemsUpgradeCostDividers() const {
  return ReadSection(root_, "baseItemsUpgradeCostDividers", [](const DocumentValue& section) {
    auto& table = UpgradeCosts::Instance()->baseItemsUpgradeCostDividers;
    // Tier7 is itself a key, hence the inclusive bound. The enum's number is the position in the
    // section.
    for (size_t k = 0; k <= static_cast<size_t>(EnumItemTiers::Tier7); ++k)
      Fill(table, static_cast<EnumItemTiers>(k), [&](ValuesBaseItemUpgradeCostDividers& dividers) {
        dividers.itemQuantity = section[k][0].Float();
        dividers.gold = section[k][1].Float();
        dividers.diamonds = section[k][2].Float();
      });
  });
}

bool BalanceDocument::SetEvolveCost() const {
  return ReadSection(root_, "evolveCost", [](const DocumentValue& section) {
    auto& table = UpgradeCosts::Instance()->evolveCost;
    for (size_t k = 0; k < std::size(kRarities); ++k)
      Fill(table, kRarities[k], [&](int& cost) { cost = section[k].Int(); });
  });
}

// DataHandler reads this section and the chests from the same root; Apply treats its answer like
// that of any other setter.
bool BalanceDocument::SetCurrencyDividers() const { return DataHandler::SetCurrencyDividers(root_); }

bool BalanceDocument::SetChestData() const { return DataHandler::SetChestData(root_); }

bool BalanceDocument::SetStatisticsWeapon() const {
  return SetItemStatistics(root_, "itemStatisticsWeapon", &Items::statisticsWeapon);
}

bool BalanceDocument::SetStatisticsArmor() const {
  return SetItemStatistics(root_, "itemStatisticsArmor", &Items::statisticsArmor);
}

bool BalanceDocument::SetStatisticsHelmet() const {
  return SetItemStatistics(root_, "itemStatisticsHelmet", &Items::statisticsHelmet);
}

bool BalanceDocument::SetStatisticsAdditionalGear() const {
  return SetItemStatistics(root_, "itemStatisticsAdditionalGear", &Items::statisticsAdditionalGear);
}

bool BalanceDocument::SetDifficultyDistributionPerLevel() const {
  return ReadSection(root_, "difficultyDistributionPerLevel", [](const DocumentValue& section) {
    auto& table = Enemies::Instance()->difficultyDistributionPerLevel;
    // The document's length drives this loop, unlike the fixed counts elsewhere. A shorter list
    // leaves the later levels with the values they had.
    const size_t count = section.Count();
    for (size_t i = 0; i < count; ++i) {
      auto row = table.find(static_cast<int32_t>(i + 1));
      // Levels count from 1 and elements from 0. With levels 1 to 10 in the table, an eleventh
      // element has i = 10, finds no level 11 and fails the section instead of being passed over
      // as Fill would do.
      if (row == table.end())
        throw Unreadable(fmt::format("element {} has no difficulty level {} to fill", i, i + 1));
      ReadDifficultyRow(section[i], row->second);
    }
  });
}

bool BalanceDocument::SetItemDropRateForEnemyTier() const {
  return ReadSection(root_, "itemDropRateForEnemyTier", [](const DocumentValue& section) {
    auto& table = Enemies::Instance()->itemDropRateForEnemyTier;
    for (size_t k = 0; k < std::size(kDropTiers); ++k)
      Fill(table, kDropTiers[k], [&](Enemies::ValuesItemDropRate& rate) {
        rate.rare = section[k][0].Float();
        rate.epic = section[k][1].Float();
        rate.legendary = section[k][2].Float();
      });
  });
}

bool BalanceDocument::SetEnemyAttributesPerTier() const {
  return ReadSection(root_, "enemyAttributesPerTier", [](const DocumentValue& section) {
    auto& table = Enemies::Instance()->enemyAttributesPerTier;
    for (size_t k = 0; k < std::size(kDropTiers); ++k)
      Fill(table, kDropTiers[k], [&](Enemies::ValuesEnemyAttributes& attributes) {
        attributes.attack1 = section[k][0].Float();
        attributes.attack2 = section[k][1].Float();
        attributes.level1 = section[k][2].Float();
        attributes.level2 = section[k][3].Float();
        attributes.level3 = section[k][4].Float();
      });
  });
}

bool BalanceDocument::SetDynamicDifficultySettings() const {
  return ReadSection(root_, "dynamicDifficulty", [](const DocumentValue& section) {
    auto& table = Enemies::Instance()->dynamicDifficulty;
    for (size_t k = 0; k < 2; ++k)
      Fill(table, static_cast<EnumDifficultyCondition>(k), [&](Enemies::ValuesDynamicDifficulty& settings) {
        settings.numberOfTries = section[k][0].Float();
        settings.offset = section[k][1].Float();
      });
  });
}

bool BalanceDocument::SetArchEnemyData() const {
  return ReadSection(root_, "archEnemyData", [](const DocumentValue& section) {
    // A flat list with one float per state; the + 1 takes in BonusTier7 itself.
    ReadFloats(section, Enemies::Instance()->archEnemyData, static_cast<size_t>(EnumArchEnemyState::BonusTier7) + 1);
  });
}

bool BalanceDocument::SetRaidDataPerLevel() const {
  return ReadSection(root_, "raidDataPerLevel", [](const DocumentValue& section) {
    // Fetched once before the loop, so the five rows share one list and one factor, and a short
    // remote list is logged once instead of per row.
    const std::array<int32_t, kRaidLevels> diamonds = RemoteRaidDiamonds();
    const float healthMultiplier = RaidHealthMultiplier();
    auto& table = Enemies::Instance()->raidDataPerLevel;
    for (size_t k = 0; k < kRaidLevels; ++k)
      Fill(table, static_cast<int32_t>(k + 1), [&](Enemies::RaidData& raid) {
        // Positions 0 and 1 are all that is read of a raid element, so a malformed value at
        // position 2 does not fail the section.
        raid.bossDmg = section[k][0].Int();
        // From the document's own value every time, so a second apply does
        // not multiply again.
        raid.bossHp = BalanceMath::Trunc(static_cast<float>(section[k][1].Int()) * healthMultiplier);
        // The document's diamonds (position 2) always give way to the remote list.
        raid.diamonds = diamonds[k];
      });
  });
}

bool BalanceDocument::SetLevelRewardsForGameplayModes() const {
  return ReadSection(root_, "levelRewards", [](const DocumentValue& section) {
    // The document lists ArenaBattle first.
    constexpr EnumGameplayMode kModes[] = {EnumGameplayMode::ArenaBattle, EnumGameplayMode::Quickfight};
    auto& table = LevelRewards::Instance()->levelRewardsForGameplayMode;
    // The writer emits the same two modes in the same order; changing one side alone would swap
    // their rewards.
    for (size_t k = 0; k < std::size(kModes); ++k)
      Fill(table, kModes[k], [&](ValuesLevelRewards& rewards) {
        rewards.diamonds = section[k][0].Float();
        rewards.gold = section[k][1].Float();
        rewards.skillPoints = section[k][2].Float();
        rewards.famePoints = section[k][3].Float();
        rewards.bigChestChance = section[k][4].Float();
      });
  });
}

bool BalanceDocument::SetSkillsData() const {
  return ReadSection(root_, "skillsData", [](const DocumentValue& section) {
    auto& table = Skills::Instance()->skillsData;
    // Elements beyond the last skill are neither stored nor checked, and a shorter list leaves the
    // remaining skills unchanged. The position is the skill's enum number.
    const size_t count = std::min(section.Count(), kSkills);
    for (size_t i = 0; i < count; ++i)
      Fill(table, static_cast<EnumSkills>(i), [&](ValuesSkillsData& skill) {
        const DocumentValue element = section[i];
        skill.locKeyFullName = SkillKey(element[0]);
        skill.locKeyDesc = SkillKey(element[1]);
        skill.arenaToUnlock = element[2].Float();
        skill.skillPointsToUnlock = element[3].Float();
        skill.characterID = element[4].Float();
        // Levels are keyed from 1 but listed from 0: element[5][0][1] is the cost of level 1. The
        // nested Fill keeps the skill's own level map from growing as well.
        for (size_t level = 0; level < 3; ++level)
          Fill(skill.levelsData, static_cast<int32_t>(level + 1), [&](ValuesPerLevel& row) {
            row.skillBonus = element[5][level][0].Float();
            row.cost = element[5][level][1].Float();
          });
      });
  });
}

}  // namespace Quenthal::GMCalculator
