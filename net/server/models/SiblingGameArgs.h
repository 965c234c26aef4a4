/*
 * Declares the battle-result structs and the tagged DescribeJson overloads that give their JSON
 * models. One struct stands alone, while the other extends SkornLeagueStatus and so carries that
 * base's members as well.
 */
#pragma once
// The battle-result replies of the sibling games that share the server
// (their arena trophies are TrophiesArgs.h).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "net/server/json/JsonModel.h"
#include "net/server/models/CardGameArgs.h"
#include "net/server/models/LeagueArgs.h"

namespace OPLUX {

struct ReportVelbrakBattleResultArgs {
  int32_t score = 0;
  int32_t arenaTrophies = 0;
  int32_t goldGained = 0;
};

// matchCount and dailyRewardsLimit are text, unlike the integer counts beside them, so arithmetic
// on them needs a conversion first. arena and userStatistics start empty and must be tested before
// they are read.
struct ReportDrumolBattleResultArgs : SkornLeagueStatus {
  int32_t reward = 0;
  int32_t gems = 0;
  std::string matchCount;
  std::string dailyRewardsLimit;
  int32_t potentialReward = 0;
  int32_t arenaStatus = 0;
  int32_t arenaLevel = 0;
  int32_t arenaWins = 0;
  int32_t arenaLoss = 0;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
};

const JsonModel& DescribeJson(std::type_identity<ReportVelbrakBattleResultArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportDrumolBattleResultArgs>);

}  // namespace OPLUX
