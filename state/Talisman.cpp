/*
 * Turns a talisman into its saved JSON text and back, through three key names both directions must
 * share.
 */
#include "state/Talisman.h"

#include "combat/records/RecordText.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Quenthal {

std::string Talisman::ToJSON() const {
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  // Enums are saved as their numbers, so renumbering the enumerators would change what existing
  // records mean.
  record.Set("type", static_cast<int32_t>(type));
  record.Set("playerClass", static_cast<int32_t>(playerClass));
  record.Set("level", level);
  return Engine::JsonWriter::Write(record);
}

std::optional<Talisman> Talisman::FromJSON(std::string_view text) {
  const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsObject()) return std::nullopt;
  Talisman record;
  // A missing member keeps its creation value; one that is there must read.
  const auto read = [&](std::string_view key, auto assign) {
    const Engine::JsonValue* member = parsed.value.Find(key);
    // A null member counts as missing: {"type":null,"level":2} keeps Ice and Count and sets level
    // 2.
    if (!member || member->IsNull()) return true;
    const std::optional<int32_t> value = RecordText::Int(*member);
    if (!value) return false;
    assign(*value);
    return true;
  };
  // The chain stops at the first unreadable member, leaving record partly filled, so it is dropped
  // whole below.
  const bool ok = read("type", [&](int32_t v) { record.type = static_cast<TalismanType>(v); }) &&
                  read("playerClass", [&](int32_t v) { record.playerClass = static_cast<EnumClass>(v); }) &&
                  read("level", [&](int32_t v) { record.level = v; });
  if (!ok) return std::nullopt;
  return record;
}

}  // namespace Quenthal
