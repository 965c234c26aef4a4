#pragma once
// Small records the game-server client hands its users: the kinds of request
// failure, the new-day reply, the league change, a league ranking entry
// (state/Ranking.h); the bound reply models in net/server/models/.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "balance/types/EnumClass.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/ProfileArgs.h"
#include "net/server/models/SessionArgs.h"
#include "state/Ranking.h"
#include "state/SeasonScore.h"

namespace OPLUX {

enum class ErrorType : int {
  Timeout = 0,
  HTTP = 1,
  // An error code in the server's reply.
  OPLUX = 2,
};

// The server's code for a banned player.
inline constexpr const char* BannedPlayerErrorCode = "340";

// The player's trophies: in all, per hero (keyed by the hero class's number
// as text), and the trophy season's scores.
struct GetHeroesTrophiesArgs {
  int32_t userGeneralTrophies = 0;
  std::map<std::string, int32_t> heroTrophies;
  std::optional<SeasonScore> seasonScore;
};

// The trophies after a hero's battle: that hero's and the player's in all.
struct ReportHeroesBattleResultArgs {
  ::Quenthal::EnumClass heroType = ::Quenthal::EnumClass::WeaponShield;
  int32_t userHeroTrophies = 0;
  int32_t userGeneralTrophies = 0;
  std::optional<SeasonScore> seasonScore;
};

struct PromotedToLeagueEventArgs {
  int32_t newLeague = 0;
  int32_t oldLeague = 0;
  int32_t previousLeagueWeek = 0;
};

struct PromotedToClanLeagueEventArgs {
  std::optional<int32_t> newLeague;
  std::optional<int32_t> oldLeague;
  std::string category;
  int32_t lastClanPoints = 0;
  int32_t lastPlayerPoints = 0;
};

}  // namespace OPLUX
