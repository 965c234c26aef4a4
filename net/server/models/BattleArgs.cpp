/*
 * Maps the JSON keys of the duel and room replies to their structs, with one DescribeJson overload
 * per reply type. Each overload builds its model once in a local static and returns a reference to
 * it. The same short key can stand for differently named members in different replies, so a key
 * has to be read together with its model.
 */
#include "net/server/models/BattleArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<InitBattleArgs>) {
  // Battle reads "SAD" as well, but into a member that keeps the key's own name.
  static const JsonModel model =
      JsonModelBuilder<InitBattleArgs>("InitBattleArgs").Field("serverUrl", &InitBattleArgs::serverUrl, {"SAD"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetBattlesInfoArgs>) {
  // The elements are whole Battle records, so a key changed in Battle's model changes this reply
  // too.
  static const JsonModel model =
      JsonModelBuilder<GetBattlesInfoArgs>("GetBattlesInfoArgs").Field("battles", &GetBattlesInfoArgs::battles, {"CB"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<IsBattleStartedArgs>) {
  static const JsonModel model = JsonModelBuilder<IsBattleStartedArgs>("IsBattleStartedArgs")
                                     .Field("isBattleStarted", &IsBattleStartedArgs::isBattleStarted, {"IsS"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<PlayInviteBattleArgs>) {
  // The member is optional, so a reply without a battle can be told from a battle whose fields are
  // all empty.
  static const JsonModel model =
      JsonModelBuilder<PlayInviteBattleArgs>("PlayInviteBattleArgs").Field("battle", &PlayInviteBattleArgs::battle, {"BI"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ReportRandomBattleArgs>) {
  static const JsonModel model = JsonModelBuilder<ReportRandomBattleArgs>("ReportRandomBattleArgs")
                                     .Field("serverUrl", &ReportRandomBattleArgs::serverUrl, {"SAD"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<SetBattleDataArgs>) {
  // In Battle the key "AD" fills additionalDataLink, the address of the opponent's ghost; here it
  // fills additionalDataServer.
  static const JsonModel model = JsonModelBuilder<SetBattleDataArgs>("SetBattleDataArgs")
                                     .Field("additionalDataServer", &SetBattleDataArgs::additionalDataServer, {"AD"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<FillUpRoomArgs>) {
  using T = FillUpRoomArgs;
  // A fresh object has status Busy until a value is read into it. The player count and the list of
  // names come from separate keys, and nothing here makes currentPlayersCount equal
  // players.size().
  static const JsonModel model = JsonModelBuilder<T>("FillUpRoomArgs")
                                     .Field("status", &T::status, {"A"})
                                     .Field("roomId", &T::roomId, {"R"})
                                     .Field("currentPlayersCount", &T::currentPlayersCount, {"RPA"})
                                     .Field("maxPlayersCount", &T::maxPlayersCount, {"R_max"})
                                     .Field("roomOwner", &T::roomOwner, {"RO"})
                                     .Field("players", &T::players, {"RPN"})
                                     .Field("category", &T::category, {"C"})
                                     .Field("timeToStart", &T::timeToStart, {"tl"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<SimulateDuelScoreArgs>) {
  using T = SimulateDuelScoreArgs;
  // Both values are signed changes, not totals, and start at 0.
  static const JsonModel model = JsonModelBuilder<T>("SimulateDuelScoreArgs")
                                     .Field("playerDiff", &T::playerDiff, {"PR/diff"})
                                     .Field("opponentDiff", &T::opponentDiff, {"OR/diff"});
  return model;
}

}  // namespace OPLUX
