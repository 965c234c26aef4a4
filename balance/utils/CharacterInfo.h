#pragma once
// One hero's roster record: its lock state, unlock price and currency, the
// story level that unlocks it and its boosted games. Saved whole as a JSON
// object of its eleven fields, in their declared order, with plain values:
//   {"name":"Graz","id":0,"state":2,"ignoreGamesWithBoost":true,
//    "gamesWithBoostModified":false,"gamesWithBoost":0,"cost":5000,
//    "currencyType":0,"unlockLevel":0,"isSelectableInTutorial":true,
//    "displayRewardClaim":false}
// Reading is lenient like the item records': a number may come as text,
// a flag as "True"/"true", decimals with a comma; a missing key keeps its
// creation default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal {

struct CharacterInfo {
  // Rewritten from the roster's name table at every set-up.
  std::string name;
  // The data-set class id (see Converters), not EnumClass.
  int32_t id = 0;
  // 0 locked, 1 unlocked, 2 in the party.
  int32_t state = 0;
  // While set, the boosted games do not count.
  bool ignoreGamesWithBoost = true;
  // Set once the boosted-game count has been read; from then on the set-up
  // keeps the saved count.
  bool gamesWithBoostModified = false;
  int32_t gamesWithBoost = 0;
  int32_t cost = 5000;
  int32_t currencyType = 0;
  // The story level whose passing unlocks a non-basic hero; 0 or less: none.
  int32_t unlockLevel = 0;
  // A basic hero.
  bool isSelectableInTutorial = false;
  // Unlocked by story progress, its reward popup not shown yet.
  bool displayRewardClaim = false;

  Engine::JsonValue ToJsonValue() const;
  std::string ToJson() const;
  // The stored record; none when the text is no JSON object or one of its
  // values does not read as its field's type.
  static std::optional<CharacterInfo> FromJson(std::string_view text);
  static std::optional<CharacterInfo> FromJsonValue(const Engine::JsonValue& value);

  bool operator==(const CharacterInfo&) const = default;
};

}  // namespace Quenthal
