#pragma once
// The player's VIP state: the total of VIP points, the level it reaches in
// the VIP data set, that level's benefits, the daily login bonus with its
// mail and the day's allowance of VIP points for rewarded videos. A
// component on the object "VipManager", which survives scene loads;
// Instance finds or creates it, Current answers the live one or none
// without creating anything.
//
// Rules it keeps:
//   - the level is the last one in list order whose threshold the saved
//     points reach; applying the data set works it out without any level-up
//     effect (no tickets, no gold-pack limit, no chest refresh, no
//     OnLevelChange, an empty queue), while an addition of points pays the
//     effects of the level just below the new one up to it;
//   - until the data set is applied there are no levels: the level is 0 and
//     bonuses is empty, so every benefit reads 0; the loader reaches the
//     manager that lives when it applies, so the game makes the manager
//     before its set-up;
//   - a data set of fewer than two levels still gives sound progress-bar
//     bounds: one level's threshold for both, or 0 without levels;
//   - points saturate at the ends of the int range, so does a price's worth.
// Main thread.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/VipDataHandler.h"
#include "balance/types/BonusType.h"
#include "config/NeighbourSlot.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/engagement/vip/VipLevelData.h"

namespace Quenthal {

class VipManager : public Engine::Behaviour,
                   public ::Engine::SceneSingleton<VipManager, ::Engine::Registration::WhenFound>,
                   private GMCalculator::IVipBonuses,
                   private IVipStanding {
 public:
  static VipManager* Instance();
  static VipManager* Current() { return SceneSingleton::Instance(); }

  // The current VIP manager is also the rewards' VIP source.
  VipManager() = default;
  ~VipManager() override;

  // Raised after an addition of points changed the level, and after every
  // addition of points.
  static inline ::Engine::Event<> OnLevelChange;
  static inline ::Engine::Event<> OnVipPointsChange;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{OnLevelChange, OnVipPointsChange};

  // An index into vipLevels; worked out from the points, never saved.
  int32_t currentVipLevel = 0;
  std::vector<VipLevelData> vipLevels;
  VipPointCurrency vipPointCurrency;
  // The current level's benefits; empty while there is no level.
  std::map<BonusType, float> bonuses;
  // What the last AddVipPoints changed, and what stood before it.
  int32_t vipPointsDifference = 0;
  int32_t vipLevelDifference = 0;
  int32_t lastPoints = 0;
  int32_t lastLevel = 0;
  // The thresholds of the levels the last addition reached, then the point
  // total at which the current bar is full; the VIP badge takes them off as
  // it plays.
  std::deque<int32_t> queuePointTiersOfAchievedLevels;
  // The current level's progress bar: full at the first, starting at the second.
  int32_t pointsAmountForCurrentLevel = 0;
  int32_t pointsAmountForLastLevel = 0;
  // VIP points of the daily login bonus: element k on the (k+1)-th counted
  // login day, the last one on every later day. The data set's "vipDailyReward".
  std::vector<int32_t> vipDailyReward;

  // Rebuilds the levels, the rates and the daily table from the VIP data
  // set's document, then works the level out without its effects.
  void SetRemoteData(const Engine::JsonValue& document);
  // Adds the points (a negative count takes them away), works the level out
  // again with its effects, fills the badge queue and saves.
  void AddVipPoints(int32_t amount);
  // Works the level and what follows from it out again from the saved
  // points; init: without the effects of a level change and the queue.
  void SetCurrentVipLevel(bool init);

  // The level's record; none outside the list.
  const VipLevelData* GetVipLevelData(int32_t level) const;
  int32_t GetVipLevelsCount() const { return static_cast<int32_t>(vipLevels.size()); }
  // Per kind of the current level's map, the right level's value minus the
  // left one's; a kind or level that is absent counts as 0.
  std::map<BonusType, float> GetDifferencesBetweenLevels(int32_t left, int32_t right) const;

  // VIP points of a purchase of that base price in dollars, rounded to the
  // nearest whole dollar (halves to even); a price that does not read
  // counts as 5 dollars.
  int32_t GetVipPointsFromPrice(std::string_view price) const;
  // One rewarded video's points, while today's allowance lasts.
  void GiveVipPointsForAdWatch();

  // The day change: the login bonus, its report, the video allowance
  // refilled, the daily mail, the server day noted, then a save.
  void CheckDailyBonuses();
  // VIP points of today's and tomorrow's login bonus.
  int32_t GetDailyBonusToday() const;
  int32_t GetDailyBonusTomorrow() const;
  // Sends the current level's daily diamonds and chests to the player's own
  // mailbox; a level without them sends nothing.
  void PrepareDailyMail();

  // Saved in the cloud save: every point ever earned ("vipPoints"), the
  // videos that still give points today ("vipFromAdsLeft", the remote daily
  // allowance when absent), and the day changes that gave the login bonus
  // ("consecutiveDailyLogin").
  int32_t vipPoints() const;
  void SetVipPoints(int32_t value);
  int32_t vipFromAdsLeft() const;
  void SetVipFromAdsLeft(int32_t value);
  int32_t consecutiveDailyLogin() const;
  void SetConsecutiveDailyLogin(int32_t value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The level's benefit of a kind; 0 when the level or the kind is absent.
  float BenefitOf(int32_t level, BonusType kind) const;
  // The login bonus at that day index of the table, held within it, with
  // the subscription's share; 0 for an empty table.
  int32_t DailyBonusAt(int64_t day) const;
  void SetBarBounds();
  // A level change's effects on the event tickets, gold packs (a rise only) and chests.
  void PayLevelChange(bool rose);
  std::optional<float> VipBonus(BonusType bonus) const override;
  int32_t VipPoints() const override { return vipPoints(); }
  int32_t VipLevel() const override { return currentVipLevel; }
  void ClearSources() const;
  // What the loader's log line says of the applied data set.
  std::string Summary() const;
  NeighbourEntry<std::string(const Engine::JsonValue&)> dataSetEntry_{
      VipDataHandler::ApplyToVipManager, [this](const Engine::JsonValue& document) {
        SetRemoteData(document);
        return Summary();
      }};
};

}  // namespace Quenthal
