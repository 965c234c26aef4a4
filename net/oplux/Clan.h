#pragma once
// A clan as the game server describes it. Only what the game reads so far:
// its raid boss's level and how many paid boss fights it has left.

#include <cstdint>

namespace OPLUX {

struct ClanBoss {
  int32_t level = 0;
};

struct Clan {
  ClanBoss Boss;
  int32_t paidFightsLeft = 0;
};

}  // namespace OPLUX
