#pragma once
// The balance loader: picks the balance document "GMCALCULATOR_DATA" from
// the remote parameter, its cached copy or the built-in resource (the rules
// of DataSetLoader), holds it parsed and writes its positional sections into
// the calculator's tables, in place; after each application the item tables
// are rebuilt and the skill points reloaded. A component of the calculator
// object, reached through Instance; it keeps that object across scene loads.
//
// Each section setter reads by the document's value rules (DocumentValue)
// and answers whether the section could be read; a section that cannot be
// read is logged and keeps what it wrote before the fault; without a parsed
// document (an object) nothing is written.

#include <optional>

#include "balance/loader/DataSetLoader.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonValue.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::GMCalculator {

class DataHandler : public DataSetLoader,
                    public ::Engine::SceneSingleton<DataHandler, ::Engine::Registration::WhenFound> {
 public:
  // The feature loaders have no Default and count from BuiltIn 0.
  enum class DataSource { Default = 0, BuiltIn = 1, Cache = 2, Remote = 3 };

  static constexpr const char* jsonPath = "JSONs/json_gameMechanicsCalculatorProperties";
  static constexpr const char* jsonPluginManagerKey = "GMCALCULATOR_DATA";
  static constexpr const char* jsonCacheKey = "GMCALCULATOR_DATA";

  static DataHandler* Instance();

  DataHandler();

  DataSource currentDataSource = DataSource::Remote;
  // Root of the document last prepared; none until then.
  std::optional<Engine::JsonValue> jsonParsed;

  // Applies the whole document or, when a section cannot be read, nothing;
  // then marks the loader Initialized, reloads the skill points and rebuilds
  // the item tables.
  bool SetData() override;
  // Applies the document on the live tables and puts them back.
  bool WouldApply(const Engine::JsonValue& document) override;

  // "currencyDividers": [[gold min, gold max], [diamonds min, diamonds max]].
  // A divider of 0 or below (or unreadable) keeps the one before it, logged:
  // the currency amounts divide by it.
  bool SetCurrencyDividers() { return SetCurrencyDividers(Root()); }
  // "chestsData": one entry of five groups per chest type, by position.
  bool SetChestData() { return SetChestData(Root()); }
  // The same sections read from another document's root (none writes nothing).
  static bool SetCurrencyDividers(const Engine::JsonValue* root);
  static bool SetChestData(const Engine::JsonValue* root);

 protected:
  Copy SourceCopy() const override;
  std::optional<Engine::JsonValue>& Document() override { return jsonParsed; }

 private:
  const Engine::JsonValue* Root() const { return jsonParsed ? &*jsonParsed : nullptr; }
  // Logs the section that cannot be read when there is none.
  static bool HasDocument(const Engine::JsonValue* root, const char* section);

};

}  // namespace Quenthal::GMCalculator
