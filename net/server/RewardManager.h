#pragma once
// The rewards the game server has granted and the game has not yet claimed,
// as the client keeps them in its data container. For now only the pending
// boss rewards, as JSON records, oldest first; the client fills them when a
// boss reward arrives. Main thread.

#include <string>
#include <vector>
#include "engine/core/RunWide.h"

namespace OPLUX {

class RewardManager {
 public:
  static inline std::vector<std::string> BossReward;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{BossReward};
};

}  // namespace OPLUX
