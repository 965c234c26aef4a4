#pragma once
// Reads and writes of the game-server client's data container (the data
// service's container named by the "OPLUX" node's dataContainerKey), shared
// by the stored profile and the statistics. Without a data service (outside
// an engine run) a read gives its default and a write is dropped with an
// error line.
// Main thread.

#include <string>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Runtime.h"

namespace OPLUX {

class PlayerProfileStore {
 public:
  // None outside an engine run, where the core cannot set itself up.
  static ::Orvandel::Data::IDataService* Data() {
    return ::Engine::Runtime::Current() ? ::Orvandel::Core::Data() : nullptr;
  }
  static const std::string& ContainerKey();
  // Whether the data service holds a property under the key.
  static bool Has(const std::string& key) {
    auto* data = Data();
    return data && data->ContainsPropertyKey(key);
  }
  // The stored value; a missing property is made with the default.
  template <class T>
  static T Get(const std::string& key, const T& defaultValue) {
    auto* data = Data();
    return data ? data->GetPropertyValue<T>(key, defaultValue, ContainerKey()) : defaultValue;
  }
  // Writes the value; `save` asks for the container's saving at once.
  template <class T>
  static void Set(const std::string& key, const T& value, bool save) {
    auto* data = Data();
    if (!data) {
      ::Orvandel::Log::Error("OPLUX: no data service runs; \"" + key + "\" is not stored");
      return;
    }
    data->SetPropertyValue<T>(key, value, ContainerKey());
    if (save) data->Save(ContainerKey());
  }
  // Sets a text property that exists to empty, the stored form of "none".
  static void Clear(const std::string& key) {
    if (Has(key)) Set<std::string>(key, std::string(), false);
  }
  static void Save() {
    if (auto* data = Data()) data->Save(ContainerKey());
  }
};

}  // namespace OPLUX
