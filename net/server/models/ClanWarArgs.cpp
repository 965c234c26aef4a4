/*
 * Ties the JSON keys of the clan-war replies to the members of their structs, one model per
 * struct. Structs nested in a reply have models of their own, so a change to a row's keys is made
 * in the row's overload and not in the reply that holds it. A key has meaning only inside its
 * model: the same short key can name different things in two replies. Each model is a
 * function-local static, built on first use and then shared by later calls.
 */
#include "net/server/models/ClanWarArgs.h"

#include "net/server/Clan.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// A player's row in the last battle's results. The row has no member for the position text:
// "CWUCR" goes through a setter that turns it into a role, while the other keys fill their members
// directly.
const JsonModel& DescribeJson(std::type_identity<GetLastBattleResultsArgs::ClanWarsUserData>) {
  using T = GetLastBattleResultsArgs::ClanWarsUserData;
  static const JsonModel model =
      JsonModelBuilder<T>("GetLastBattleResultsArgs.ClanWarsUserData")
          .Setter<std::string>("cPos", {"CWUCR"},
                               [](T& row, const std::string& position) {
                                 // The conversion happens while the row is being read, so the
                                 // original position text is not kept.
                                 row.userRole = ClanMemberRoleFromPosition(position);
                               })
          .Field("userId", &T::userId, {"CWUID"})
          .Field("userNickname", &T::userNickname, {"CWUN"})
          .Field("score", &T::score, {"CWSC"})
          .Field("avatarId", &T::avatarId, {"CWUA"});
  return model;
}

// The keys for won and lost lines, "CWUWL" and "CWULL", differ in a single letter; exchanging them
// would swap victories and defeats.
const JsonModel& DescribeJson(std::type_identity<GetLastBattleResultsArgs>) {
  using T = GetLastBattleResultsArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetLastBattleResultsArgs")
                                     .Field("clanWarsUsersData", &T::clanWarsUsersData, {"CWUD"})
                                     .Field("clanWarsWonLines", &T::clanWarsWonLines, {"CWUWL"})
                                     .Field("clanWarsLostLines", &T::clanWarsLostLines, {"CWULL"});
  return model;
}

// One hero placed on a line. Three replies reach this model through their "CWLInfo" map: the
// battleground, the placing of a hero and the fight report, so a key changed here changes all
// three. For example, "CWLInfo" holding {"1": [{"Id": "u7", "HeroType": 3, "Power": 950}]} gives
// linesInfo["1"][0] with power 950, and fought and enemyExists stay 0.
const JsonModel& DescribeJson(std::type_identity<LineInfo>) {
  using T = LineInfo;
  static const JsonModel model = JsonModelBuilder<T>("LineInfo")
                                     .Field("playerId", &T::playerId, {"Id"})
                                     .Field("heroType", &T::heroType, {"HeroType"})
                                     .Field("power", &T::power, {"Power"})
                                     .Field("fought", &T::fought, {"Fought"})
                                     .Field("enemyExists", &T::enemyExists, {"EnemyExists"});
  return model;
}

// The season's state as it sits inside the "CWI" object. The ticket's end time fills an optional
// and so can be told apart from a time of 0, which the season and event end times cannot.
const JsonModel& DescribeJson(std::type_identity<GetClanWarInfoArgs::ClanWarInfo>) {
  using T = GetClanWarInfoArgs::ClanWarInfo;
  static const JsonModel model = JsonModelBuilder<T>("GetClanWarInfoArgs.ClanWarInfo")
                                     .Field("currentEvents", &T::currentEvents, {"CE"})
                                     .Field("seasonEndOfTime", &T::seasonEndOfTime, {"SEOT"})
                                     .Field("eventsEndOfTime", &T::eventsEndOfTime, {"EEOT"})
                                     .Field("ticketEndOftime", &T::ticketEndOftime, {"TEOT"})
                                     .Field("ticketAmount", &T::ticketAmount, {"TA"})
                                     .Field("playerScore", &T::playerScore, {"PSc"})
                                     .Field("clanScore", &T::clanScore, {"CSc"})
                                     .Field("clanName", &T::clanName, {"CN"})
                                     .Field("clanId", &T::clanId, {"CId"})
                                     .Field("clanBadge", &T::clanBadge, {"CB"})
                                     .Field("eventCounter", &T::eventCounter, {"ECounter"})
                                     .Field("ticketsAmountMax", &T::ticketsAmountMax, {"TAMax"});
  return model;
}

// The reply is only a wrapper around one nested object. For example, {"CWI": {"TA": 3, "TAMax":
// 5}} gives a clanWarInfo with ticketAmount 3 and ticketsAmountMax 5.
const JsonModel& DescribeJson(std::type_identity<GetClanWarInfoArgs>) {
  static const JsonModel model = JsonModelBuilder<GetClanWarInfoArgs>("GetClanWarInfoArgs")
                                     .Field("clanWarInfo", &GetClanWarInfoArgs::clanWarInfo, {"CWI"});
  return model;
}

