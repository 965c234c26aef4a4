#pragma once
// The player's free-form data, sent with every player update and carried by
// other players' records. Its text form is "-1|||" and the record's JSON
// ("A" avatar, "S" statistics, "DP" data point id, "CD" custom data); the
// leading "-1" is a fixed placeholder the server expects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

class Stats;

struct UserData {
  // -1: the social-network picture stands for the player.
  int32_t avatarId = -1;
  // The statistics record in serialised form.
  ::Engine::JsonValue stats;
  std::string dataPointId;
  // Game-defined data in serialised form (the encoded party).
  ::Engine::JsonValue customData;

  // The record of a text made by ToString; a text without "|||", with an
  // empty second part or one that does not bind gives a new record.
  static UserData FromString(const std::string& text);
  std::string ToString() const;

  void SetCustomData(::Engine::JsonValue value) { customData = std::move(value); }
  // The custom data bound to T; none when it does not bind.
  template <class T>
  std::optional<T> GetCustomData() const;

  void SetStats(const Stats& record);
  // The statistics bound to the configured statistics type; null when they
  // do not bind.
  std::unique_ptr<Stats> GetStats() const;
};

const JsonModel& DescribeJson(std::type_identity<UserData>);

template <class T>
std::optional<T> UserData::GetCustomData() const {
  return JsonSerializer::Deserialize<T>(customData).value;
}

}  // namespace OPLUX
