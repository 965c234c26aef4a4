/*
 * Maps the short JSON keys of the clan replies onto their structs. An empty std::type_identity tag
 * picks the DescribeJson overload, so no reply object is needed to ask for a model. Each model is
 * built on the first call, in a function-local static, and later calls return the same one by
 * reference.
 */
#include "net/server/models/ClanArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<CreateClanArgs>) {
  static const JsonModel model =
      JsonModelBuilder<CreateClanArgs>("CreateClanArgs").Field("clanID", &CreateClanArgs::clanID, {"CId"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetClansArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetClansArgs>("GetClansArgs").Field("clans", &GetClansArgs::clans, {"Cs"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetClanRankingArgs>) {
  using T = GetClanRankingArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetClanRankingArgs")
                                     .Field("myClan", &T::myClan, {"HP"})
                                     .Field("clans", &T::clans, {"Hs"})
                                     .Field("totalRankingsCount", &T::totalRankingsCount, {"Tot"});
  return model;
}

// The league reply has no keys of its own; what it reads comes from the RankingList model.
const JsonModel& DescribeJson(std::type_identity<GetClanLeagueListArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetClanLeagueListArgs>("GetClanLeagueListArgs").Inherit<RankingList<ClanRanking>>();
  return model;
}

}  // namespace OPLUX
