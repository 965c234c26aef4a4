#include "screens/engagement/vip/VipManager.h"

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "config/CurrentSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Quenthal {
namespace {
constexpr const char* kPointsKey = "vipPoints";
constexpr const char* kConsecutiveLoginKey = "consecutiveDailyLogin";
}  // namespace

VipManager* VipManager::Instance() {
  return FindOrCreate([] { return Engine::GameObject::SurvivingComponent<VipManager>("VipManager"); });
}

VipManager::VipManager() {
  for (int kind = 0; kind < kBonusTypeCount; ++kind) bonuses[static_cast<BonusType>(kind)] = 0;
}

VipManager::~VipManager() { ClearSources(); }

void VipManager::Awake() {
  ClaimInstance();
  CurrentSource<GMCalculator::IVipBonuses>::Set(*this);
  CurrentSource<IVipStanding>::Set(*this);
}

// Destroyed, it is no one's source any more, even before it is freed.
void VipManager::OnDestroy() { ClearSources(); }

void VipManager::ClearSources() const {
  CurrentSource<GMCalculator::IVipBonuses>::Clear(*this);
  CurrentSource<IVipStanding>::Clear(*this);
}

std::optional<float> VipManager::VipBonus(BonusType bonus) const {
  const auto found = bonuses.find(bonus);
  if (found == bonuses.end()) return std::nullopt;
  return found->second;
}

int32_t VipManager::vipPoints() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(kPointsKey, 0);
}

int32_t VipManager::consecutiveDailyLogin() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(kConsecutiveLoginKey, 0);
}

void VipManager::SetConsecutiveDailyLogin(int32_t value) {
  VARNSaveLoadManager::Instance().SetIntFromCore(kConsecutiveLoginKey, value);
}

int32_t VipManager::GetDailyBonusTomorrow() const {
  if (vipDailyReward.empty()) return 0;
  // A negative saved count reads as the first day rather than indexing before the table.
  const size_t day = static_cast<size_t>(std::max(consecutiveDailyLogin(), 0));
  return vipDailyReward[std::min(day, vipDailyReward.size() - 1)];
}

void VipManager::AddVipPoints(int32_t points) {
  const int32_t before = vipPoints();
  // A redeem code may carry any whole number: the balance holds at the ends of its range.
  VARNSaveLoadManager::Instance().SetIntFromCore(kPointsKey, Engine::Mathf::SaturateToInt(int64_t{before} + points));
  vipPointsDifference = points;
  // One level only until the VIP data set brings its thresholds.
  vipLevelDifference = 0;
}

}  // namespace Quenthal
