#include "screens/clans/ClanViewRaidsController.h"

#include <algorithm>

#include "config/tuning/BossesTunables.h"

namespace Quenthal {

GMCalculator::Enemies::RaidData ClanViewRaidsController::getRaidDataRewards(int32_t level) {
  const auto& table = GMCalculator::Enemies::Instance()->raidDataPerLevel;
  if (auto row = table.find(level); row != table.end()) return row->second;
  const int32_t n = static_cast<int32_t>(table.size());
  auto last = table.find(n);
  auto before = table.find(n - 1);
  // A table that is not rows 1 to n has no line to extend.
  if (last == table.end() || before == table.end()) return {};
  const int64_t steps = static_cast<int64_t>(level) - n;
  const int64_t diamonds =
      last->second.diamonds + (static_cast<int64_t>(last->second.diamonds) - before->second.diamonds) * steps;
  const int64_t gold = last->second.gold + (static_cast<int64_t>(last->second.gold) - before->second.gold) * steps;
  const int32_t cap = PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_RAID_MAX_DIAMONDS_REWARD_CAP);
  GMCalculator::Enemies::RaidData data;
  data.diamonds = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(diamonds, cap), INT32_MIN, INT32_MAX));
  data.gold = static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX));
  return data;
}

}  // namespace Quenthal
