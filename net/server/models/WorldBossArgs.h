#pragma once
// The world boss's replies: its state, and the report of a fight against it,
// which answers with the boss's highscores as well. Fight counts and damage
// are keyed by hero class as the server sends them.

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "net/server/json/JsonModel.h"
#include "net/server/models/RankingArgs.h"

namespace OPLUX {

struct GetWorldBossInfoArgs {
  int32_t bossType = 0;
  int32_t bossRemainingTime = 0;
  std::map<std::string, int32_t> bossFreeFights;
  std::map<std::string, int32_t> bossPaidFights;
  int32_t endOfTimeDaily = 0;
  int32_t bossFightersAmount = 0;
  std::map<std::string, float> bossHeroesDamage;
  int32_t bossCurrentIndex = 0;
};

struct ReportWorldBossFightResultAndGetHighscoresArgs : GetRankingsArgs {
  float score = 0;
  int32_t bossRemainingTime = 0;
  std::map<std::string, int32_t> bossFreeFights;
  std::map<std::string, int32_t> bossPaidFights;
  std::map<std::string, float> bossHeroesDamage;
};

const JsonModel& DescribeJson(std::type_identity<GetWorldBossInfoArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportWorldBossFightResultAndGetHighscoresArgs>);

}  // namespace OPLUX
