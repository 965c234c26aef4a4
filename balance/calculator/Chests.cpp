/*
 * Holds the chest tables that the reward rolls and previews read: chances, item counts, currency
 * modifiers and dividers. The constructor fills them from a built-in table, and Start then loads
 * the item groups. Lookups hand out references into the tables, so a write through one changes
 * later rolls; a missing key is logged and answered from a spare record instead.
 */
#include "balance/calculator/Chests.h"

#include <fmt/format.h>

#include "balance/calculator/CalculatorObject.h"
#include "core/logging/Log.h"

namespace Quenthal::GMCalculator {

namespace {

// One row of the built-in chest table, in the table's column order.
struct ChestRow {
  // Rows are filled by position, so moving a field here shifts the meaning of every row below.
  int itemsCount;
  // Multiplies the card total together with itemsCount.
  float itemsQuantityModifier;
  // Percentages: 100 passes on every draw and 20 on about one in five.
  float gold, diamonds, skiptokens;
  float rareItem, epicItem, legendaryItem;
  float rareItemGuarantee, epicItemGuarantee, legendaryItemGuarantee;
  // Also a percentage; skinsInChest is the count given when it passes.
  float chanceForSkin;
  int skinsInChest;
};

// Class chests hold no currency and no skins, only items.
constexpr ChestRow kClassChestRow{4, 1.5f, 0, 0, 0, 20, 6, 0, 1, 1, 0, 0, 0};
// The rich chests of events, bosses and champions share one row.
constexpr ChestRow kRichChestRow{4, 1.5f, 100, 40, 0, 50, 16, 1, 0, 0, 0, 15, 1};

struct ChestTypeRow {
  EnumChestType type;
  ChestRow row;
};

// Each type needs a row here, or GetChestData logs an error and answers an empty record.
constexpr ChestTypeRow kBuiltInChests[] = {
    {EnumChestType::Regular, {2, 1.0f, 100, 20, 5, 10, 4, 1, 0, 0, 0, 5, 1}},
    {EnumChestType::Big, {3, 1.1f, 100, 30, 10, 20, 6, 2, 0, 0, 0, 10, 1}},
    {EnumChestType::Sponsor, {4, 1.5f, 100, 40, 15, 50, 16, 1, 0, 0, 0, 15, 1}},
    {EnumChestType::SmallItems, {2, 1.5f, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
    {EnumChestType::MediumItems, {4, 2.5f, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0}},
    {EnumChestType::BigItems, {6, 5.0f, 0, 0, 0, 0, 0, 0, 3, 2, 1, 0, 0}},
    {EnumChestType::ClassWarrior, kClassChestRow},
    {EnumChestType::ClassArcher, kClassChestRow},
    {EnumChestType::ClassMage, kClassChestRow},
    {EnumChestType::ClassAssassin, kClassChestRow},
    {EnumChestType::ClassSpearman, kClassChestRow},
    {EnumChestType::ClassReaper, kClassChestRow},
    {EnumChestType::ChampionsChest, kRichChestRow},
    {EnumChestType::ChestForGold, {2, 1.5f, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
    {EnumChestType::Grand, kRichChestRow},
    {EnumChestType::Sparking, kRichChestRow},
    {EnumChestType::Boss, kRichChestRow},
    {EnumChestType::ClassPaladin, kClassChestRow},
    {EnumChestType::ClassShinobi, kClassChestRow},
};

// Both currency modifiers start at 1, which leaves the amounts drawn from the upgrade costs
// unscaled.
Chests::ValuesChestData MakeRecord(const ChestRow& row) {
  Chests::ValuesChestData data;
  data.itemData = {row.itemsCount, row.itemsQuantityModifier};
  data.currencyChances = {row.gold, row.diamonds, row.skiptokens};
  data.rarityChances = {row.rareItem, row.epicItem, row.legendaryItem};
  data.rarityGuarantee = {row.rareItemGuarantee, row.epicItemGuarantee, row.legendaryItemGuarantee};
  data.currenciesModifiers = {1.0f, 1.0f};
  data.chanceForSkin = row.chanceForSkin;
  data.skinsInChest = row.skinsInChest;
  return data;
}

}  // namespace

Chests* Chests::Instance() { return CalculatorComponent<Chests>(); }

Chests::Chests() {
  // The order is min, then max. The min divider is the larger because it yields the low end: a
  // gold base of 100 gives 50 to 100 before rounding.
  currencyDividers[EnumCurrencyType::Gold] = {2.0f, 1.0f};
  currencyDividers[EnumCurrencyType::Diamonds] = {4.0f, 2.0f};
  // Records are stored by type, so the order of the rows doesn't matter.
  for (const auto& [type, row] : kBuiltInChests) chestsData[type] = MakeRecord(row);
  itemsRarityUnlocks = {
      {EnumItemRarity::Common, 0}, {EnumItemRarity::Rare, 2},       {EnumItemRarity::Epic, 5},
      {EnumItemRarity::Legendary, 10}, {EnumItemRarity::Mythic, 60},
  };
}

void Chests::Start() { LoadGroupOfItems(); }

// A key without a record answers an empty record, fresh each time, so a
// caller that writes into it changes no table.
Chests::ValuesCurrencyDividers& Chests::GetCurrencyDividers(EnumCurrencyType currencyType) {
  // This is the live entry, not a copy.
  if (auto found = currencyDividers.find(currencyType); found != currencyDividers.end()) return found->second;
  Orvandel::Log::Error(fmt::format("Chests: no currency dividers for currency {}; answering zeros",
                                   static_cast<int>(currencyType)));
  // The spare record is one shared member, so the next miss also clears what an earlier caller
  // still refers to.
  missingDividers_ = {};
  return missingDividers_;
}

// Works like the divider lookup, with its own spare record.
Chests::ValuesChestData& Chests::GetChestData(EnumChestType chestType) {
  if (auto found = chestsData.find(chestType); found != chestsData.end()) return found->second;
  Orvandel::Log::Error(
      fmt::format("Chests: no chest data for chest type {}; answering zeros", static_cast<int>(chestType)));
  missingChestData_ = {};
  return missingChestData_;
}

// Shares GetChestData's fallback, so an unknown type gives the empty record's item data.
Chests::ValuesItemData& Chests::GetChesItemData(EnumChestType chestType) { return GetChestData(chestType).itemData; }

}  // namespace Quenthal::GMCalculator
