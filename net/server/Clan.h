#pragma once
// The game server's clan record. The openers and screens carry it from the
// caller to the clan card by shared reference, and an empty reference stands
// for no clan. Of its fields, only what the game reads so far: its raid
// boss's level and how many paid boss fights it has left.

#include <cstdint>

namespace OPLUX {

struct ClanBoss {
  int32_t level = 0;
};

class Clan {
 public:
  virtual ~Clan() = default;

  ClanBoss Boss;
  int32_t paidFightsLeft = 0;
};

}  // namespace OPLUX
