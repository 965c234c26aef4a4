/*
 * Maps the JSON of a raid boss and of the two boss-fight replies to their structs. The second
 * reply version extends the first both as a C++ type and as a model, so the shared fields are
 * described once.
 */
#include "net/server/models/BossArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<Boss>) {
  using T = Boss;
  // The damages map is ordered by its string key, not by damage, so a ranking needs its own sort.
  static const JsonModel model = JsonModelBuilder<T>("Boss")
                                     .Field("day", &T::day, {"day"})
                                     .Field("level", &T::level, {"lvl"})
                                     .Field("type", &T::type, {"type"})
                                     .Field("hp", &T::hp, {"hp"})
                                     .Field("damages", &T::damages, {"mbs"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ReportBossFightResultArgs>) {
  using T = ReportBossFightResultArgs;
  // A fresh object already has hp 0, so hp alone does not tell that the boss was killed.
  static const JsonModel model = JsonModelBuilder<T>("ReportBossFightResultArgs")
                                     .Field("hp", &T::hp, {"hp"})
                                     .Field("bossAlreadyKilled", &T::bossAlreadyKilled, {"BossAlreadyKilled"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ReportBossFightResultV2Args>) {
  using T = ReportBossFightResultV2Args;
  // Inherit brings in hp and bossAlreadyKilled; a field added to the base model reaches this reply
  // as well.
  static const JsonModel model = JsonModelBuilder<T>("ReportBossFightResultV2Args")
                                     .Field("bossId", &T::bossId, {"BId"})
                                     .Field("paidFightsLeft", &T::paidFightsLeft, {"PFL"})
                                     .Field("paidFightsTimeLeft", &T::paidFightsTimeLeft, {"PFTL"})
                                     .Inherit<ReportBossFightResultArgs>();
  return model;
}

}  // namespace OPLUX
