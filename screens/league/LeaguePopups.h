#pragma once
// The arguments of the league's popups that take any (their openers are in
// LeaguePopups.cpp).

#include <cstdint>

namespace Quenthal {

struct PVPChangeTierPopupRequest {
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 0;
  int32_t score = 0;
};

}  // namespace Quenthal
