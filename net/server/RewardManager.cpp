/*
 * Keeps two stored reward lists and derives totals from the first. No list is cached beyond the
 * store: a getter loads it through PlayerProfileStore, with a static member as the fallback slot,
 * and returns it by value, so a change to the result counts once it goes through the matching
 * setter. The list setters store first and raise their event afterwards. GetRewards builds on
 * GetRewardSum, and its result is the payload of totalRewardsChanged. The daily time stamp and the
 * invited-friends count raise no event.
 */
#include "net/server/RewardManager.h"

#include <algorithm>
#include <climits>

#include "core/logging/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {
namespace {

constexpr const char* RewardsKey = "OPLUX_REWARD_LIST";
constexpr const char* BossRewardKey = "OPLUX_REWARD_LIST_BOSS";
constexpr const char* TimeStampKey = "BETTING_REWARD_TIMESTAMP";
constexpr const char* InvitedFriendsKey = "bettingDailyInvitedFriends";

}  // namespace

std::optional<RewardManager::RewardList> RewardManager::Rewards() {
  return PlayerProfileStore::GetJson(RewardsKey, memoryRewards_);
}

void RewardManager::SetRewards(const std::optional<RewardList>& value) {
  PlayerProfileStore::SetJson(RewardsKey, value, memoryRewards_);
  // Raised after the store because GetRewards loads the list again; in the other order handlers
  // would get the old totals. They get none when the list was cleared or is empty.
  totalRewardsChanged.Raise(GetRewards());
}

std::optional<RewardManager::BossRewardList> RewardManager::BossReward() {
  return PlayerProfileStore::GetJson(BossRewardKey, memoryBossReward_);
}

void RewardManager::SetBossReward(const std::optional<BossRewardList>& value) {
  PlayerProfileStore::SetJson(BossRewardKey, value, memoryBossReward_);
  BossRewardChanged.Raise();
}

std::vector<std::string> RewardManager::BossRewardTexts() {
  std::vector<std::string> texts;
  if (const std::optional<BossRewardList> list = BossReward())
    for (const ::OPLUX::BossReward& reward : *list) texts.push_back(JsonSerializer::Serialize(reward).ToJson());
  return texts;
}

bool RewardManager::RemoveReward(int32_t index) {
  std::optional<RewardList> list = Rewards();
  // With three rewards, index 2 removes the last one and index 3 returns false. Removing the sole
  // reward stores an empty list rather than none; GetRewardSum treats both alike.
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return false;
  list->erase(list->begin() + index);
  SetRewards(list);
  return true;
}

std::optional<Reward> RewardManager::GetRewardSum() {
  const std::optional<RewardList> list = Rewards();
  if (!list || list->empty()) return std::nullopt;
  Reward sum;
  std::optional<int32_t> best;
  for (const Reward& reward : *list) {
    for (const auto& [id, amount] : reward.items) {
      // Saturating: a corrupt amount must not wrap a total into a debt.
      const int64_t total = static_cast<int64_t>(sum.items[id]) + amount;
      // The sum is formed in 64 bits: 2147483647 plus 5 gives 2147483652, which is held at
      // 2147483647.
      sum.items[id] = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    }
    // The lowest rank number wins: ranks 3 and 1 give 1. best stays empty until a reward with info
    // appears, so a start value of 0 cannot beat the real ranks.
    if (reward.info) best = best ? std::min(*best, reward.info->rank) : reward.info->rank;
  }
  // Set even when no reward carried info, since GetRewards reads sum->info->rank without a check.
  sum.info = RewardInfo{};
  sum.info->rank = best.value_or(0);
  return sum;
}

std::optional<TotalRewards> RewardManager::GetRewards() {
  const std::optional<Reward> sum = GetRewardSum();
  if (!sum) return std::nullopt;
  return TotalRewards{sum->primaryCurrencyAmount(), sum->secondaryCurrencyAmount(), sum->info->rank};
}

bool RewardManager::HasReward(std::string_view name) {
  const std::optional<RewardList> list = Rewards();
  return list && std::any_of(list->begin(), list->end(), [&](const Reward& reward) { return reward.name == name; });
}

int32_t RewardManager::rewardTimeStamp() {
  return PlayerProfileStore::Data() ? PlayerProfileStore::Get<int32_t>(TimeStampKey, 0) : memoryTimeStamp_;
}

void RewardManager::SetRewardTimeStamp(int32_t value) {
  memoryTimeStamp_ = value;
  if (PlayerProfileStore::Data()) PlayerProfileStore::Set<int32_t>(TimeStampKey, value, false);
}

void RewardManager::ClearDailyReward() { SetRewardTimeStamp(MultiplayerState::currentTime); }

int32_t RewardManager::dailyInvitedFriends() { return ::Engine::PlayerPrefs::GetInt(InvitedFriendsKey, 0); }

void RewardManager::SetDailyInvitedFriends(int32_t value) { ::Engine::PlayerPrefs::SetInt(InvitedFriendsKey, value); }

}  // namespace OPLUX
