/*
 * Declares the records that the league replies are read into, with a DescribeJson overload for
 * each and the name table for the Skorn league mode. Optional members keep an absent result apart
 * from one filled with zeros, and the isPlayerAssigned methods build on that distinction.
 */
#pragma once
// League results and the replies of the league requests.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "balance/calculator/LeagueResult.h"
#include "config/EnumNames.h"
#include "net/server/json/JsonModel.h"
#include "net/server/models/ProfileArgs.h"

namespace OPLUX {

// Last week's standing, carried by rankings lists.
struct WeeklyLeaderboardsResult {
  int32_t leagueRank = 0;
  int32_t countryRank = 0;
  int32_t globalRank = 0;
  float score = 0;
  // Empty when no result came, so test it before reading; the ranks above show 0 in that case.
  std::optional<LeagueResult> leagueResult;
};

struct ManageLeagueArgs {
  std::optional<LeagueResult> lastWeekResults;
  std::optional<LeagueResult> currentWeekResults;
  int32_t remainingLeaguetime = 0;
  // Needs both a result and a league inside it. has_value tests presence, not the number, so
  // league 0 counts as assigned.
  bool isPlayerAssigned() const { return currentWeekResults && currentWeekResults->league.has_value(); }
};

struct ManageHighscoreLeagueArgs {
  std::optional<std::map<std::string, LeagueResult>> lastWeekResults;
  std::optional<std::map<std::string, LeagueResult>> currentWeekResults;
  int32_t remainingLeaguetime = 0;
  // An absent map and an empty one both mean not assigned. One entry is enough, and its league is
  // not examined, unlike in ManageLeagueArgs.
  bool isPlayerAssigned() const { return currentWeekResults && !currentWeekResults->empty(); }
};

struct AddLeaguePointsArgs {
  int32_t score = 0;
};

struct ReportDirectPromotionArgs {
  int32_t previousLeague = 0;
  int32_t currentLeague = 0;
  int32_t currentWins = 0;
};

// The status of another title's league.
struct SkornLeagueStatus {
  enum class Mode : int32_t { LowLevel = 0, HighLevel = 1 };
  int32_t trophiesCount = 0;
  Mode mode = Mode::LowLevel;
  // Stays empty without a value, which differs from league 0.
  std::optional<int32_t> league;
  std::vector<int32_t> scoreRange;
  std::optional<SeasonScore> seasonScore;
};

const JsonModel& DescribeJson(std::type_identity<LeagueResult>);
const JsonModel& DescribeJson(std::type_identity<WeeklyLeaderboardsResult>);
const JsonModel& DescribeJson(std::type_identity<ManageLeagueArgs>);
const JsonModel& DescribeJson(std::type_identity<ManageHighscoreLeagueArgs>);
const JsonModel& DescribeJson(std::type_identity<AddLeaguePointsArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportDirectPromotionArgs>);
const JsonModel& DescribeJson(std::type_identity<SkornLeagueStatus>);

}  // namespace OPLUX

// Gives the enum its text names. A mode added to the enum needs a row here, and the template
// argument names the enumerator with the highest value.
template <>
struct Quenthal::EnumNames<OPLUX::SkornLeagueStatus::Mode> {
  using M = OPLUX::SkornLeagueStatus::Mode;
  static constexpr auto entries = EnumTable<M::HighLevel>({{M::LowLevel, "LowLevel"}, {M::HighLevel, "HighLevel"}});
};
