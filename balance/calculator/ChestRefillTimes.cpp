// The free chests' refill times: a ramp over the first chests added, then the
// tuned time less what the chest skills, the subscription and the VIP level
// take off (a missing VIP manager or shop, or a level without the benefit,
// takes nothing off).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/math/Mathf.h"

namespace PMBindings {

using namespace Tuning;

namespace {

using Quenthal::BonusType;
using Quenthal::EnumSkills;
using Quenthal::GMCalculator::RewardBonuses;

// The count of chests added, which walks the refill ramp.
constexpr const char* kChestAddedKey = "ChestAdded";

struct RefillPair {
  int32_t rampFactor;
  const Tunable<int32_t>* time;     // after the ramp
  const Tunable<int32_t>* maxTime;  // the _MAX time
  std::optional<EnumSkills> skill;  // the chest skill that shortens the time
  BonusType vipReduction;           // minutes off per point
};

constexpr RefillPair kLevel1{1, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_1, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_1,
                             EnumSkills::NormalChestOpenTimeReduction, BonusType::ReductionChestTimeNormal};
constexpr RefillPair kLevel2{3, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_2, &Chests::FREE_PACK_RESTORE_TIME_LEVEL_2,
                             EnumSkills::BigChestOpenTimeReduction, BonusType::ReductionChestTimeBig};
constexpr RefillPair kSparking{6, &Chests::CHEST_RESTORE_TIME_SPARKING, &Chests::CHEST_RESTORE_TIME_SPARKING,
                               std::nullopt, BonusType::ReductionChestTimeBossSparkingGrand};
// Grand's _MAX time reads the Sparking key.
constexpr RefillPair kGrand{6, &Chests::CHEST_RESTORE_TIME_GRAND, &Chests::CHEST_RESTORE_TIME_SPARKING, std::nullopt,
                            BonusType::ReductionChestTimeBossSparkingGrand};
constexpr RefillPair kBoss{3, &Chests::CHEST_RESTORE_TIME_BOSS, &Chests::CHEST_RESTORE_TIME_BOSS, std::nullopt,
                           BonusType::ReductionChestTimeBossSparkingGrand};

float SkillBonus(EnumSkills skill) {
  const auto* skills = Quenthal::SkillsManager::Instance();
  return skills ? skills->GetSkillBonus(skill) : 0.0f;
}

int32_t MaxRefillTime(const RefillPair& pair, const Tunable<int32_t>& value) {
  int64_t time = Read(value);
  if (pair.skill) time -= Quenthal::BalanceMath::Trunc(SkillBonus(*pair.skill));
  // Outside the shop's scenes there is no subscription to count.
  const float share = RewardBonuses::SubscriptionChestTimeReduction();
  if (share > 0) time = Quenthal::BalanceMath::Trunc((1.0f - share) * static_cast<float>(time));
  time -= 60 * static_cast<int64_t>(Quenthal::BalanceMath::Trunc(RewardBonuses::VipPercent(pair.vipReduction)));
  return Engine::Mathf::SaturateToInt(time);
}

int32_t RefillTime(const RefillPair& pair) {
  // A count below 0 can only come from a damaged save: no chest added yet.
  const int64_t added = std::max(0, Quenthal::VARNSaveLoadManager::Instance().GetIntFromCore(kChestAddedKey, 0));
  const std::vector<int32_t> ramp = SemicolonIntList(Chests::NORMAL_CHEST_TIME);
  if (added < static_cast<int64_t>(ramp.size()))
    return Engine::Mathf::SaturateToInt(static_cast<int64_t>(ramp[static_cast<size_t>(added)]) * pair.rampFactor);
  return MaxRefillTime(pair, *pair.time);
}

int32_t MaxRefillTime(const RefillPair& pair) { return MaxRefillTime(pair, *pair.maxTime); }

}  // namespace

int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL1() { return RefillTime(kLevel1); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL1_MAX() { return MaxRefillTime(kLevel1); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL2() { return RefillTime(kLevel2); }
int32_t PM_RemoteParameters::FREE_PACK_RESTORE_TIME_LEVEL2_MAX() { return MaxRefillTime(kLevel2); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_SPARKING() { return RefillTime(kSparking); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_SPARKING_MAX() { return MaxRefillTime(kSparking); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_GRAND() { return RefillTime(kGrand); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_GRAND_MAX() { return MaxRefillTime(kGrand); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_BOSS() { return RefillTime(kBoss); }
int32_t PM_RemoteParameters::CHEST_RESTORE_TIME_BOSS_MAX() { return MaxRefillTime(kBoss); }

}  // namespace PMBindings
