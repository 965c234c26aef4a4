#pragma once
// The clan-war results reply's member rows, as the leaderboard row shows
// them. Debt: the rest of the reply and its binding come with the clan-war
// replies.

#include <cstdint>
#include <string>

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
};

}  // namespace OPLUX
