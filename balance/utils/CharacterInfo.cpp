/*
 * Turns a hero record into a JSON object and back. Writing sets the fields one by one in their
 * declared order; reading starts from a default record and overlays each member it finds. Text
 * goes through the JSON parser first and then takes the same path as an already parsed value. A
 * single member of the wrong type fails the whole record, so a caller gets either a complete
 * record or none.
 */
#include "balance/utils/CharacterInfo.h"

#include <cmath>

#include "combat/records/RecordText.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Quenthal {
namespace {

// Reads one member into its field when present; false when it is there but
// does not read as the field's type.
template <class T, class Read>
bool ReadMember(const Engine::JsonValue& object, std::string_view key, T& field, Read read) {
  const Engine::JsonValue* member = object.Find(key);
  // A JSON null counts as absent: the field keeps its default and the read goes on.
  if (!member || member->IsNull()) return true;
  std::optional<T> value = read(*member);
  // The field is written only after the conversion has succeeded, so a failed member never leaves
  // a half-read value in it.
  if (!value) return false;
  field = *value;
  return true;
}

}  // namespace

Engine::JsonValue CharacterInfo::ToJsonValue() const {
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("name", name);
  record.Set("id", id);
  record.Set("state", state);
  record.Set("ignoreGamesWithBoost", ignoreGamesWithBoost);
  record.Set("gamesWithBoostModified", gamesWithBoostModified);
  record.Set("gamesWithBoost", gamesWithBoost);
  record.Set("cost", cost);
  record.Set("currencyType", currencyType);
  record.Set("unlockLevel", unlockLevel);
  record.Set("isSelectableInTutorial", isSelectableInTutorial);
  record.Set("displayRewardClaim", displayRewardClaim);
  return record;
}

std::string CharacterInfo::ToJson() const { return Engine::JsonWriter::Write(ToJsonValue()); }

std::optional<CharacterInfo> CharacterInfo::FromJson(std::string_view text) {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
  if (!parsed) return std::nullopt;
  return FromJsonValue(parsed.value);
}

std::optional<CharacterInfo> CharacterInfo::FromJsonValue(const Engine::JsonValue& value) {
  if (!value.IsObject()) return std::nullopt;
  CharacterInfo record;
  const auto text = [](const Engine::JsonValue& v) { return RecordText::Of(v); };
  // A whole number may also come as a decimal text ("3,0") that is whole.
  const auto whole = [](const Engine::JsonValue& v) -> std::optional<int32_t> {
    if (auto number = RecordText::Int(v)) return number;
    const std::optional<float> decimal = RecordText::Float(v);
    // The negated comparison also turns away NaN, for which every comparison is false. The bound
    // lies below the int32_t limit of 2147483647, so the cast below can't overflow. A value of 3.5
    // fails because truncation changes it.
    if (!decimal || !(std::fabs(*decimal) < 2.0e9f) || std::trunc(*decimal) != *decimal) return std::nullopt;
    return static_cast<int32_t>(*decimal);
  };
  const auto flag = [](const Engine::JsonValue& v) { return RecordText::Bool(v); };
  // The chain stops at the first member that fails. The fields read before it are already filled,
  // which is why the record is dropped below instead of being returned in part.
  const bool read = ReadMember(value, "name", record.name, text) && ReadMember(value, "id", record.id, whole) &&
                    ReadMember(value, "state", record.state, whole) &&
                    ReadMember(value, "ignoreGamesWithBoost", record.ignoreGamesWithBoost, flag) &&
                    ReadMember(value, "gamesWithBoostModified", record.gamesWithBoostModified, flag) &&
                    ReadMember(value, "gamesWithBoost", record.gamesWithBoost, whole) &&
                    ReadMember(value, "cost", record.cost, whole) &&
                    ReadMember(value, "currencyType", record.currencyType, whole) &&
                    ReadMember(value, "unlockLevel", record.unlockLevel, whole) &&
                    ReadMember(value, "isSelectableInTutorial", record.isSelectableInTutorial, flag) &&
                    ReadMember(value, "displayRewardClaim", record.displayRewardClaim, flag);
  if (!read) return std::nullopt;
  return record;
}

}  // namespace Quenthal