// Both sides of the battleground lie flat in one object, so each side needs its own keys: "CN" is
// the player's clan and "EnemyCN" the other, "CWLP" the own line points and "CWOLP" the
// opponent's. "CWI" is the week number here, not the nested object it is in GetClanWarInfoArgs.
const JsonModel& DescribeJson(std::type_identity<GetClanBattlegroundArgs>) {
  using T = GetClanBattlegroundArgs;
  static const JsonModel model = JsonModelBuilder<T>("GetClanBattlegroundArgs")
                                     .Field("clanId", &T::clanId, {"CId"})
                                     .Field("clanName", &T::clanName, {"CN"})
                                     .Field("clanBadge", &T::clanBadge, {"CB"})
                                     .Field("linePoints", &T::linePoints, {"CWLP"})
                                     .Field("enemyClanName", &T::enemyClanName, {"EnemyCN"})
                                     .Field("opponentLinePoints", &T::opponentLinePoints, {"CWOLP"})
                                     .Field("linesInfo", &T::linesInfo, {"CWLInfo"})
                                     .Field("enemyClanBadge", &T::enemyClanBadge, {"EnemyCB"})
                                     .Field("enemyClanId", &T::enemyClanId, {"EnemyCId"})
                                     .Field("currentWeek", &T::currentWeek, {"CWI"});
  return model;
}

// Pairs a hero with the line it stands on; the line is a number here, not the text that keys the
// "CWLInfo" map.
const JsonModel& DescribeJson(std::type_identity<SetCharacterBattlegroundArgs::UserCharacters>) {
  using T = SetCharacterBattlegroundArgs::UserCharacters;
  static const JsonModel model = JsonModelBuilder<T>("SetCharacterBattlegroundArgs.UserCharacters")
                                     .Field("heroType", &T::heroType, {"HeroType"})
                                     .Field("line", &T::line, {"Line"});
  return model;
}

// Carries the placements as a flat list and the lines as a map; the two members are filled
// independently, and nothing here checks that they agree.
const JsonModel& DescribeJson(std::type_identity<SetCharacterBattlegroundArgs>) {
  using T = SetCharacterBattlegroundArgs;
  static const JsonModel model = JsonModelBuilder<T>("SetCharacterBattlegroundArgs")
                                     .Field("userCharacters", &T::userCharacters, {"UserChars"})
                                     .Field("linesInfo", &T::linesInfo, {"CWLInfo"});
  return model;
}

// These keys are read inside the "CWFI" object, not at the top level of the reply.
const JsonModel& DescribeJson(std::type_identity<StartFightArgs::ClanWarsFightInfo>) {
  using T = StartFightArgs::ClanWarsFightInfo;
  static const JsonModel model = JsonModelBuilder<T>("StartFightArgs.ClanWarsFightInfo")
                                     .Field("opponentId", &T::opponentId, {"OppId"})
                                     .Field("opponentLine", &T::opponentLine, {"OppLine"})
                                     .Field("opponentType", &T::opponentType, {"OppType"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<StartFightArgs>) {
  static const JsonModel model = JsonModelBuilder<StartFightArgs>("StartFightArgs")
                                     .Field("clanWarsFightInfo", &StartFightArgs::clanWarsFightInfo, {"CWFI"});
  return model;
}

// Shares "CWOLP" and "CWLInfo" with the battleground reply, but the own line points have a
// different key in each, so one model cannot read both.
const JsonModel& DescribeJson(std::type_identity<ReportFightResultArgs>) {
  using T = ReportFightResultArgs;
  static const JsonModel model = JsonModelBuilder<T>("ReportFightResultArgs")
                                     .Field("linePoints", &T::linePoints, {"CWRI"})
                                     .Field("opponentLinePoints", &T::opponentLinePoints, {"CWOLP"})
                                     .Field("linesInfo", &T::linesInfo, {"CWLInfo"});
  return model;
}

// The clan's score is read as a whole number while the player's is a float. The one-letter keys
// "S" and "C" are distinct only within this reply.
const JsonModel& DescribeJson(std::type_identity<ReportClanWarBattleResultArgs>) {
  using T = ReportClanWarBattleResultArgs;
  static const JsonModel model = JsonModelBuilder<T>("ReportClanWarBattleResultArgs")
                                     .Field("clanCurrentScore", &T::clanCurrentScore, {"CWCS"})
                                     .Field("currentEvent", &T::currentEvent, {"CWC"})
                                     .Field("playerScore", &T::playerScore, {"S"})
                                     .Field("category", &T::category, {"C"});
  return model;
}

}  // namespace OPLUX
