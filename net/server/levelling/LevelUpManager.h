#pragma once
// The levels reached whose rewards the game has not handed out yet, kept in
// the client's data container ("BETTING_LEVEL_UP_TO_COLLECT", saved with
// the container). Main thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace OPLUX::Levelling {

class LevelUpManager {
 public:
  static constexpr const char* CollectKey = "BETTING_LEVEL_UP_TO_COLLECT";

  // Once per level.
  static void AddCollectedLevelUp(int32_t level);
  // The oldest; 0 when none.
  static int32_t GetCollectedLevelUp();
  static std::optional<std::vector<int32_t>> GetAllCollectedLevelUps();
  static void RemoveCollectedLevelUp(int32_t value);
  static bool IsCollectedLevelUpAvailable();
};

}  // namespace OPLUX::Levelling
