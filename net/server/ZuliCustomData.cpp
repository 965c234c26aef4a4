#include "net/server/ZuliCustomData.h"

#include <fmt/format.h>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"

namespace Quenthal {

Engine::JsonValue ZuliCustomData::ToJsonValue() const {
  Engine::JsonValue object = Engine::JsonValue::MakeObject();
  object.Set(PowerKey, power);
  return object;
}

std::optional<ZuliCustomData> ZuliCustomData::FromJson(std::string_view text) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read) {
    Orvandel::Log::Error(fmt::format("ZuliCustomData: the text is not JSON ({})", read.error));
    return std::nullopt;
  }
  const Engine::JsonValue* power = read.value.Find(PowerKey);
  const std::optional<int64_t> value = power ? power->GetInt64() : std::nullopt;
  if (!value) {
    Orvandel::Log::Error("ZuliCustomData: \"power\" is missing or not a whole number");
    return std::nullopt;
  }
  return ZuliCustomData(*value);
}

}  // namespace Quenthal
