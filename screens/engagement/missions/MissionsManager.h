#pragma once
// The player's missions: ten daily quests that reset every day, twenty-three
// tiered achievements that last the whole game, and the daily reward cycle
// that the day's mission points open. Its four progress calls are the
// game-wide hook through which features report what the player did.
//
// Rules it keeps:
//   - the progress hook does nothing in offline game mode or while the
//     first-fights tutorial track is not finished; dropped calls are not
//     saved or queued;
//   - a daily quest's progress may pass its target but finishes it once; an
//     achievement's never falls, stops at 2147483647, and a jump across
//     several thresholds reaches only the next unclaimed tier;
//   - the saved comma lists are read only when the save holds them, and
//     padded with zeros (a 22-entry achievement list is moved to 23);
//   - today's cycle index may lie beyond the data set's cycles: it is then a
//     cycle without rewards until the day change wraps it;
//   - every reward popup it asks for gives back the back-key lock and the UI
//     input it took, also when the popup is refused.
// The records are there from construction; Init reads the save and the
// data set over them. Instance is set when created and cleared when
// destroyed. Main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "screens/engagement/missions/EnumAchievement.h"
#include "screens/engagement/missions/EnumDailyQuest.h"
#include "screens/engagement/missions/MissionsRecords.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal {

class MissionsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MissionsManager> {
 public:
  // One live record per kind, owned by the manager.
  struct DailyQuest {
    int32_t id = 0;
    std::string locKeyDesc;
    int32_t pointsReward = 1;
    int32_t pointsToReach = 0;
    int32_t diamondsReward = 0;
    // May pass the target.
    int32_t currentProgress = 0;
    int32_t isClaimed = 0;
  };
  struct Achievement {
    int32_t id = 0;
    std::string locKeyDesc;
    std::vector<int32_t> pointTiers;
    std::vector<int32_t> diamondTiers;
    int32_t currentProgress = 0;
    // The index of the next tier to claim.
    int32_t tierRewardClaimed = 0;
  };

  // The places of dailyRewardsStatus a cycle has at least.
  static constexpr size_t kRewardPlaces = 10;

  MissionsManager();

  // Reads the saved lists over the records, with the data set's targets and
  // tiers; called once by the game state's set-up.
  void Init();

  // ---- the progress hook ----
  void IncreaseProgressBy(EnumDailyQuest quest, int32_t amount);
  // A value below the current progress changes nothing.
  void SetProgressTo(EnumDailyQuest quest, int32_t value);
  void IncreaseProgressBy(EnumAchievement achievement, int32_t amount);
  // The progress never falls.
  void SetProgressTo(EnumAchievement achievement, int32_t value);
  void JustFinishedDaily(EnumDailyQuest quest);
  void JustFinishedAchievement(EnumAchievement achievement, int32_t tier);

  // ---- claims ----
  // The caller checks that the quest is ReadyToClaim; a claimed one is ignored.
  void ClaimReward(EnumDailyQuest quest);
  // Pays the next tier; nothing once every tier is claimed. The caller
  // checks that the tier is reached.
  void ClaimReward(EnumAchievement achievement);
  // Opens the reward at place of today's cycle, pays it and shows it; with
  // checkAllRewards the next reached one opens when its popup closes.
  void ClaimReward(int32_t place, bool checkAllRewards);
  // Opens every reached, unopened reward of today's cycle.
  void CheckDailyClaimedRewards();

  // ---- queries ----
  EnumDailyQuestState GetDailyState(EnumDailyQuest quest) const;
  EnumDailyRewardState GetCurrentDailyRewardState(int32_t place) const;
  // Reward place of today's cycle; null past the cycle or the cycles.
  const DailyQuestReward* GetReward(int32_t place) const;
  int32_t GetDailyRewardsCount() const;
  // The tier being worked on: past the last threshold, the last tier.
  static int32_t GetTier(int32_t progress, const std::vector<int32_t>& thresholds);
  // Claimed tiers over all tiers.
  float GetAchievementsTotalProgress() const;
  // A reward of today's cycle to open, a quest to claim or a tier to claim.
  bool AnyRewardAvailable() const;
  // 0 for an achievement nothing has advanced.
  int32_t Progress(EnumAchievement achievement) const;

