#pragma once
// The rewards the game server has granted and the game has not yet claimed,
// as the client keeps them in its data container: the pending boss rewards
// and the other server rewards, as JSON records, oldest first. The client
// fills them when rewards arrive; Rewards is none until the client has a
// list at all. Main thread.

#include <optional>
#include <string>
#include <vector>
#include "engine/core/RunWide.h"

namespace OPLUX {

class RewardManager {
 public:
  static inline std::vector<std::string> BossReward;
  static inline std::optional<std::vector<std::string>> Rewards;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{BossReward, Rewards};
};

}  // namespace OPLUX
