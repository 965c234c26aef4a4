/*
 * Builds a fighter's base stats from a class record and looks up the damage share of an attack
 * kind. The text overload parses and hands the object to the other overload, which fills a local
 * value number by number and returns it only once all were read, so no caller sees half-filled
 * stats. Worn items play no part in the reading.
 */
#include "combat/fighters/CharacterStats.h"

#include <string>

#include <fmt/format.h>

#include "balance/utils/VARNUtils.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/FightsTunables.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/text/TextCase.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;

// Numbers or numeric texts, a comma read as the decimal point.
std::optional<float> ReadNumber(const Engine::JsonValue& record, std::string_view key) {
  // A missing key and a value of another kind give the same empty result, which is why the callers
  // log one message for both.
  const Engine::JsonValue* value = record.Find(key);
  if (!value) return std::nullopt;
  if (value->IsNumber()) return value->GetFloat();
  if (auto text = value->GetString()) return VARNUtils::ParseFloat(*text);
  return std::nullopt;
}


}  // namespace

std::optional<CharacterStats> CharacterStats::CreateFromJSON(std::string_view json, EnumClass type) {
  auto parsed = Engine::JsonReader::Parse(json);
  if (!parsed.ok || !parsed.value.IsObject()) {
    Engine::Debug::LogError("CharacterStats: the class record is not a JSON object.");
    return std::nullopt;
  }
  return CreateFromJSON(parsed.value, type);
}

std::optional<CharacterStats> CharacterStats::CreateFromJSON(const Engine::JsonValue& json, EnumClass type) {
  CharacterStats stats;
  struct Field {
    const char* key;
    float CharacterStats::*member;
  };
  // Pairs each key with the member it fills. A row added here becomes a required key at once,
  // since one failed read rejects the whole record.
  static constexpr Field fields[] = {
      {"HP", &CharacterStats::baseHP},
      {"MovementSpeed", &CharacterStats::baseMovementSpeed},
      {"CriticalHitChance", &CharacterStats::baseCriticalHitChance},
      {"CriticalHitDamage", &CharacterStats::baseCriticalHitDamage},
      {"DodgeChance", &CharacterStats::baseDodgeChance},
      {"MovementSpeedIncreasedWhileJump", &CharacterStats::MovementSpeedIncreasedWhileJump},
      {"MovementSpeedIncreasedWhileRoll", &CharacterStats::MovementSpeedIncreasedWhileRoll},
      {"MovementSpeedDecreasedWileAttacking", &CharacterStats::MovementSpeedDecreasedWileAttacking},
  };
  for (const Field& field : fields) {
    auto value = ReadNumber(json, field.key);
    if (!value) {
      Engine::Debug::LogError(fmt::format("CharacterStats: the class record lacks a number under \"{}\".", field.key));
      return std::nullopt;
    }
    stats.*field.member = *value;
  }
  // The key's suffix is the array index: "PercentDamagePerAttack_2" fills slot 2, and the last one
  // read is 5.
  for (size_t n = 0; n < stats.PercentDamagePerAttack.size(); ++n) {
    const std::string key = "PercentDamagePerAttack_" + std::to_string(n);
    auto value = ReadNumber(json, key);
    if (!value) {
      Engine::Debug::LogError(fmt::format("CharacterStats: the class record lacks a number under \"{}\".", key));
      return std::nullopt;
    }
    stats.PercentDamagePerAttack[n] = *value;
  }
  if (Tuning::Read(Tuning::Fights::USE_REMOTE_DODGE_VALUES)) {
    // Must follow the reads above, because the record's dodge chance is passed as the fallback.
    const std::string key = "_GAME_DODGE_VALUE_" + Engine::ToUpperInvariant(EnumName(type));
    stats.baseDodgeChance = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(key, stats.baseDodgeChance);
  }
  return stats;
}

float CharacterStats::DamagePerAttack(EnumAttackType type) const {
  // A negative kind turns into a huge size_t, so the single upper bound check catches it as well
  // as kinds past 5.
  const auto index = static_cast<size_t>(type);
  return index < PercentDamagePerAttack.size() ? PercentDamagePerAttack[index] : 0.0f;
}

}  // namespace Quenthal
