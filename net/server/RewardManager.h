#pragma once
// The rewards the game server has granted and the game has not yet claimed,
// as the client keeps them in its data container: the pending boss rewards
// and the other server rewards, as JSON records, oldest first. The client
// fills them when rewards arrive; Rewards is none until the client has a
// list at all. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/RunWide.h"

namespace OPLUX {

class RewardManager {
 public:
  static inline std::vector<std::string> BossReward;
  static inline std::optional<std::vector<std::string>> Rewards;
  // A pending reward of that name: its record is a JSON object with a text
  // "name". A record that does not read is no reward of any name.
  static bool HasReward(std::string_view name);
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{BossReward, Rewards};
};

}  // namespace OPLUX
