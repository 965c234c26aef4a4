#pragma once
// A member of a clan as the clan screens list it. Of its fields, only what
// the game reads so far: the member's player id and name, which open the
// member's profile card.

#include <string>

namespace Quenthal {

class ClanMember {
 public:
  std::string playerId;
  std::string nickname;
};

}  // namespace Quenthal
