#pragma once
// The player's level as the game-server client reports it: stored in the
// client's data container ("OPLUX_level", counted from 0), shown plus one.
// Main thread.
//
// Debt: the least form: the threshold table, experience gains and the
// level-ups to collect arrive with the betting manager; until then a level
// is stored as given.

#include <cstdint>

namespace OPLUX {

class LevellingManager {
 public:
  static constexpr const char* LevelKey = "OPLUX_level";
  static constexpr const char* ExperienceKey = "OPLUX_experience";

  // 0 without a data service or a stored level.
  static int64_t level();
  static void SetLevel(int64_t value);
  static int64_t visibleLevel() { return level() + 1; }
  static int32_t experience();
  static void SetExperience(int32_t value);
  // Experience 0, then level 0.
  static void ResetExperience();
};

}  // namespace OPLUX
