#pragma once
// The player's level and experience as the game-server client reports
// them: stored in the client's data container ("OPLUX_level", counted from
// 0, and "OPLUX_experience"), the level shown plus one. With levelling on
// (the betting configuration's switch) experience from matches turns into
// levels by the "Levelling" table, each level reached is raised once and
// one player update follows the last; with it off a level is stored as the
// server gives it. The lock and the maximum level last one run. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/api/FormValue.h"
#include "net/server/levelling/LevellingConfig.h"

namespace OPLUX {

namespace Betting {
struct StakeLevel;
}

class LevellingManager {
 public:
  static constexpr const char* LevelKey = "OPLUX_level";
  static constexpr const char* ExperienceKey = "OPLUX_experience";

  // Reads the "Levelling" node; none without it.
  static void LoadConfig();
  static const Levelling::LevellingConfig* levellingConfig();

  // 0 without a data service or a stored level.
  static int64_t level();
  // With levelling on, kept within the table, and the experience raised to
  // the level's start.
  static void SetLevel(int64_t value);
  static int64_t visibleLevel() { return level() + 1; }
  static int32_t experience();
  static void SetExperience(int32_t value);
  static int32_t currentLevelExperienceAcquired();
  // 1 at the table's last level.
  static int32_t nextLevelExperienceRequired();
  // 0 at the table's last level.
  static float currentLevelProgress();
  // Experience 0 (with levelling on), then level 0.
  static void ResetExperience();

  // A match's experience: the stake's base gain times the result's factor,
  // the prestige's and the experience boost, truncated.
  static void AddExperience(const Betting::StakeLevel* level, EloWinner winner);
  static void AddExperience(int32_t experienceGain);
  // -1 for an unknown stake level; without prestige and boost.
  static int32_t GetExperienceForLevel(const std::string& levelID, EloWinner winner);
  static bool TryLevelUp();
  static void LevelUp();

  static void LockLevelling(bool shouldLowerExperienceToMinimumOnCurrentLevel);
  static void LowerExperienceToMinimumOnCurrentLevel();
  static void UnlockLevelling() { isLevellingLocked = false; }
  static void SetMaxLevel(int32_t value) { maxLevel = value; }

  static inline bool isLevellingLocked = false;
  static inline std::optional<int32_t> maxLevel;
  static inline ::Engine::Event<int32_t> leveledUp;
  static inline ::Engine::Event<int32_t> experienceGained;

 private:
  static inline std::optional<Levelling::LevellingConfig> config_;

 public:
  static inline ::Engine::RunWide runWide_{isLevellingLocked, maxLevel, leveledUp, experienceGained, config_};
};

}  // namespace OPLUX
