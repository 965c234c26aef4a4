#pragma once
// How a clan list ranks its clans (the rankings view's filter; the join
// view always lists by level): clan level, raid score or clan-wars score.

#include <cstdint>

namespace Quenthal {

enum class RankingFilter : int32_t { Xp = 0, BossRaids = 1, ClanWars = 2 };

}  // namespace Quenthal
