#pragma once
// One talisman as the player holds it: which one, the class that wears it
// and its level, with the statistic lines of its skill. The talismans
// manager keeps the player's eight; screens and popups carry copies.
//
// Saved as the JSON object of its three saved fields, with integer values:
//   {"type":0,"playerClass":8,"level":-1}
// ("playerClass" an EnumClass value, Count when nobody wears it; "level"
// -1 while locked). Reading takes a number or a number text for each; a
// missing key keeps its creation value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "state/TalismanType.h"

namespace Quenthal {

// One statistic line of a talisman's skill: its label's text key, its value
// at the lowest level and its change per level.
struct TalismanSkill {
  std::string localisationID;
  float baseValue = 0;
  float differencePerLevel = 0;

  friend bool operator==(const TalismanSkill&, const TalismanSkill&) = default;
};

struct Talisman {
  static constexpr int32_t LockedLevel = -1;

  TalismanType type = TalismanType::Ice;
  EnumClass playerClass = EnumClass::Count;
  // -1 locked, 0 unlocked, raised by upgrades up to the level limit.
  int32_t level = LockedLevel;
  // Unlocked in this run and its reward popup not shown yet; not saved.
  bool justUnlocked = false;
  // From the skill's file at every load; not saved.
  std::vector<TalismanSkill> talismanSkills;

  bool locked() const { return level == LockedLevel; }

  std::string ToJSON() const;
  // The stored record; none when the text is no JSON object or a saved
  // value does not read as a whole number.
  static std::optional<Talisman> FromJSON(std::string_view text);

  friend bool operator==(const Talisman&, const Talisman&) = default;
};

}  // namespace Quenthal
