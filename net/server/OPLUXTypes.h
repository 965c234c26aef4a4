#pragma once
// Small records the game-server client hands its users: the kinds of request
// failure, the new-day reply and the league change.

#include <cstdint>
#include <string>


namespace OPLUX {

enum class ErrorType : int {
  Timeout = 0,
  HTTP = 1,
  // An error code in the server's reply.
  OPLUX = 2,
};

// The server's code for a banned player.
inline constexpr const char* BannedPlayerErrorCode = "340";

struct GetNewDayFlagArgs {
  int32_t newDayFlag = 0;
};

struct PromotedToLeagueEventArgs {
  int32_t newLeague = 0;
  int32_t oldLeague = 0;
  int32_t previousLeagueWeek = 0;
};

}  // namespace OPLUX
