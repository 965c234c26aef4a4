#pragma once
// The replies of the duel and room requests: where to send a ghost ("SAD"
// and "AD" are ghost-store addresses), the player's battles, whether a
// battle began, an invited battle, a room being filled and a simulated
// duel's rating changes. A random battle's reply is TrophiesArgs.h.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "net/server/models/Battle.h"
#include "state/UserStatus.h"

namespace OPLUX {

struct InitBattleArgs {
  std::string serverUrl;
};

struct GetBattlesInfoArgs {
  std::vector<Battle> battles;
};

struct IsBattleStartedArgs {
  bool isBattleStarted = false;
};

struct PlayInviteBattleArgs {
  std::optional<Battle> battle;
};

struct ReportRandomBattleArgs {
  std::string serverUrl;
};

struct SetBattleDataArgs {
  std::string additionalDataServer;
};

struct FillUpRoomArgs {
  UserStatus status = UserStatus::Busy;
  std::string roomId;
  int32_t currentPlayersCount = 0;
  int32_t maxPlayersCount = 0;
  std::string roomOwner;
  std::vector<std::string> players;
  std::string category;
  int32_t timeToStart = 0;
};

struct SimulateDuelScoreArgs {
  int32_t playerDiff = 0;
  int32_t opponentDiff = 0;
};

const JsonModel& DescribeJson(std::type_identity<InitBattleArgs>);
const JsonModel& DescribeJson(std::type_identity<GetBattlesInfoArgs>);
const JsonModel& DescribeJson(std::type_identity<IsBattleStartedArgs>);
const JsonModel& DescribeJson(std::type_identity<PlayInviteBattleArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportRandomBattleArgs>);
const JsonModel& DescribeJson(std::type_identity<SetBattleDataArgs>);
const JsonModel& DescribeJson(std::type_identity<FillUpRoomArgs>);
const JsonModel& DescribeJson(std::type_identity<SimulateDuelScoreArgs>);

}  // namespace OPLUX
