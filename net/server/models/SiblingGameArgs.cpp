/*
 * Builds the JSON models that tie the battle-result structs to their field names. Each
 * DescribeJson overload fills a function-local static through JsonModelBuilder and hands out a
 * reference to it, so callers share one model per type.
 */
#include "net/server/models/SiblingGameArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<ReportVelbrakBattleResultArgs>) {
  using T = ReportVelbrakBattleResultArgs;
  // The static is initialised on the first call only, and the language makes that safe across
  // threads. The returned reference stays valid until the statics are destroyed at exit. Each
  // Field call gives the member's own name, a pointer to the member and a braced list with a
  // further name, such as "score" and "S".
  static const JsonModel model = JsonModelBuilder<T>("ReportVelbrakBattleResultArgs")
                                     .Field("score", &T::score, {"S"})
                                     .Field("arenaTrophies", &T::arenaTrophies, {"AATrp"})
                                     .Field("goldGained", &T::goldGained, {"AGGain"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ReportDrumolBattleResultArgs>) {
  using T = ReportDrumolBattleResultArgs;
  // The struct derives from SkornLeagueStatus, and the closing Inherit call names that same base;
  // the Field calls cover only what the struct itself declares. A change of base in the header has
  // to be made here too.
  static const JsonModel model = JsonModelBuilder<T>("ReportDrumolBattleResultArgs")
                                     .Field("reward", &T::reward, {"match_reward"})
                                     .Field("gems", &T::gems, {"player_gems"})
                                     .Field("matchCount", &T::matchCount, {"match_count"})
                                     .Field("dailyRewardsLimit", &T::dailyRewardsLimit, {"daily_rewards_limit"})
                                     .Field("potentialReward", &T::potentialReward, {"potential_reward"})
                                     .Field("arenaStatus", &T::arenaStatus, {"arena_status"})
                                     .Field("arenaLevel", &T::arenaLevel, {"arena_level"})
                                     .Field("arenaWins", &T::arenaWins, {"arena_wins"})
                                     .Field("arenaLoss", &T::arenaLoss, {"arena_loss"})
                                     .Field("arena", &T::arena, {"arena"})
                                     .Field("userStatistics", &T::userStatistics, {"user_statistics"})
                                     .Inherit<SkornLeagueStatus>();
  return model;
}

}  // namespace OPLUX
