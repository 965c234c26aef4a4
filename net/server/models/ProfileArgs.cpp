/*
 * Defines the server keys for season scores, player profiles and realms. Profile keys mostly start
 * with "PP/", while clan and realm data come from separate keys of the same reply. Each model is
 * built on the first call and then shared by reference, so the setters registered in it work on
 * the record passed to them and hold no state of their own.
 */
#include "net/server/models/ProfileArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// Used for the profile's season score and also for the one inside SkornLeagueStatus, so a changed
// key affects both replies. Current, best and previous values have similar keys: "best" is
// bestScore, "best_cur_season" is the current season's best and "prev_best" the previous season's.
const JsonModel& DescribeJson(std::type_identity<SeasonScore>) {
  using T = SeasonScore;
  static const JsonModel model = JsonModelBuilder<T>("SeasonScore")
                                     .Field("currentScore", &T::currentScore, {"current_score"})
                                     .Field("currentSeasonBestScore", &T::currentSeasonBestScore, {"best_cur_season"})
                                     .Field("bestScore", &T::bestScore, {"best"})
                                     .Field("previousSeasonBestScore", &T::previousSeasonBestScore, {"prev_best"})
                                     .Field("bestPlace", &T::bestPlace, {"best_place"})
                                     .Field("previousBestPlace", &T::previousBestPlace, {"prev_best_place"})
                                     .Field("threshold", &T::threshold, {"threshold"})
                                     .Field("estimatedSeasonScore", &T::estimatedSeasonScore, {"eot_score"})
                                     .Field("previousScore", &T::previousScore, {"prev_score"});
  return model;
}

// Clan membership, clan and realm are bound to "CUP", "CInfo" and "RD", outside the "PP/" prefix.
// Nested records such as Highscore and RealmData are read through their own overloads.
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs>) {
  using T = GetPlayerProfileArgs;
  // Captures nothing, so the static model can keep using it after this call has returned. Taking
  // the raw JsonValue means the ignored keys need no particular type.
  auto ignore = [](T&, const ::Engine::JsonValue&) {};
  // The "ri" setter turns a number into a flag by comparing with 1: 1 gives true, while 0, 2 or -1
  // give false. It assigns in both cases, so a later value can clear an earlier true.
  static const JsonModel model =
      JsonModelBuilder<T>("GetPlayerProfileArgs")
          .Setter<::Engine::JsonValue>("elos", {"PP/Elos"}, ignore)
          .Setter<::Engine::JsonValue>("leag", {"PP/Leag"}, ignore)
          .Setter<int32_t>("ri", {"PP/RI"}, [](T& t, int32_t value) { t.invitationRestrictions = value == 1; })
          .Field("id", &T::id, {"PP/Id"})
          .Field("facebookId", &T::facebookId, {"PP/FId"})
          .Field("nickName", &T::nickName, {"PP/N"})
          .Field("country", &T::country, {"PP/Co"})
          .Field("region", &T::region, {"PP/Rg"})
          .Field("publicLink", &T::publicLink, {"PP/Pub"})
          .Field("status", &T::status, {"PP/Status"})
          .Field("userData", &T::userData, {"PP/UD"})
          .Field("lastOnline", &T::lastOnline, {"PP/T"})
          .Field("level", &T::level, {"PP/Ulvl"})
          .Field("donationsSum", &T::donationsSum, {"PP/Don"})
          .Field("highscores", &T::highscores, {"PP/Hs"})
          .Field("seasonScore", &T::seasonScore, {"PP/SeasonScore"})
          .Field("avatarId", &T::avatarId, {"PP/AvatarId"})
          .Field("league", &T::league, {"PP/CL"})
          .Field("newDayFlag", &T::newDayFlag, {"PP/NDF"})
          .Field("clanMemberData", &T::clanMemberData, {"CUP"})
          .Field("clanData", &T::clanData, {"CInfo"})
          .Field("realmData", &T::realmData, {"RD"});
  return model;
}

// A one-key record, used as the value type of the highscores map.
const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::Highscore>) {
  using T = GetPlayerProfileArgs::Highscore;
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerProfileArgs.Highscore").Field("score", &T::score, {"Sc"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerProfileArgs::RealmData>) {
  using T = GetPlayerProfileArgs::RealmData;
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerProfileArgs.RealmData")
                                     .Field("realmId", &T::realmId, {"realm_id"})
                                     .Field("realmChangedCount", &T::realmChangedCount, {"realm_changed_count"});
  return model;
}

// The reply is an object with the list under "realms", not a bare array, hence this wrapper
// record.
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs>) {
  static const JsonModel model =
      JsonModelBuilder<GetAllRealmsArgs>("GetAllRealmsArgs").Field("realms", &GetAllRealmsArgs::realms, {"realms"});
  return model;
}

// The realm id is text here, while RealmData holds realmId as an integer; comparing the two needs
// a conversion.
const JsonModel& DescribeJson(std::type_identity<GetAllRealmsArgs::Realm>) {
  using T = GetAllRealmsArgs::Realm;
  static const JsonModel model = JsonModelBuilder<T>("GetAllRealmsArgs.Realm")
                                     .Field("name", &T::name, {"name"})
                                     .Field("id", &T::id, {"id"})
                                     .Field("population", &T::population, {"population"})
                                     .Field("creationDate", &T::creationDate, {"creation_date"});
  return model;
}

}  // namespace OPLUX
