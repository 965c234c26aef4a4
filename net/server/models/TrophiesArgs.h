#pragma once
// The replies of the trophy requests (the heroes' trophies record itself is
// net/server/OPLUXTypes.h) and of a direct-promotion challenge, which
// answers like a random battle.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "net/server/OPLUXTypes.h"
#include "net/server/json/JsonModel.h"
#include "net/server/models/Battle.h"

namespace OPLUX {

struct GetArenasTrophiesArgs {
  struct ArenaTrophies {
    int32_t userTrophies = 0;
    int32_t maxTrophies = 0;
    bool unlocked = false;
  };
  std::vector<ArenaTrophies> trophies;
  int32_t score = 0;
};

struct PlayRandomBattleArgs {
  bool battleExisted = false;
  std::optional<Battle> battle;
};

const JsonModel& DescribeJson(std::type_identity<GetHeroesTrophiesArgs>);
const JsonModel& DescribeJson(std::type_identity<ReportHeroesBattleResultArgs>);
const JsonModel& DescribeJson(std::type_identity<GetArenasTrophiesArgs::ArenaTrophies>);
const JsonModel& DescribeJson(std::type_identity<GetArenasTrophiesArgs>);
const JsonModel& DescribeJson(std::type_identity<PlayRandomBattleArgs>);

}  // namespace OPLUX
