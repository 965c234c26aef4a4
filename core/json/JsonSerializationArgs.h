#pragma once
// Per-call state of the object mapper.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Config {
class IGenericDataProvider;
}

namespace Orvandel::Serialization::Json {

// Writing: the output text and the path of the value being written.
struct JsonSerializationArgs {
  std::string* builder = nullptr;
  // The root object as generic-data provider; none in plain mode.
  Config::IGenericDataProvider* dataProvider = nullptr;
  std::string currentPath;

  // The path is only of use to a generic-data provider, so it is only built
  // when there is one.
  JsonSerializationArgs GoDeeper(std::string_view field) const {
    JsonSerializationArgs deeper{builder, dataProvider, {}};
    if (dataProvider) deeper.currentPath = currentPath.empty() ? std::string(field) : currentPath + "/" + std::string(field);
    return deeper;
  }
  JsonSerializationArgs GoDeeper(size_t index) const { return GoDeeper(std::to_string(index)); }
};

// Reading: the serializable fields of each type met and the type each
// marker text names, worked out once per call.
struct DeserializationArgs {
  // Looked up by any string view, without building a string for it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> fieldCache;
  std::unordered_map<std::string, const TypeInfo*, TextHash, std::equal_to<>> markerCache;

  const std::vector<const FieldInfo*>& FieldsOf(const TypeInfo& type);
  const TypeInfo* TypeOfMarker(std::string_view markerText);
};

}  // namespace Orvandel::Serialization::Json
