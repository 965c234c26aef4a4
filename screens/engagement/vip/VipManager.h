#pragma once
// The player's VIP state as the rest of the game reads it: points, level and
// the current level's benefits. A component on the object "VipManager",
// which survives scene loads; Instance finds or creates it, Current answers
// the live one or none without creating anything.
//
// Until the VIP data set is applied there is one level, 0, whose benefits
// are all 0, so every reader of a benefit finds it present, and the daily
// login bonus table is empty, so tomorrow's bonus is 0. Main thread.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "balance/calculator/RewardBonuses.h"
#include "balance/types/BonusType.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class VipManager : public Engine::Behaviour,
                   public ::Engine::SceneSingleton<VipManager, ::Engine::Registration::WhenFound>,
                   private GMCalculator::IVipBonuses,
                   private IVipStanding {
 public:
  static VipManager* Instance();
  static VipManager* Current() { return SceneSingleton::Instance(); }

  // The current VIP manager is also the rewards' VIP source.
  VipManager();
  ~VipManager() override;

  // The current level's benefits, percentages or counts by kind.
  std::map<BonusType, float> bonuses;
  int32_t currentVipLevel = 0;
  // Points and levels gained by the last AddVipPoints.
  int32_t vipPointsDifference = 0;
  int32_t vipLevelDifference = 0;
  // One entry per VIP level reached and not yet animated by the VIP badge,
  // which takes them off as it plays.
  std::deque<int32_t> queuePointTiersOfAchievedLevels;
  // VIP points of the daily login bonus: element k on the (k+1)-th counted
  // login day, the last one on every later day. Filled by the VIP data set.
  std::vector<int32_t> vipDailyReward;

  // Count of day changes that gave the daily bonus; kept in the cloud save
  // under "consecutiveDailyLogin".
  int32_t consecutiveDailyLogin() const;
  void SetConsecutiveDailyLogin(int32_t value);
  // The VIP points tomorrow's daily login will grant; 0 while the table is empty.
  int32_t GetDailyBonusTomorrow() const;
  // The day change's daily login bonus. Debt: the daily bonus's grant comes
  // with the VIP screens; nothing is granted yet.
  void CheckDailyBonuses() {}

  // Every point ever earned; kept in the cloud save under "vipPoints".
  int32_t vipPoints() const;
  // Adds the points (a negative count takes them away), works the level out
  // again and saves.
  void AddVipPoints(int32_t points);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<float> VipBonus(BonusType bonus) const override;
  int32_t VipPoints() const override { return vipPoints(); }
  int32_t VipLevel() const override { return currentVipLevel; }
  void ClearSources() const;
};

}  // namespace Quenthal
