#pragma once
// Reads and writes of the game-server client's data container (the data
// service's container named by the "OPLUX" node's dataContainerKey), shared
// by the stored profile and the statistics. Without a data service (outside
// an engine run) a read gives its default and a write is dropped with an
// error line.
// Main thread.

#include <optional>
#include <string>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonReader.h"
#include "net/server/json/JsonSerializer.h"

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
  // A record kept as its JSON text, an empty text being none. A text that
  // does not read is none too, with an error line, so a damaged container
  // never stops the game. Without a data service the memory copy stands in.
  template <class T>
  static std::optional<T> GetJson(const std::string& key, const std::optional<T>& memory) {
    if (!Data()) return memory;
    const std::string text = Get<std::string>(key, std::string());
    if (text.empty()) return std::nullopt;
    const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
    JsonBindResult<T> bound = read.ok ? JsonSerializer::Deserialize<T>(read.value) : JsonBindResult<T>{};
    if (!bound.ok() || !bound.value) {
      ::Orvandel::Log::Error("OPLUX: the stored \"" + key + "\" does not read; it counts as none");
      return std::nullopt;
    }
    return bound.value;
  }
  template <class T>
  static void SetJson(const std::string& key, const std::optional<T>& value, std::optional<T>& memory) {
    memory = value;
    if (!Data()) return;
    Set<std::string>(key, value ? JsonSerializer::Serialize(*value).ToJson() : std::string(), false);
  }
  static void Save() {
    if (auto* data = Data()) data->Save(ContainerKey());
  }
};

}  // namespace OPLUX
