#pragma once
// The replies of the clan requests: a new clan's id, clan lists, the clan
// ranking with the player's own clan, and the clan-league list.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/Clan.h"
#include "net/server/json/JsonModel.h"
#include "net/server/models/RankingArgs.h"

namespace OPLUX {

struct CreateClanArgs {
  std::string clanID;
};

struct GetClansArgs {
  std::vector<Clan> clans;
};

struct GetClanRankingArgs {
  std::optional<Clan> myClan;
  std::vector<Clan> clans;
  int32_t totalRankingsCount = 0;
};

// A clan league's rows are clans.
struct GetClanLeagueListArgs : RankingList<ClanRanking> {};

const JsonModel& DescribeJson(std::type_identity<CreateClanArgs>);
const JsonModel& DescribeJson(std::type_identity<GetClansArgs>);
const JsonModel& DescribeJson(std::type_identity<GetClanRankingArgs>);
const JsonModel& DescribeJson(std::type_identity<GetClanLeagueListArgs>);

}  // namespace OPLUX
