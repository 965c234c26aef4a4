#pragma once
// The results of the clan's last clan-war battle: each member's row, as the
// leaderboard row shows them, and the lines won and lost. A row's "CWUCR"
// names the member's place as "CPos" does (net/server/Clan.h).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "state/Ranking.h"

namespace OPLUX {

struct GetLastBattleResultsArgs {
  struct ClanWarsUserData {
    std::string userId;
    std::string userNickname;
    int32_t score = 0;
    // As a rankings row's avatar text.
    std::string avatarId;
    ClanMemberRole userRole = ClanMemberRole::None;
  };
  std::vector<ClanWarsUserData> clanWarsUsersData;
  int32_t clanWarsWonLines = 0;
  int32_t clanWarsLostLines = 0;
};

const JsonModel& DescribeJson(std::type_identity<GetLastBattleResultsArgs>);
const JsonModel& DescribeJson(std::type_identity<GetLastBattleResultsArgs::ClanWarsUserData>);

}  // namespace OPLUX