  // The daily reset: opens what the day reached, picks the day's PvP
  // classes, moves to the next cycle and zeroes the day.
  void SetDailyOnDayChange();

  // ---- loading and saving steps ----
  void LoadRewardsDaily();
  void LoadAchievements();
  void LoadDaily();
  void SaveAchievements();
  void SaveDailyProgress();

  // ---- stored values, read and written at every access ----
  // The hero classes of the day's PvP quests (EnumClass values): while one
  // is -1 the class of that party slot's hero, which is then stored; -1
  // with no hero there.
  int32_t firstCharacterClassValue() const { return CharacterClass(0); }
  int32_t secondCharacterClassValue() const { return CharacterClass(1); }
  int32_t thirdCharacterClassValue() const { return CharacterClass(2); }
  // The same as EnumClass, Count for none.
  EnumClass firstCharacterClass() const { return AsClass(CharacterClass(0)); }
  EnumClass secondCharacterClass() const { return AsClass(CharacterClass(1)); }
  EnumClass thirdCharacterClass() const { return AsClass(CharacterClass(2)); }
  void SetfirstCharacterClass(int32_t value);
  void SetsecondCharacterClass(int32_t value);
  void SetthirdCharacterClass(int32_t value);
  // Mission points of finished quests plus the diamonds of reached tiers;
  // written only.
  int32_t achievementPoints() const;
  void SetachievementPoints(int32_t value);
  int32_t currentDailyProgress() const;
  void SetcurrentDailyProgress(int32_t value);
  int32_t currentDailyCycle() const;
  void SetcurrentDailyCycle(int32_t value);

  ::Engine::Event<> OnProgressChangeDailyQuest;
  ::Engine::Event<> OnProgressChangeAchievement;
  ::Engine::Event<> OnJustFinishDailyQuest;
  // An achievement has just reached its next unclaimed tier.
  ::Engine::Event<> OnJustFinishAchievement;

  std::map<EnumDailyQuest, DailyQuest> dailyQuests;
  std::map<EnumAchievement, Achievement> achievements;
  // As saved: per achievement, per quest, per reward place.
  std::vector<int32_t> achievementProgress;
  std::vector<int32_t> achievementTierRewards;
  std::vector<int32_t> dailyProgress;
  std::vector<int32_t> dailyIsClaimed;
  std::vector<int32_t> dailyRewardsStatus;

 protected:
  // Makes sure the data set's records have a home.
  void Awake() override;

