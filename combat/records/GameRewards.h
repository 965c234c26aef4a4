#pragma once
// Small records read from the game's JSON documents: the gold, diamonds and
// experience of each level, and a settings map kept as it was read. Values
// are read from their text, as the item records' are, so strings and bare
// numbers both do. A read fails as a whole (logged) on a malformed entry.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal {

// The reward of one level.
struct JsonEntity_LevelReward {
  int32_t Gold = 0;
  int32_t Diamonds = 0;
  int32_t Xp = 0;

  // "gold" and "diamonds" required, "xp" optional.
  static std::optional<JsonEntity_LevelReward> CreateFromJSON(const Engine::JsonValue& json);
};

// The rewards by level number.
class GameRewards {
 public:
  std::map<int32_t, JsonEntity_LevelReward> Data;

  // None for a text or value that is not an object, a key that is not a
  // whole number or an entry that does not read.
  static std::optional<GameRewards> CreateFromJSON(std::string_view json);
  static std::optional<GameRewards> CreateFromJSON(const Engine::JsonValue& json);
  // Texts are texts to parse, never a JSON string value.
  static std::optional<GameRewards> CreateFromJSON(const std::string& json) {
    return CreateFromJSON(std::string_view(json));
  }
  static std::optional<GameRewards> CreateFromJSON(const char* json) { return CreateFromJSON(std::string_view(json)); }
};

// A settings document, kept unread.
class GameSettings {
 public:
  Engine::JsonValue Data = Engine::JsonValue::MakeObject();

  // None for a text or value that is not an object.
  static std::optional<GameSettings> CreateFromJSON(std::string_view json);
  static std::optional<GameSettings> CreateFromJSON(const Engine::JsonValue& json);
  static std::optional<GameSettings> CreateFromJSON(const std::string& json) {
    return CreateFromJSON(std::string_view(json));
  }
  static std::optional<GameSettings> CreateFromJSON(const char* json) {
    return CreateFromJSON(std::string_view(json));
  }
};

}  // namespace Quenthal
