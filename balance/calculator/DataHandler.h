#pragma once
// The balance loader: holds the parsed balance document and writes its
// positional sections into the calculator's tables, in place. A component
// of the calculator object, reached through Instance.
//
// Each section setter reads by the document's value rules (DocumentValue)
// and answers whether the section could be read; a section that cannot be
// read is logged and keeps what it wrote before the fault; without a parsed
// document (an object) nothing is written.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonValue.h"

namespace Quenthal::GMCalculator {

class DataHandler : public Engine::Behaviour {
 public:
  static DataHandler* Instance();

  // Root of the document last prepared; none until then.
  std::optional<Engine::JsonValue> jsonParsed;

  // "currencyDividers": [[gold min, gold max], [diamonds min, diamonds max]].
  // A divider of 0 or below (or unreadable) keeps the one before it, logged:
  // the currency amounts divide by it.
  bool SetCurrencyDividers() { return SetCurrencyDividers(Root()); }
  // "chestsData": one entry of five groups per chest type, by position.
  bool SetChestData() { return SetChestData(Root()); }
  // The same sections read from another document's root (none writes nothing).
  static bool SetCurrencyDividers(const Engine::JsonValue* root);
  static bool SetChestData(const Engine::JsonValue* root);

 private:
  const Engine::JsonValue* Root() const { return jsonParsed ? &*jsonParsed : nullptr; }
  // Logs the section that cannot be read when there is none.
  static bool HasDocument(const Engine::JsonValue* root, const char* section);

  static inline Engine::Handle<DataHandler> instance_;
};

}  // namespace Quenthal::GMCalculator
