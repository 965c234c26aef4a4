/*
 * Holds the key tables for league results and the league replies. Each overload builds its model
 * once, on the first call, and hands out the same reference afterwards. The records nest: the two
 * manage replies and the weekly standing carry LeagueResult, whose short keys are therefore
 * described in one place.
 */
#include "net/server/models/LeagueArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// LeagueResult is declared in the balance calculator's header, but its server keys are bound here.
// A change to them affects WeeklyLeaderboardsResult and both manage replies.
const JsonModel& DescribeJson(std::type_identity<LeagueResult>) {
  using T = LeagueResult;
  static const JsonModel model = JsonModelBuilder<T>("LeagueResult")
                                     .Field("league", &T::league, {"CL"})
                                     .Field("chunkId", &T::chunkId, {"CId"})
                                     .Field("rank", &T::rank, {"Rk"})
                                     .Field("week", &T::week, {"Wk"})
                                     .Field("score", &T::score, {"S"});
  return model;
}

// The "l_" keys hold ranks and points, and "l_cl" holds a nested LeagueResult that may be absent.
const JsonModel& DescribeJson(std::type_identity<WeeklyLeaderboardsResult>) {
  using T = WeeklyLeaderboardsResult;
  static const JsonModel model = JsonModelBuilder<T>("WeeklyLeaderboardsResult")
                                     .Field("leagueRank", &T::leagueRank, {"l_lpos"})
                                     .Field("countryRank", &T::countryRank, {"l_co"})
                                     .Field("globalRank", &T::globalRank, {"l_gl"})
                                     .Field("score", &T::score, {"l_pts"})
                                     .Field("leagueResult", &T::leagueResult, {"l_cl"});
  return model;
}

// Shares its three keys with ManageHighscoreLeagueArgs, but "Lwr" and "LC" each hold a single
// LeagueResult here.
const JsonModel& DescribeJson(std::type_identity<ManageLeagueArgs>) {
  using T = ManageLeagueArgs;
  static const JsonModel model = JsonModelBuilder<T>("ManageLeagueArgs")
                                     .Field("lastWeekResults", &T::lastWeekResults, {"Lwr"})
                                     .Field("currentWeekResults", &T::currentWeekResults, {"LC"})
                                     .Field("remainingLeaguetime", &T::remainingLeaguetime, {"EndOfTime"});
  return model;
}

// Here "Lwr" and "LC" are maps from a text key to a LeagueResult, so the two manage models cannot
// be swapped even though their key lists look identical.
const JsonModel& DescribeJson(std::type_identity<ManageHighscoreLeagueArgs>) {
  using T = ManageHighscoreLeagueArgs;
  static const JsonModel model = JsonModelBuilder<T>("ManageHighscoreLeagueArgs")
                                     .Field("lastWeekResults", &T::lastWeekResults, {"Lwr"})
                                     .Field("currentWeekResults", &T::currentWeekResults, {"LC"})
                                     .Field("remainingLeaguetime", &T::remainingLeaguetime, {"EndOfTime"});
  return model;
}

// The score is an integer under "S", the same key name that LeagueResult uses for its own score.
const JsonModel& DescribeJson(std::type_identity<AddLeaguePointsArgs>) {
  static const JsonModel model =
      JsonModelBuilder<AddLeaguePointsArgs>("AddLeaguePointsArgs").Field("score", &AddLeaguePointsArgs::score, {"S"});
  return model;
}

// The three values are bound through the "LCh" prefix straight into one flat record, so no
// separate type is needed for that level.
const JsonModel& DescribeJson(std::type_identity<ReportDirectPromotionArgs>) {
  using T = ReportDirectPromotionArgs;
  static const JsonModel model = JsonModelBuilder<T>("ReportDirectPromotionArgs")
                                     .Field("previousLeague", &T::previousLeague, {"LCh/previous_league"})
                                     .Field("currentLeague", &T::currentLeague, {"LCh/current_league"})
                                     .Field("currentWins", &T::currentWins, {"LCh/current_wins"});
  return model;
}

// The mode is an enum whose names come from the EnumNames table in the header. The season score
// uses the SeasonScore model defined in ProfileArgs.cpp.
const JsonModel& DescribeJson(std::type_identity<SkornLeagueStatus>) {
  using T = SkornLeagueStatus;
  static const JsonModel model = JsonModelBuilder<T>("SkornLeagueStatus")
                                     .Field("trophiesCount", &T::trophiesCount, {"Trp"})
                                     .Field("mode", &T::mode, {"LMode"})
                                     .Field("league", &T::league, {"LArena"})
                                     .Field("scoreRange", &T::scoreRange, {"LRange"})
                                     .Field("seasonScore", &T::seasonScore, {"SeasonScore"});
  return model;
}

}  // namespace OPLUX
