#pragma once
// The game server's boss records: a clan's raid boss and the replies of
// boss-fight reports (the world boss's are WorldBossArgs.h, a fight's reward
// RewardArgs.h). Damage maps are keyed as the server sends them.

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct Boss {
  int32_t day = 0;
  int32_t level = 0;
  std::string type;
  float hp = 0;
  std::map<std::string, float> damages;
};

struct ReportBossFightResultArgs {
  float hp = 0;
  bool bossAlreadyKilled = false;
};

struct ReportBossFightResultV2Args : ReportBossFightResultArgs {
  std::string bossId;
  int32_t paidFightsLeft = 0;
  int32_t paidFightsTimeLeft = 0;
};

const JsonModel& DescribeJson(std::type_identity<Boss>);
const JsonModel& DescribeJson(std::type_identity<ReportBossFightResultArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportBossFightResultV2Args>);

}  // namespace OPLUX
