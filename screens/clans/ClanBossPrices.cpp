// The clan boss's fight price and rewards: tuning values that follow the
// player's clan and the boss system it runs.

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/math/Mathf.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/RequestManager.h"

namespace PMBindings {

using namespace Tuning;

// Without a boss system version or a clan, the price is the plain tuning value; otherwise it
// follows the boss's diamond reward and the paid fights left.
int32_t PM_RemoteParameters::CLAN_BOSS_FIGHT_DIAMOND_COST() {
  const auto& clan = Quenthal::ClanManager::myClan;
  if (Quenthal::RequestManager::bossSystemVersion() == 0 || !clan) return Read(Clans::CLAN_BOSS_FIGHT_DIAMOND_COST);
  // A clan with no boss is priced as level 0.
  const int32_t diamonds = Quenthal::ClanViewRaidsController::getRaidDataRewards(clan->Boss ? clan->Boss->level : 0).diamonds;
  // The price climbs as paid fights run out: 2 left give 2, 1 left gives 4, none left gives 6.
  // From 3 left upwards the formula falls to 0 or below, and the floor of 1 applies.
  const int64_t multiplier = std::max<int64_t>(1, 6 - 2 * static_cast<int64_t>(clan->paidFightsLeft));
  float divider = Read(Clans::CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER);
  // A divider of 0 or below would make the price infinite or negative.
  if (!(divider > 0)) divider = Clans::CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER.defaultValue;
  const int64_t cost = multiplier * Engine::Mathf::ToInt(static_cast<float>(diamonds) / divider);
  // Rounds down to a multiple of 10 from 50 upwards, and of 5 below that. With a base of 13, a
  // multiplier of 4 makes 52 and costs 50, while 2 makes 26 and costs 25.
  const int64_t step = cost >= 50 ? 10 : 5;
  return Engine::Mathf::SaturateToInt(cost / step * step);
}

std::string PM_RemoteParameters::CLAN_BOSS_REWARDS_DIAMONDS() {
  // The version test here matches the one in the default below, so key and fallback come from the
  // same tunable.
  const TextTunable& rewards = Quenthal::RequestManager::bossSystemVersion() != 0
                                   ? Clans::CLAN_BOSS_REWARDS_DIAMONDS_V2
                                   : Clans::CLAN_BOSS_REWARDS_DIAMONDS;
  return GET_REMOTE_PARAMETER_STRING(rewards.key, CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT());
}

std::string PM_RemoteParameters::CLAN_BOSS_REWARDS_DIAMONDS_DEFAULT() {
  return Quenthal::RequestManager::bossSystemVersion() != 0 ? Clans::CLAN_BOSS_REWARDS_DIAMONDS_V2.defaultValue
                                                            : Clans::CLAN_BOSS_REWARDS_DIAMONDS.defaultValue;
}

}  // namespace PMBindings