 private:
  int32_t CharacterClass(size_t slot) const;
  static EnumClass AsClass(int32_t value);
  // The guard of the progress hook.
  static bool ProgressCounts();
  // The quest when the hook may still move it: guarded and not finished.
  DailyQuest* UnfinishedQuest(EnumDailyQuest quest);
  // Sets the progress, saves it and tells of a change, and finishes the
  // quest at its target.
  void MoveDailyProgress(EnumDailyQuest quest, DailyQuest& record, int32_t progress);
  // The class of the hero in a party slot; -1 for an empty slot.
  static int32_t PartyClass(size_t slot);
  // Pays reward place of today's cycle (Algorithms' table) and shows it.
  void PayReward(const DailyQuestReward& reward, bool checkAllRewards);
  // The reward popup with the back key locked and the input off until it
  // hides; then the follow-up. A refused popup runs the follow-up at once.
  void ShowReward(int32_t rewardType, int64_t quantity, EnumCurrencyType currency, const JsonEntity_Item* item,
                  bool checkAllRewards);
  // The third PvP class of the day, unlike the first two.
  static int32_t DrawThirdClass(int32_t first, int32_t second);
  // The hub's missions badge as AnyRewardAvailable says.
  void RefreshHubBadge() const;

  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::MissionsInit, [this] { Init(); }};
  NeighbourEntry<void()> dailyEntry_{SharedManagerNeighbours::SetDailyMissionsOnDayChange,
                                     [this] { SetDailyOnDayChange(); }};
  static_assert(static_cast<int32_t>(EnumAchievement::CollectGold) == SharedManagerNeighbours::CollectGoldAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UseSkill) == SharedManagerNeighbours::UseSkillAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UpgradeLegendaryToLevel) ==
                SharedManagerNeighbours::UpgradeLegendaryAchievement);
  NeighbourEntry<void(int32_t, int32_t)> advanceEntry_{
      SharedManagerNeighbours::AdvanceAchievement, [this](int32_t achievement, int32_t value) {
        if (achievement >= 0 && achievement < kAchievementCount)
          IncreaseProgressBy(static_cast<EnumAchievement>(achievement), value);
      }};
  static_assert(static_cast<int32_t>(EnumAchievement::UpgradeTalismanTo) ==
                SharedManagerNeighbours::UpgradeTalismanToAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::ReachTotalTrophies) ==
                SharedManagerNeighbours::ReachTotalTrophiesAchievement);
  NeighbourEntry<void(int32_t, int32_t)> setEntry_{
      SharedManagerNeighbours::SetAchievementProgress, [this](int32_t achievement, int32_t value) {
        if (achievement >= 0 && achievement < kAchievementCount)
          SetProgressTo(static_cast<EnumAchievement>(achievement), value);
      }};
  NeighbourEntry<void(const std::string&, int32_t)> dailyByNameEntry_{
      SharedManagerNeighbours::AdvanceDailyQuest, [this](const std::string& quest, int32_t amount) {
        AdvanceByName<EnumDailyQuest>(quest, amount, false);
      }};
  static_assert(static_cast<int32_t>(EnumAchievement::FinishDailyQuests) ==
                SkinsManagerNeighbours::FinishDailyQuestsAchievement);
  static_assert(static_cast<int32_t>(EnumAchievement::UnlockCollectibleOutfits) ==
                SkinsManagerNeighbours::UnlockCollectibleOutfitsAchievement);
  NeighbourEntry<int32_t(int32_t)> progressEntry_{
      SkinsManagerNeighbours::AchievementProgress, [this](int32_t achievement) {
        return achievement >= 0 && achievement < kAchievementCount ? Progress(static_cast<EnumAchievement>(achievement))
                                                                   : 0;
      }};
  // The fight flow's quests and achievements.
  NeighbourEntry<std::array<EnumClass, 3>()> questClassesEntry_{
      FightNeighbours::CharacterQuestClasses,
      [this] { return std::array<EnumClass, 3>{firstCharacterClass(), secondCharacterClass(), thirdCharacterClass()}; }};
  NeighbourEntry<void(int32_t, int32_t)> fightQuestEntry_{
      FightNeighbours::AdvanceDailyQuest, [this](int32_t quest, int32_t amount) {
        if (quest >= 0 && quest < kDailyQuestCount) IncreaseProgressBy(static_cast<EnumDailyQuest>(quest), amount);
      }};
  NeighbourEntry<void(const std::string&, int32_t)> fightAchievementEntry_{
      FightResultNeighbours::AdvanceAchievement, [this](const std::string& achievement, int32_t amount) {
        AdvanceByName<EnumAchievement>(achievement, amount, false);
      }};
  NeighbourEntry<void(const std::string&, int32_t)> fightAchievementToEntry_{
      FightResultNeighbours::SetAchievementTo, [this](const std::string& achievement, int32_t value) {
        AdvanceByName<EnumAchievement>(achievement, value, true);
      }};

  // A kind reported by its member name; an unknown name is logged and dropped.
  template <class Kind>
  void AdvanceByName(const std::string& name, int32_t amount, bool setTo);
  static void LogUnknownKind(const std::string& name);
};

template <class Kind>
void MissionsManager::AdvanceByName(const std::string& name, int32_t amount, bool setTo) {
  const std::optional<Kind> kind = EnumByName<Kind>(name);
  if (!kind) return LogUnknownKind(name);
  setTo ? SetProgressTo(*kind, amount) : IncreaseProgressBy(*kind, amount);
}

}  // namespace Quenthal
