/*
 * Maps the trophy and random-battle structs to their JSON names. The overloads are independent:
 * each builds its model once, on first use, and returns a reference to that shared static. The
 * arena reply is described in two parts, one model for the list's element type and one for the
 * reply that holds the list.
 */
#include "net/server/models/TrophiesArgs.h"

#include "net/server/json/JsonSerializer.h"
#include "net/server/models/ProfileArgs.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<GetHeroesTrophiesArgs>) {
  using T = GetHeroesTrophiesArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetHeroesTrophiesArgs")
                                     .Field("heroTrophies", &T::heroTrophies, {"EachHeroTrp"})
                                     .Field("userGeneralTrophies", &T::userGeneralTrophies, {"UGTrp"})
                                     .Field("seasonScore", &T::seasonScore, {"SeasonScore"});
  return model;
}

// userGeneralTrophies and seasonScore carry the same names as in GetHeroesTrophiesArgs, "UGTrp"
// and "SeasonScore", so a rename of either has to be made in both models.
const JsonModel& DescribeJson(std::type_identity<ReportHeroesBattleResultArgs>) {
  using T = ReportHeroesBattleResultArgs;
  static const JsonModel model = JsonModelBuilder<T>("ReportHeroesBattleResultArgs")
                                     .Field("heroType", &T::heroType, {"HeroType"})
                                     .Field("userHeroTrophies", &T::userHeroTrophies, {"UTrp"})
                                     .Field("userGeneralTrophies", &T::userGeneralTrophies, {"UGTrp"})
                                     .Field("seasonScore", &T::seasonScore, {"SeasonScore"});
  return model;
}

// Describes one element of GetArenasTrophiesArgs::trophies. The model is named plain
// "ArenaTrophies", without the enclosing struct's name.
const JsonModel& DescribeJson(std::type_identity<GetArenasTrophiesArgs::ArenaTrophies>) {
  using T = GetArenasTrophiesArgs::ArenaTrophies;
  static const JsonModel model = JsonModelBuilder<T>("ArenaTrophies")
                                     .Field("userTrophies", &T::userTrophies, {"UserTrp"})
                                     .Field("maxTrophies", &T::maxTrophies, {"MaxTrp"})
                                     .Field("unlocked", &T::unlocked, {"Unlocked"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetArenasTrophiesArgs>) {
  using T = GetArenasTrophiesArgs;
  // "AATrp" stands for a list of ArenaTrophies here, but for a single integer in
  // ReportVelbrakBattleResultArgs, so the name alone does not settle the type.
  static const JsonModel model = JsonModelBuilder<T>("GetArenasTrophiesArgs")
                                     .Field("trophies", &T::trophies, {"AATrp"})
                                     .Field("score", &T::score, {"S"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<PlayRandomBattleArgs>) {
  using T = PlayRandomBattleArgs;
  // The flag and the battle are separate fields, and nothing here ties one to the other. Test the
  // optional itself before reading the battle, whatever battleExisted says.
  static const JsonModel model = JsonModelBuilder<T>("PlayRandomBattleArgs")
                                     .Field("battleExisted", &T::battleExisted, {"BE"})
                                     .Field("battle", &T::battle, {"BI"});
  return model;
}

}  // namespace OPLUX
