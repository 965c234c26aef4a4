/*
 * Writes the parsed balance document into the calculator's live tables and answers whether that
 * worked. SetData hands the document to BalanceDocument::Apply and, only on success, marks the
 * loader Initialized and refreshes what is derived from the tables. The section setters walk
 * positional arrays through DocumentValue, overwrite the Chests records in place and turn an
 * Unreadable fault into a logged false. WouldApply runs the same application as a trial between a
 * snapshot and its restore.
 */
#include "balance/calculator/DataHandler.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "balance/calculator/CalculatorObject.h"
#include "balance/calculator/ChestDocumentPositions.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/DocumentValue.h"
#include "balance/calculator/Items.h"
#include "balance/document/BalanceDocument.h"
#include "balance/document/TablesSnapshot.h"
#include "balance/skills/SkillsManager.h"
#include "engine/core/Debug.h"

namespace Quenthal::GMCalculator {

namespace {

// Chest types added later are read only when the document is long enough to
// hold them: before these positions, a shorter array ends the section.
constexpr bool StartsCheckedBlock(size_t position) {
  // An array of 15 entries passes the test at 12, is read through position 14 and ends the section
  // at 15, so the records of later positions keep their values.
  return position == 12 || position == 15 || position == 18 || position == 19;
}

// Absent numbers read as 0 and overwrite the field, while a group that is not an array throws
// midway and leaves the fields before it already changed.
void ReadChestEntry(const DocumentValue& entry, Chests::ValuesChestData& data) {
  data.itemData.itemsCount = entry[0][0].Int();
  data.itemData.itemsQuantityModifier = entry[0][1].Float();
  data.currencyChances.gold = entry[1][0].Float();
  data.currencyChances.diamonds = entry[1][1].Float();
  data.currencyChances.skiptokens = entry[1][2].Float();
  data.rarityChances.rareItem = entry[2][0].Float();
  data.rarityChances.epicItem = entry[2][1].Float();
  data.rarityChances.legendaryItem = entry[2][2].Float();
  data.rarityGuarantee.rareItemGuarantee = entry[3][0].Float();
  data.rarityGuarantee.epicItemGuarantee = entry[3][1].Float();
  data.rarityGuarantee.legendaryItemGuarantee = entry[3][2].Float();
  data.currenciesModifiers.goldModifier = entry[4][0].Float();
  data.currenciesModifiers.diamondModifier = entry[4][1].Float();
}

// Each bound is judged on its own, so min may change while max stays. NaN fails the comparison too
// and keeps the old divider.
void SetDivider(float value, float& divider, const char* name) {
  if (value > 0) {
    divider = value;
    return;
  }
  Engine::Debug::LogError(
      fmt::format("DataHandler: currency divider {} of {} is not above 0; keeping {}.", name, value, divider));
}

}  // namespace

DataHandler* DataHandler::Instance() { return CalculatorComponent<DataHandler>(); }

DataHandler::DataHandler() : DataSetLoader({jsonPluginManagerKey, jsonCacheKey, jsonPath, "GMCALCULATOR"}) {}

// Maps by name, so the numbering of DataSource need not match that of Copy.
DataSetLoader::Copy DataHandler::SourceCopy() const {
  switch (currentDataSource) {
    case DataSource::Default: return Copy::Default;
    case DataSource::BuiltIn: return Copy::BuiltIn;
    case DataSource::Cache: return Copy::Cache;
    case DataSource::Remote: return Copy::Remote;
  }
  return Copy::Remote;
}

bool DataHandler::SetData() {
  DebugLine("Setting data.");
  if (!jsonParsed || !GMCalculator::BalanceDocument::Apply(*jsonParsed).ok) return false;
  currentDataStatus = DataStatus::Initialized;
  if (SkillsManager* skills = SkillsManager::Instance()) skills->LoadSkillPoints();
  // The level tables are computed from the item rows, so this has to follow Apply; run earlier, it
  // would grow them from the old rows.
  Items::Instance()->PrepareStatsTables();
  return true;
}

// The snapshot must be taken before Apply, which writes into the live tables. The restore runs for
// either answer, and the status and level tables are not touched here.
bool DataHandler::WouldApply(const Engine::JsonValue& document) {
  const TablesSnapshot live = TablesSnapshot::Take();
  const bool whole = GMCalculator::BalanceDocument::Apply(document).ok;
  live.Restore();
  return whole;
}

bool DataHandler::HasDocument(const Engine::JsonValue* root, const char* section) {
  if (root && root->IsObject()) return true;
  // Without a document every table would read as zeros; keep what they hold.
  Engine::Debug::LogError(fmt::format("DataHandler: no balance document to read \"{}\" from.", section));
  return false;
}

// A missing section still counts as readable: its four values read 0, SetDivider keeps the old
// ones, and the answer is true.
bool DataHandler::SetCurrencyDividers(const Engine::JsonValue* root) {
  if (!HasDocument(root, "currencyDividers")) return false;
  Chests& chests = *Chests::Instance();
  try {
    const DocumentValue section = DocumentValue::Section(root, "currencyDividers");
    auto& gold = chests.GetCurrencyDividers(EnumCurrencyType::Gold);
    SetDivider(section[0][0].Float(), gold.min, "Gold min");
    SetDivider(section[0][1].Float(), gold.max, "Gold max");
    auto& diamonds = chests.GetCurrencyDividers(EnumCurrencyType::Diamonds);
    SetDivider(section[1][0].Float(), diamonds.min, "Diamonds min");
    SetDivider(section[1][1].Float(), diamonds.max, "Diamonds max");
    return true;
  } catch (const DocumentValue::Unreadable& fault) {
    Engine::Debug::LogError(fmt::format("DataHandler: \"currencyDividers\" cannot be read: {}.", fault.what()));
    return false;
  }
}

bool DataHandler::SetChestData(const Engine::JsonValue* root) {
  if (!HasDocument(root, "chestsData")) return false;
  Chests& chests = *Chests::Instance();
  try {
    const DocumentValue section = DocumentValue::Section(root, "chestsData");
    for (size_t position = 0; position < kChestAtPosition.size(); ++position) {
      if (StartsCheckedBlock(position) && section.Count() <= position) break;
      // A position without a chest type is skipped but keeps its place, so the entries after it
      // stay aligned.
      if (!kChestAtPosition[position]) continue;
      ReadChestEntry(section[position], chests.GetChestData(*kChestAtPosition[position]));
    }
    return true;
  } catch (const DocumentValue::Unreadable& fault) {
    Engine::Debug::LogError(fmt::format("DataHandler: \"chestsData\" cannot be read: {}.", fault.what()));
    return false;
  }
}

}  // namespace Quenthal::GMCalculator
