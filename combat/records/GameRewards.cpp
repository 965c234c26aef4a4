/*
 * Turns JSON text, or a value already parsed, into level rewards or a settings holder. The text
 * overloads parse first and hand the result to the overload taking a value, so both routes meet
 * the same checks. A failure is logged where it is found and travels up as an empty optional, so a
 * caller gets a complete record or none.
 */
#include "combat/records/GameRewards.h"

#include <fmt/format.h>

#include "combat/records/RecordText.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"

namespace Quenthal {
namespace {

// The parsed text; none (logged) for one that is not JSON.
std::optional<Engine::JsonValue> Parse(std::string_view json, std::string_view record) {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(json);
  if (!parsed) {
    Engine::Debug::LogError(fmt::format("{}: the record is not JSON: {}", record, parsed.error));
    return std::nullopt;
  }
  // The move is spelled out because a return of a member would copy the whole value tree.
  return std::move(parsed.value);
}

bool IsObject(const Engine::JsonValue& json, std::string_view record) {
  if (json.IsObject()) return true;
  Engine::Debug::LogError(fmt::format("{}: the record is not a JSON object.", record));
  return false;
}

// A whole number from the key's text; false (logged) when it does not read
// or a required key is missing.
bool ReadWhole(const Engine::JsonValue& json, std::string_view key, bool required, int32_t& out) {
  const Engine::JsonValue* value = json.Find(key);
  if (!value) {
    if (required) Engine::Debug::LogError(fmt::format("JsonEntity_LevelReward: \"{}\" is missing.", key));
    // A missing optional key succeeds and leaves `out` alone, so a reward without "xp" keeps its
    // default of 0.
    return !required;
  }
  const auto parsed = RecordText::Int(*value);
  if (!parsed) {
    Engine::Debug::LogError(fmt::format("JsonEntity_LevelReward: \"{}\" is not a whole number.", key));
    return false;
  }
  out = *parsed;
  return true;
}

}  // namespace

std::optional<JsonEntity_LevelReward> JsonEntity_LevelReward::CreateFromJSON(const Engine::JsonValue& json) {
  if (!IsObject(json, "JsonEntity_LevelReward")) return std::nullopt;
  JsonEntity_LevelReward reward;
  // The chain stops at the first amount that fails, so a bad entry logs one error, not three.
  if (!ReadWhole(json, "gold", true, reward.Gold) || !ReadWhole(json, "diamonds", true, reward.Diamonds) ||
      !ReadWhole(json, "xp", false, reward.Xp))
    return std::nullopt;
  return reward;
}

std::optional<GameRewards> GameRewards::CreateFromJSON(std::string_view json) {
  const auto parsed = Parse(json, "GameRewards");
  return parsed ? CreateFromJSON(*parsed) : std::nullopt;
}

std::optional<GameRewards> GameRewards::CreateFromJSON(const Engine::JsonValue& json) {
  if (!IsObject(json, "GameRewards")) return std::nullopt;
  GameRewards rewards;
  for (const Engine::JsonMember& member : json.Members()) {
    // The member's key is wrapped as a JSON string so that level numbers go through the same
    // whole-number reading as the amounts.
    const auto level = RecordText::Int(Engine::JsonValue(member.key));
    if (!level) {
      Engine::Debug::LogError(fmt::format("GameRewards: the level \"{}\" is not a whole number.", member.key));
      return std::nullopt;
    }
    auto reward = JsonEntity_LevelReward::CreateFromJSON(member.value);
    if (!reward) return std::nullopt;
    // If two keys read as the same number, the later entry replaces the earlier one.
    rewards.Data[*level] = *reward;
  }
  return rewards;
}

std::optional<GameSettings> GameSettings::CreateFromJSON(std::string_view json) {
  const auto parsed = Parse(json, "GameSettings");
  return parsed ? CreateFromJSON(*parsed) : std::nullopt;
}

std::optional<GameSettings> GameSettings::CreateFromJSON(const Engine::JsonValue& json) {
  if (!IsObject(json, "GameSettings")) return std::nullopt;
  GameSettings settings;
  // Only the outer object has been checked; its members are taken as they are.
  settings.Data = json;
  return settings;
}

}  // namespace Quenthal
