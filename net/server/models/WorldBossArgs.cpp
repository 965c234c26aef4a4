/*
 * Maps the world boss structs to their JSON names, one lazily built static model per type. The
 * state reply and the fight report declare the fields they have in common separately, so the two
 * lists of names are kept in step by hand.
 */
#include "net/server/models/WorldBossArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<GetWorldBossInfoArgs>) {
  using T = GetWorldBossInfoArgs;
  // The boss type, daily end time, fighters amount and current index appear in this model only;
  // the fight report declares no such fields of its own, so a caller that needs them after a fight
  // must keep them from this reply.
  static const JsonModel model = JsonModelBuilder<T>("GetWorldBossInfoArgs")
                                     .Field("bossType", &T::bossType, {"BType"})
                                     .Field("bossRemainingTime", &T::bossRemainingTime, {"BRemTime"})
                                     .Field("bossFreeFights", &T::bossFreeFights, {"BFreeF"})
                                     .Field("bossPaidFights", &T::bossPaidFights, {"BPaidF"})
                                     .Field("endOfTimeDaily", &T::endOfTimeDaily, {"EndOfTimeDaily"})
                                     .Field("bossFightersAmount", &T::bossFightersAmount, {"BFightersAmount"})
                                     .Field("bossHeroesDamage", &T::bossHeroesDamage, {"BHeroesDmg"})
                                     .Field("bossCurrentIndex", &T::bossCurrentIndex, {"BCurrentIndex"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ReportWorldBossFightResultAndGetHighscoresArgs>) {
  using T = ReportWorldBossFightResultAndGetHighscoresArgs;
  // The rankings part comes from the GetRankingsArgs base named in Inherit, matching the struct's
  // declaration. score is a float here, whereas the "S" field of the arena replies is an integer.
  static const JsonModel model = JsonModelBuilder<T>("ReportWorldBossFightResultAndGetHighscoresArgs")
                                     .Field("score", &T::score, {"S"})
                                     .Field("bossRemainingTime", &T::bossRemainingTime, {"BRemTime"})
                                     .Field("bossFreeFights", &T::bossFreeFights, {"BFreeF"})
                                     .Field("bossPaidFights", &T::bossPaidFights, {"BPaidF"})
                                     .Field("bossHeroesDamage", &T::bossHeroesDamage, {"BHeroesDmg"})
                                     .Inherit<GetRankingsArgs>();
  return model;
}

}  // namespace OPLUX
