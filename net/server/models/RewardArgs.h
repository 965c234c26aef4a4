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

struct CheckRewardArgs {
  // Bound from "Rwd": rewards by name, each currency or item id to amount.
  std::map<std::string, std::map<std::string, int32_t>> rewards;
  std::string rewardsJson = "{}";
  // Bound from "RwdBoss".
  std::optional<BossReward> bossReward;
  std::string bossRewardJson = "{}";
  std::map<std::string, RewardInfo> rewardsInfo;
  std::vector<std::map<std::string, int32_t>> categoryRewards;
  std::vector<RewardInfo> categoryRewardsInfo;
  std::string RwdC;
  std::optional<int32_t> secondsToEnd;
};

struct AuthRewardArgs {
  std::string C;
};

const JsonModel& DescribeJson(std::type_identity<BossReward>);
const JsonModel& DescribeJson(std::type_identity<RewardInfo>);
const JsonModel& DescribeJson(std::type_identity<CheckRewardArgs>);
const JsonModel& DescribeJson(std::type_identity<AuthRewardArgs>);

}  // namespace OPLUX
