#pragma once
// The server rewards the player has been granted and not yet paid out: a
// list of rewards and a list of boss rewards, oldest first, stored in the
// client's data container ("OPLUX_REWARD_LIST", "OPLUX_REWARD_LIST_BOSS")
// so they survive restarts. The features that pay a reward take it out by
// name and store the rest back. Every store of the reward list raises
// totalRewardsChanged with the new totals, synchronously, so a handler
// reads the new list. Without a data service (outside an engine run) the
// lists live in memory only. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/models/RewardArgs.h"

namespace OPLUX {

class RewardManager {
 public:
  using RewardList = std::vector<Reward>;
  using BossRewardList = std::vector<::OPLUX::BossReward>;

  // None until a list is stored; storing none clears it.
  static std::optional<RewardList> Rewards();
  static void SetRewards(const std::optional<RewardList>& value);
  static std::optional<BossRewardList> BossReward();
  static void SetBossReward(const std::optional<BossRewardList>& value);

  // Each pending boss reward as its JSON record, for the game's save.
  static std::vector<std::string> BossRewardTexts();

  // False, changing nothing, without a list or with an index outside it.
  static bool RemoveReward(int32_t index);
  static void ClearRewards() { SetRewards(std::nullopt); }
  static void ClearBossReward() { SetBossReward(std::nullopt); }

  // What the pending rewards come to: every id's amounts added up (ids in
  // order of first appearance) and the best rank among the rewards that
  // carry an information record (0 when none does). None without rewards.
  static std::optional<Reward> GetRewardSum();
  static std::optional<TotalRewards> GetRewards();
  // A pending reward of that name.
  static bool HasReward(std::string_view name);

  // Server seconds of the last daily reward (container
  // "BETTING_REWARD_TIMESTAMP"); ClearDailyReward stamps the server's now.
  static int32_t rewardTimeStamp();
  static void SetRewardTimeStamp(int32_t value);
  static void ClearDailyReward();
  // Device preference "bettingDailyInvitedFriends"; set without flushing.
  static int32_t dailyInvitedFriends();
  static void SetDailyInvitedFriends(int32_t value);
  // Invitations pay nothing in this game.
  static void RewardForInvitedFriends(int32_t friendsCount) { (void)friendsCount; }

  static inline ::Engine::Event<const std::optional<TotalRewards>&> totalRewardsChanged;
  static inline ::Engine::Event<> BossRewardChanged;

 private:
  // The lists when no data service runs.
  static inline std::optional<RewardList> memoryRewards_;
  static inline std::optional<BossRewardList> memoryBossReward_;
  static inline int32_t memoryTimeStamp_ = 0;

 public:
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{totalRewardsChanged, BossRewardChanged, memoryRewards_, memoryBossReward_,
                                           memoryTimeStamp_};
};

}  // namespace OPLUX
