#pragma once
// A member of a clan as the clan screens list it. Of its fields, only what
// the game reads so far: the member's player id and name, which open the
// member's profile card, the member's role, which decides the card's clan
// buttons, and the donations still open to the member today.

#include <cstdint>
#include <string>

#include "state/Ranking.h"

namespace Quenthal {

class ClanMember {
 public:
  std::string playerId;
  std::string nickname;
  OPLUX::ClanMemberRole PlayerRole = OPLUX::ClanMemberRole::None;
  // 0 until a server record fills it.
  int32_t DonationsAvailable = 0;
};

}  // namespace Quenthal
