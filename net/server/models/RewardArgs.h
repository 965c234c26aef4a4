#pragma once
// The replies of the reward check and its confirmation. The check's two
// JSON texts are this client's own writing of the parsed "Rwd" and
// "RwdBoss" values ("{}" when absent), not the bytes received: they are
// what the reply's digest "RwdC" is checked against.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "state/RankingRewards.h"

namespace OPLUX {

struct BossReward {
  std::string type;
  int32_t level = 0;
  float damage = 0;
  int32_t rank = 0;
};

// Why a reward is paid.
struct RewardInfo {
  int32_t rank = 0;
  float score = 0;
  std::string scope;
  std::string category;
  float best = 0;
  std::vector<float> range;
  int32_t league = 0;
  int32_t fightersAmount = 0;
  int32_t bossType = 0;
};

// A confirmed server reward waiting on the device until a feature pays it
// out. Category rewards have no name.
struct Reward {
  std::string name;
  RankingRewards items;
  std::optional<RewardInfo> info;
  int32_t primaryCurrencyAmount() const { return AmountOf("COINS"); }
  int32_t secondaryCurrencyAmount() const { return AmountOf("COINS2"); }

 private:
  int32_t AmountOf(const char* key) const {
    const int32_t* amount = items.Find(key);
    return amount ? *amount : 0;
  }
};

struct TotalRewards {
  int32_t totalWinnings = 0;
  int32_t secondaryWinnings = 0;
  int32_t place = 0;
  bool operator==(const TotalRewards&) const = default;
};

struct CheckRewardArgs {
  // Bound from "Rwd": rewards by name, each currency or item id to amount,
  // in the order the server sent them.
  OrderedDictionary<RankingRewards> rewards;
  std::string rewardsJson = "{}";
  // Bound from "RwdBoss".
  std::optional<BossReward> bossReward;
  std::string bossRewardJson = "{}";
  std::map<std::string, RewardInfo> rewardsInfo;
  std::vector<RankingRewards> categoryRewards;
  std::vector<RewardInfo> categoryRewardsInfo;
  std::string RwdC;
  std::optional<int32_t> secondsToEnd;

  // The named rewards in the server's order, then the category rewards;
  // each with its information record where the reply has one.
  std::vector<Reward> GetRewardList() const;
};

struct AuthRewardArgs {
  std::string C;
};

const JsonModel& DescribeJson(std::type_identity<BossReward>);
const JsonModel& DescribeJson(std::type_identity<RewardInfo>);
const JsonModel& DescribeJson(std::type_identity<CheckRewardArgs>);
const JsonModel& DescribeJson(std::type_identity<Reward>);
const JsonModel& DescribeJson(std::type_identity<AuthRewardArgs>);

}  // namespace OPLUX
