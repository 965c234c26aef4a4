#pragma once
// The missions: daily quests and achievements. For now the achievements'
// progress as features report it (added to, or raised to a value and never
// lowered); the tiers, rewards, daily quests and the save come with the
// missions. Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstddef>
#include <cstdint>
#include <map>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "screens/engagement/EnumAchievement.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal {

class MissionsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MissionsManager> {
 public:
  // Reads the quests and achievements from the save.
  void Init();
  void IncreaseProgressBy(EnumAchievement achievement, int32_t value);
  // Raises the progress to value; a lower value changes nothing.
  void SetProgressTo(EnumAchievement achievement, int32_t value);
  // 0 for an achievement nothing has advanced.
  int32_t Progress(EnumAchievement achievement) const;
  // Renews the daily missions. Debt: the daily missions come with the
  // missions; nothing renews yet.
  void SetDailyOnDayChange() {}
  // A daily quest or an achievement tier has just been finished.
  ::Engine::Event<> OnJustFinishDailyQuest;
  ::Engine::Event<> OnJustFinishAchievement;
  // A daily-cycle reward, a daily quest or an achievement tier can be
  // claimed. Debt: nothing can be claimed until the missions come.
  bool AnyRewardAvailable() const { return false; }

  // The hero classes of the day's PvP quests, one per party slot: the cloud
  // ints "DailyMissions_firstCharacterClass" (second, third); while one is
  // -1 (or missing) the class of that slot's hub figure, which is then
  // stored. Count while neither is known.
  EnumClass firstCharacterClass() const { return DailyQuestClass(0); }
  EnumClass secondCharacterClass() const { return DailyQuestClass(1); }
  EnumClass thirdCharacterClass() const { return DailyQuestClass(2); }

 private:
  EnumClass DailyQuestClass(size_t slot) const;

  std::map<EnumAchievement, int32_t> progress_;
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::MissionsInit, [this] { Init(); }};
  NeighbourEntry<void()> dailyEntry_{SharedManagerNeighbours::SetDailyMissionsOnDayChange,
                                     [this] { SetDailyOnDayChange(); }};
  static_assert(static_cast<int32_t>(EnumAchievement::CollectGold) == SharedManagerNeighbours::CollectGoldAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UseSkill) == SharedManagerNeighbours::UseSkillAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UpgradeLegendaryToLevel) ==
                SharedManagerNeighbours::UpgradeLegendaryAchievement);
  NeighbourEntry<void(int32_t, int32_t)> advanceEntry_{
      SharedManagerNeighbours::AdvanceAchievement, [this](int32_t achievement, int32_t value) {
        IncreaseProgressBy(static_cast<EnumAchievement>(achievement), value);
      }};
  static_assert(static_cast<int32_t>(EnumAchievement::UpgradeTalismanTo) ==
                SharedManagerNeighbours::UpgradeTalismanToAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::ReachTotalTrophies) ==
                SharedManagerNeighbours::ReachTotalTrophiesAchievement);
  NeighbourEntry<void(int32_t, int32_t)> setEntry_{
      SharedManagerNeighbours::SetAchievementProgress, [this](int32_t achievement, int32_t value) {
        SetProgressTo(static_cast<EnumAchievement>(achievement), value);
      }};
  static_assert(static_cast<int32_t>(EnumAchievement::FinishDailyQuests) ==
                SkinsManagerNeighbours::FinishDailyQuestsAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UnlockCollectibleOutfits) ==
                SkinsManagerNeighbours::UnlockCollectibleOutfitsAchievement);
  NeighbourEntry<int32_t(int32_t)> progressEntry_{
      SkinsManagerNeighbours::AchievementProgress,
      [this](int32_t achievement) { return Progress(static_cast<EnumAchievement>(achievement)); }};
};

}  // namespace Quenthal
