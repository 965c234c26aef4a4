/*
 * Counts progress on daily quests and achievements, pays their rewards and rolls the day over.
 * Built-in tables fill the records first; Init then lays the saved lists and the data set over
 * them. A progress call moves a record together with its saved list and, when a target is reached,
 * adds achievement points. Claims mark the quest, tier or place as taken before paying, and a
 * cycle reward can lead back through its popup to CheckDailyClaimedRewards for the next one.
 * Records and lists are indexed by the enum's value. Awake comes before Init, which reads the
 * component it adds.
 */
#include "screens/engagement/missions/MissionsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "app/popups/EnumVipCurrencySource.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/loader/MissionsDataHandler.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/random/Random.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/hub/MainMenuController.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// ---- built-in quests and achievements, until the data set is applied ----

struct BuiltInQuest {
  EnumDailyQuest kind;
  const char* locKey;
  // Becomes pointsToReach, and stays so for a quest the data set leaves out.
  int32_t target;
};
// Indexed by the quest's value, so the order of the rows matters; TablesFollowTheKinds checks it
// at build time.
constexpr std::array<BuiltInQuest, kDailyQuestCount> kBuiltInQuests{{
    {EnumDailyQuest::WinInStoryMode, "ID_DAILY_WIN_IN_STORY_MODE", 10},
    {EnumDailyQuest::OpenChest, "ID_DAILY_OPEN_CHEST", 5},
    {EnumDailyQuest::BuyGoldPack, "ID_DAILY_BUY_GOLD_PACK", 1},
    {EnumDailyQuest::UpgradeItem, "ID_DAILY_UPGRADE_ITEM", 5},
    {EnumDailyQuest::UpgradeClan, "ID_DAILY_UPGRADE_CLAN", 500},
    {EnumDailyQuest::PlaySpecialEvent, "ID_DAILY_PLAY_SPECIAL_EVENT", 5},
    {EnumDailyQuest::FightWithClanBoss, "ID_DAILY_CLAN_BOSS", 2},
    {EnumDailyQuest::FightFirstCharacterInPvp, "ID_DAILY_FIGHT_IN_PVP_SPECIFIED_CHARACTER", 5},
    {EnumDailyQuest::FightSecondCharacterInPvp, "ID_DAILY_FIGHT_IN_PVP_SPECIFIED_CHARACTER", 5},
    {EnumDailyQuest::FightThirdCharacterInPvp, "ID_DAILY_FIGHT_IN_PVP_SPECIFIED_CHARACTER", 5},
}};

using Tiers = std::array<int32_t, 6>;
// The two tier arrays run in parallel: diamonds[t] is paid for reaching thresholds[t]. In the
// first row, 60 is the second threshold and pays 300.
struct BuiltInAchievement {
  EnumAchievement kind;
  const char* locKey;
  // Rises from tier to tier, which GetTier needs, as it searches from the top for the first
  // threshold met.
  Tiers thresholds;
  Tiers diamonds;
};
constexpr Tiers kCommonDiamonds{10, 20, 50, 100, 180, 300};
// One set of tiers for the achievements of playing with a class, whose rows differ only in their
// kind.
constexpr Tiers kPlayWithThresholds{20, 50, 150, 400, 2000, 10000};
constexpr Tiers kPlayWithDiamonds{50, 100, 150, 300, 500, 1000};
constexpr const char* kPlayWithKey = "ID_ACHIEVEMENT_PLAY_WITH_SPECIFIED_CHARACTER";
constexpr std::array<BuiltInAchievement, kAchievementCount> kBuiltInAchievements{{
    {EnumAchievement::PassLevelInStoryMode, "ID_ACHIEVEMENT_PASS_LEVEL_IN_STORY_MODE", {20, 60, 120, 500, 2000, 5000},
     {100, 300, 500, 1000, 2000, 3000}},
    {EnumAchievement::UpgradeLegendaryToLevel, "ID_ACHIEVEMENT_UPGRADE_LEGENDARY_TO_LEVEL", {5, 20, 60, 120, 200, 300},
     {20, 50, 100, 500, 1000, 3000}},
    {EnumAchievement::AddExpInClan, "ID_ACHIEVEMENT_ADD_EXP_IN_CLAN", {5000, 10000, 20000, 50000, 100000, 300000},
     kCommonDiamonds},
    {EnumAchievement::PlaySpecialEventAchievement, "ID_ACHIEVEMENT_PLAY_SPECIAL_EVENT", {20, 50, 100, 200, 400, 1000},
     kCommonDiamonds},
    {EnumAchievement::FightWithClanBossAchievement, "ID_ACHIEVEMENT_FIGHT_WITH_CLAN_BOSS", {5, 25, 50, 100, 300, 800},
     kCommonDiamonds},
    {EnumAchievement::FinishDailyQuests, "ID_ACHIEVEMENT_FINISH_DAILY_QUEST", {20, 60, 140, 300, 600, 2000},
     kCommonDiamonds},
    {EnumAchievement::UseSkill, "ID_ACHIEVEMENT_USE_SKILL", {50, 200, 500, 2000, 5000, 15000}, kCommonDiamonds},
    {EnumAchievement::UpgradeTalismanTo, "ID_ACHIEVEMENT_UPGRADE_TALISMAN_TO", {1, 2, 4, 6, 8, 10},
     {50, 100, 200, 300, 500, 1000}},
    {EnumAchievement::OpenChestAcvievement, "ID_ACHIEVEMENT_OPEN_CHEST", {10, 50, 150, 400, 1000, 2000},
     kCommonDiamonds},
    {EnumAchievement::WinInPvp, "ID_ACHIEVEMENT_WIN_IN_PVP", {100, 500, 3000, 10000, 30000, 100000}, kCommonDiamonds},
    {EnumAchievement::ReachTotalTrophies, "ID_ACHIEVEMENT_REACH_TOTAL_TROPHIES", {150, 500, 2000, 5500, 30000, 100000},
     {50, 150, 500, 750, 1000, 3000}},
    {EnumAchievement::ReachPowerOverall, "ID_ACHIEVEMENT_REACH_POWER_OVERALL",
     {500, 2000, 20000, 200000, 2000000, 20000000}, {50, 150, 500, 750, 1000, 3000}},
    {EnumAchievement::CollectGold, "ID_ACHIEVEMENT_COLLECT_GOLD", {2000, 25000, 300000, 5000000, 50000000, 500000000},
     kCommonDiamonds},
    {EnumAchievement::UnlockCollectibleOutfits, "ID_ACHIEVEMENT_UNLOCK_COLLECTIBLE_OUTFITS", {1, 3, 5, 9, 13, 18},
     {50, 100, 150, 300, 500, 1000}},
    {EnumAchievement::PlayWithWeaponShield, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithArcher, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithMage, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithSpearman, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithAssassin, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithReaper, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithPaladin, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::PlayWithShinobi, kPlayWithKey, kPlayWithThresholds, kPlayWithDiamonds},
    {EnumAchievement::GetStarsUpToLevel, "ID_ACHIEVEMENT_COLLECT_STARS", {10, 30, 60, 120, 1200, 6000},
     {100, 200, 500, 1000, 2000, 3000}},
}};

// Walks both tables and compares each row's kind with its index. A row left out is caught too: the
// array's last element would be zero-filled, and its kind 0 would not match its place.
constexpr bool TablesFollowTheKinds() {
  for (int32_t i = 0; i < kDailyQuestCount; ++i)
    if (static_cast<int32_t>(kBuiltInQuests[static_cast<size_t>(i)].kind) != i) return false;
  for (int32_t i = 0; i < kAchievementCount; ++i)
    if (static_cast<int32_t>(kBuiltInAchievements[static_cast<size_t>(i)].kind) != i) return false;
  return true;
}
static_assert(TablesFollowTheKinds(), "a built-in row is out of its kind's place");

// ---- stored keys ----
constexpr std::array<const char*, 3> kClassKeys{"DailyMissions_firstCharacterClass",
                                                "DailyMissions_secondCharacterClass",
                                                "DailyMissions_thirdCharacterClass"};
// Grows when a quest is finished or an achievement tier is reached. The day change leaves it as it
// is.
constexpr const char* kAchievementPointsKey = "DailyMissions_achievementPoints";
// The points of the quests claimed today, which unlock the places of the reward cycle; the day
// change sets it back to 0.
constexpr const char* kDailyProgressKey = "DailyMissions_currentDailyProgress";
// The index of today's cycle in MissionsData's dailyQuestsRewardCycles.
constexpr const char* kDailyCycleKey = "DailyMissions_currentDailyCycle";
// The points and the cycle's place only grow from 0, a step at a time.
constexpr SavedRange<int32_t> kPointsRange = SavedCountRange;
// These lists are stored as comma-separated whole numbers. The position is the kind's value or,
// for the reward status, the place in the cycle.
constexpr const char* kAchievementProgressList = "AchievementProgress";
constexpr const char* kAchievementTierRewardsList = "AchievementTierRewards";
constexpr const char* kDailyProgressList = "DailyMissionsProgress";
constexpr const char* kDailyIsClaimedList = "DailyMissionsIsClaimed";
// Holds 0 for a place not opened yet and 1 for an opened one; other values show the place as
// closed.
constexpr const char* kDailyRewardsStatusList = "DailyRewardsStatus";

// The saved achievement list before the stars achievement came.
constexpr size_t kFormerAchievementCount = 22;
// Class values run from 0 to 7. This is the limit for AsClass and the excluded upper end of the
// random draws.
constexpr int32_t kHeroClasses = 8;

// The reward popup's fixed arguments for what is not an item.
constexpr auto kPopupItemClass = static_cast<EnumClass>(4);
constexpr auto kPopupItemType = static_cast<EnumItemType>(1);
constexpr auto kPopupItemRarity = static_cast<EnumItemRarity>(1);
constexpr auto kPopupSkinClass = static_cast<EnumClass>(4);
constexpr auto kPopupSkinType = static_cast<EnumSkeleton>(15);
constexpr auto kPopupTalisman = static_cast<TalismanType>(8);
constexpr auto kPopupCharacterClass = static_cast<EnumClass>(8);
constexpr auto kPopupResource = static_cast<ItemResourceType>(0);
constexpr auto kPopupTome = static_cast<EnchantmentType>(0);
constexpr auto kPopupVipSource = static_cast<EnumVipCurrencySource>(1);

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The saved list when the data service holds the key; empty otherwise or
// when the text is no list of whole numbers.
std::vector<int32_t> ReadList(const char* key) {
  Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  // A key not stored yet is normal on a new save and gives an empty list without an error; the
  // callers then pad it with zeros.
  if (!data || !data->ContainsPropertyKey(key)) return {};
  const std::string text = Save().GetStringFromCore(key, "");
  std::optional<std::vector<int32_t>> list = VARNUtils::CommaStringToIntList(text);
  if (!list && !text.empty()) ::Orvandel::Log::Error(fmt::format("MissionsManager: the saved \"{}\" is no list", key));
  return list.value_or(std::vector<int32_t>{});
}

// Hands over the text without calling Save itself. That is left to the callers, which do it after
// a finish, a quest or tier claim and the day change, not after each step of progress.
void WriteList(const char* key, const std::vector<int32_t>& list) {
  Save().SetStringFromCore(key, VARNUtils::ToCommaString(list));
}

// Only lengthens. Values past the wanted size stay in the list and are written back with it, and
// new places start at 0.
void PadTo(std::vector<int32_t>& list, size_t size) {
  if (list.size() < size) list.resize(size, 0);
}

// An index past the end reads as 0, which for a claim or a reward status means not taken yet.
int32_t At(const std::vector<int32_t>& list, size_t index) { return index < list.size() ? list[index] : 0; }

// Adds without wrapping: a sum past the top stays at the top.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  // The sum is made in 64 bits, where two 32-bit values can't overflow, and then clamped:
  // 2147483640 + 10 gives 2147483647, not a negative number.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Sets only the id, the text key and the target; progress and rewards keep the record's defaults
// until LoadDaily fills them in. The kind must be below the table's size.
MissionsManager::DailyQuest BuiltInQuestRecord(size_t kind) {
  MissionsManager::DailyQuest quest;
  quest.id = static_cast<int32_t>(kind);
  quest.locKeyDesc = kBuiltInQuests[kind].locKey;
  quest.pointsToReach = kBuiltInQuests[kind].target;
  return quest;
}

MissionsManager::Achievement BuiltInAchievementRecord(size_t kind) {
  MissionsManager::Achievement achievement;
  achievement.id = static_cast<int32_t>(kind);
  achievement.locKeyDesc = kBuiltInAchievements[kind].locKey;
  const BuiltInAchievement& row = kBuiltInAchievements[kind];
  achievement.pointTiers.assign(row.thresholds.begin(), row.thresholds.end());
  achievement.diamondTiers.assign(row.diamonds.begin(), row.diamonds.end());
  return achievement;
}

// The story level rewards are sized by.
int32_t RewardLevel() { return StoryManager::LastPassedLevelMain_ForRewards() + 1; }

// The reward's item, as the shop picks one for a class and rarity of any
// slot; without a shop, the inventory's record of a random slot.
std::shared_ptr<JsonEntity_Item> NecessaryItem(SharedManager& shared, EnumClass heroClass, EnumItemRarity rarity) {
  if (const ShopManager* shop = ShopManager::Instance())
    return shop->GetNecesseryItem(heroClass, rarity, EnumItemType::Count, false);
  // The class is Count when the caller's slot holds no valid one. The inventory lookup is given a
  // definite class, so one of the eight is drawn here.
  if (heroClass == EnumClass::Count) heroClass = static_cast<EnumClass>(::Engine::Random::Range(0, kHeroClasses));
  const auto type = static_cast<EnumItemType>(::Engine::Random::Range(0, static_cast<int32_t>(EnumItemType::Count)));
  return shared.GetEntityFromInventory(rarity, type, heroClass);
}

}  // namespace

// ---- construction and loading ----

MissionsManager::MissionsManager() {
  // Fills the records from the tables alone, so that queries and progress calls find every kind
  // even before Init has run.
  for (size_t k = 0; k < kBuiltInQuests.size(); ++k)
    dailyQuests[static_cast<EnumDailyQuest>(k)] = BuiltInQuestRecord(k);
  for (size_t k = 0; k < kBuiltInAchievements.size(); ++k)
    achievements[static_cast<EnumAchievement>(k)] = BuiltInAchievementRecord(k);
  // The hook works before Init as on a save without missions.
  achievementProgress.assign(kAchievementCount, 0);
  achievementTierRewards.assign(kAchievementCount, 0);
  dailyProgress.assign(kDailyQuestCount, 0);
  dailyIsClaimed.assign(kDailyQuestCount, 0);
  dailyRewardsStatus.assign(kRewardPlaces, 0);
}

void MissionsManager::Awake() {
  // Adds the data component only when none exists yet. If the loader has already applied a
  // document, that component's own Awake reads it, so Init can find the data.
  if (!MissionsData::Instance()) GetGameObject()->AddComponent<MissionsData>();
}

// Copies the saved state and the data set's values into the records. A document applied later
// reaches the quests and tiers only when this runs again, while the reward cycles are read from
// MissionsData at each use.
void MissionsManager::Init() {
  LoadRewardsDaily();
  LoadAchievements();
  LoadDaily();
  const MissionsDataHandler* loader = MissionsDataHandler::Current();
  const MissionsData* data = MissionsData::Instance();
  ::Orvandel::Log::Info(fmt::format(
      "Missions: revision {} ({}), cycle {}, {} daily quests, {} achievements",
      loader ? loader->jsonRevisionNumber : 0.0f,
      loader ? DataSetLoader::CopyName(loader->AppliedCopy()) : DataSetLoader::CopyName(DataSetLoader::Copy::Default),
      currentDailyCycle(), data ? data->dailyQuests.size() : 0, data ? data->achievements.size() : 0));
  // Comes last because the badge is worked out from the reward status, the quests and the
  // achievements loaded above.
  RefreshHubBadge();
}

void MissionsManager::LoadRewardsDaily() {
  dailyRewardsStatus = ReadList(kDailyRewardsStatusList);
  // Makes room for today's cycle even if it has more than kRewardPlaces rewards. This replaces the
  // list in memory with the stored one, so a change must be written before this is called.
  PadTo(dailyRewardsStatus, std::max<size_t>(kRewardPlaces, static_cast<size_t>(GetDailyRewardsCount())));
}

void MissionsManager::LoadAchievements() {
  achievementProgress = ReadList(kAchievementProgressList);
  achievementTierRewards = ReadList(kAchievementTierRewardsList);
  // The former last achievement's values move to the stars one; the one
  // added before it starts at 0.
  if (achievementProgress.size() == kFormerAchievementCount) {
    // The length of the progress list decides for both lists, which are saved together. The shift
    // is made in memory, and the next SaveAchievements stores the full length, so it isn't made
    // twice. An empty tier list is passed over and padded with zeros below.
    for (std::vector<int32_t>* list : {&achievementProgress, &achievementTierRewards}) {
      if (list->empty()) continue;
      // With 22 values ending in 7, 40, the 40 is first repeated at index 22, and index 21 is then
      // set to 0, so the list ends in 7, 0, 40.
      list->push_back(list->back());
      (*list)[list->size() - 2] = 0;
    }
  }
  PadTo(achievementProgress, kAchievementCount);
  PadTo(achievementTierRewards, kAchievementCount);
  const MissionsData* data = MissionsData::Instance();
  achievements.clear();
  for (size_t k = 0; k < kBuiltInAchievements.size(); ++k) {
    Achievement record = BuiltInAchievementRecord(k);
    record.currentProgress = achievementProgress[k];
    record.tierRewardClaimed = achievementTierRewards[k];
    if (data) {
      auto it = data->achievements.find(static_cast<int32_t>(k));
      if (it != data->achievements.end()) {
        // Thresholds and diamonds are replaced as a pair, so their lengths stay equal;
        // MissionsData fills both in one loop. The number of tiers may then differ from the
        // built-in six.
        record.pointTiers = it->second.pointsToUnlock;
        record.diamondTiers = it->second.diamondsRewardQuantity;
      }
    }
    achievements[static_cast<EnumAchievement>(k)] = std::move(record);
  }
}

// Builds the records afresh from three sources: the table for the text and a default target, the
// saved lists for progress and claims, and the data set for the target and rewards.
void MissionsManager::LoadDaily() {
  dailyProgress = ReadList(kDailyProgressList);
  dailyIsClaimed = ReadList(kDailyIsClaimedList);
  PadTo(dailyProgress, kDailyQuestCount);
  PadTo(dailyIsClaimed, kDailyQuestCount);
  const MissionsData* data = MissionsData::Instance();
  dailyQuests.clear();
  for (size_t k = 0; k < kBuiltInQuests.size(); ++k) {
    DailyQuest record = BuiltInQuestRecord(k);
    record.currentProgress = dailyProgress[k];
    record.isClaimed = dailyIsClaimed[k];
    if (data) {
      // The data set may hold fewer quests than the table. A quest not found keeps its built-in
      // target and default rewards.
      auto it = data->dailyQuests.find(static_cast<int32_t>(k));
      if (it != data->dailyQuests.end()) {
        record.pointsToReach = it->second.pointsToUnlock;
        record.pointsReward = it->second.missionPointsReward;
        record.diamondsReward = it->second.diamondsReward;
      }
    }
    dailyQuests[static_cast<EnumDailyQuest>(k)] = std::move(record);
  }
}

void MissionsManager::SaveAchievements() {
  WriteList(kAchievementProgressList, achievementProgress);
  WriteList(kAchievementTierRewardsList, achievementTierRewards);
}

void MissionsManager::SaveDailyProgress() {
  WriteList(kDailyProgressList, dailyProgress);
  WriteList(kDailyIsClaimedList, dailyIsClaimed);
}

// ---- the progress hook ----

bool MissionsManager::ProgressCounts() {
  // Progress made offline is dropped, not kept for later.
  if (SharedManager::IsOfflineGameMode) return false;
  // Without the tutorial's tracks there is no first-fights track to wait for.
  const TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial ||
         tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished;
}

// Null also for a quest that has reached its target. This is what makes a finish count once: at 5
// of 5, further calls stop here and MoveDailyProgress can't give the points again.
MissionsManager::DailyQuest* MissionsManager::UnfinishedQuest(EnumDailyQuest quest) {
  if (!ProgressCounts()) return nullptr;
  auto it = dailyQuests.find(quest);
  if (it == dailyQuests.end() || it->second.currentProgress >= it->second.pointsToReach) return nullptr;
  return &it->second;
}

// Shared end of the two daily progress calls. The record must come from UnfinishedQuest, so it was
// below its target before; if it is at or above it now, this very step finished the quest.
void MissionsManager::MoveDailyProgress(EnumDailyQuest quest, DailyQuest& record, int32_t progress) {
  record.currentProgress = progress;
  const auto index = static_cast<size_t>(quest);
  PadTo(dailyProgress, index + 1);
  // The saved list mirrors the record. When the value hasn't changed, nothing is written and no
  // listener is called.
  if (dailyProgress[index] != record.currentProgress) {
    dailyProgress[index] = record.currentProgress;
    SaveDailyProgress();
    OnProgressChangeDailyQuest.Raise();
  }
  if (record.currentProgress >= record.pointsToReach) {
    // Finishing gives the quest's points to the achievement total at once; the same number goes to
    // the day's progress only when the quest is claimed. Progress isn't cut at the target: 4 + 3
    // on a target of 5 is stored as 7 and finishes it.
    SetachievementPoints(SaturatingAdd(achievementPoints(), record.pointsReward));
    JustFinishedDaily(quest);
  }
}

void MissionsManager::IncreaseProgressBy(EnumDailyQuest quest, int32_t amount) {
  if (DailyQuest* record = UnfinishedQuest(quest))
    MoveDailyProgress(quest, *record, SaturatingAdd(record->currentProgress, amount));
}

void MissionsManager::SetProgressTo(EnumDailyQuest quest, int32_t value) {
  DailyQuest* record = UnfinishedQuest(quest);
  // A lower value is ignored, so progress doesn't go back. An equal one passes but changes
  // nothing, as the quest is still below its target.
  if (record && value >= record->currentProgress) MoveDailyProgress(quest, *record, value);
}

void MissionsManager::JustFinishedDaily(EnumDailyQuest) {
  // The achievement is counted before the event, so listeners see it already moved. This call may
  // itself finish a tier, which saves and raises its own event first.
  IncreaseProgressBy(EnumAchievement::FinishDailyQuests, 1);
  OnJustFinishDailyQuest.Raise();
  Save().Save();
}

// Unlike a quest, an achievement goes on counting after a threshold, as its tiers share one
// running progress.
void MissionsManager::IncreaseProgressBy(EnumAchievement achievement, int32_t amount) {
  if (!ProgressCounts()) return;
  auto it = achievements.find(achievement);
  if (it == achievements.end()) return;
  Achievement& record = it->second;
  const int32_t before = record.currentProgress;
  // Both the number of tiers claimed and the index of the next one: 2 means tiers 0 and 1 are paid
  // and tier 2 is next.
  const int32_t tier = record.tierRewardClaimed;
  record.currentProgress = SaturatingAdd(before, amount);
  const auto index = static_cast<size_t>(achievement);
  PadTo(achievementProgress, index + 1);
  PadTo(achievementTierRewards, index + 1);
  if (achievementProgress[index] != record.currentProgress) {
    achievementProgress[index] = record.currentProgress;
    SaveAchievements();
    OnProgressChangeAchievement.Raise();
  }
  // Once all tiers are claimed the index equals the size, and there is no threshold left to test.
  if (tier >= 0 && static_cast<size_t>(tier) < record.pointTiers.size()) {
    const int32_t threshold = record.pointTiers[static_cast<size_t>(tier)];
    // True only on the step that crosses the threshold. With a threshold of 20, going from 18 to
    // 23 finishes the tier; the next step starts at 23 and gives nothing more.
    if (record.currentProgress >= threshold && before < threshold) {
      // The tier's diamond number is also its worth in achievement points. The diamonds themselves
      // are paid later by ClaimReward.
      SetachievementPoints(SaturatingAdd(achievementPoints(), At(record.diamondTiers, static_cast<size_t>(tier))));
      JustFinishedAchievement(achievement, tier);
    }
  }
}

// Turns an absolute value into a step, so that saving, events and the threshold test stay in one
// place: from 12 to 20 is a step of 8. A value at or below the progress is ignored.
void MissionsManager::SetProgressTo(EnumAchievement achievement, int32_t value) {
  if (!ProgressCounts()) return;
  auto it = achievements.find(achievement);
  if (it == achievements.end() || it->second.currentProgress >= value) return;
  // The step from the progress to the value, which cannot overflow here.
  IncreaseProgressBy(achievement, static_cast<int32_t>(int64_t{value} - it->second.currentProgress));
}

void MissionsManager::JustFinishedAchievement(EnumAchievement, int32_t) {
  // Saved before the event, so the finished tier and its points are already handed over when
  // listeners run.
  Save().Save();
  OnJustFinishAchievement.Raise();
}

void MissionsManager::LogUnknownKind(const std::string& name) {
  ::Orvandel::Log::Error(fmt::format("MissionsManager: no quest or achievement is named \"{}\"", name));
}

// ---- claims ----

void MissionsManager::ClaimReward(EnumDailyQuest quest) {
  auto it = dailyQuests.find(quest);
  const auto index = static_cast<size_t>(quest);
  // The flag is tested here and set just below, before anything is paid, so a second call for the
  // same quest returns without paying.
  if (it == dailyQuests.end() || At(dailyIsClaimed, index) == 1) return;
  PadTo(dailyIsClaimed, index + 1);
  dailyIsClaimed[index] = 1;
  it->second.isClaimed = 1;
  // These points open places of the cycle: with 20 points today, claiming a quest worth 10 makes
  // 30 and unlocks a reward that needs 30.
  SetcurrentDailyProgress(SaturatingAdd(currentDailyProgress(), it->second.pointsReward));
  if (SharedManager* shared = SharedManager::Instance())
    shared->SetDiamonds(int64_t{shared->Diamonds()} + it->second.diamondsReward, "DailyQuest", true);
  SaveDailyProgress();
  Save().Save();
}

void MissionsManager::ClaimReward(EnumAchievement achievement) {
  auto it = achievements.find(achievement);
  if (it == achievements.end()) return;
  Achievement& record = it->second;
  // Every tier claimed: there is no next tier to pay.
  if (record.tierRewardClaimed < 0 || static_cast<size_t>(record.tierRewardClaimed) >= record.diamondTiers.size())
    return;
  // Read before the index moves on. A call pays one tier, so a player who has reached three
  // unclaimed tiers claims three times.
  const int32_t diamonds = record.diamondTiers[static_cast<size_t>(record.tierRewardClaimed)];
  ++record.tierRewardClaimed;
  const auto index = static_cast<size_t>(achievement);
  PadTo(achievementTierRewards, index + 1);
  achievementTierRewards[index] = record.tierRewardClaimed;
  SaveAchievements();
  if (SharedManager* shared = SharedManager::Instance())
    shared->SetDiamonds(int64_t{shared->Diamonds()} + diamonds, "Achievements", true);
  Save().Save();
}

void MissionsManager::ClaimReward(int32_t place, bool checkAllRewards) {
  const DailyQuestReward* found = GetReward(place);
  if (!found) {
    ::Orvandel::Log::Error(fmt::format("MissionsManager: today's cycle has no reward at place {}", place));
    return;
  }
  // A copy: the follow-up may see the data set applied again.
  const DailyQuestReward reward = *found;
  // A place found by GetReward can't be negative, as the keys are made from array positions, so
  // the cast keeps its value.
  const auto index = static_cast<size_t>(place);
  PadTo(dailyRewardsStatus, index + 1);
  // Marked and written before paying. PayReward can lead straight back to
  // CheckDailyClaimedRewards, which reloads this list from the save; a place still 0 there would
  // be opened again and again.
  dailyRewardsStatus[index] = 1;
  WriteList(kDailyRewardsStatusList, dailyRewardsStatus);
  PayReward(reward, checkAllRewards);
}

void MissionsManager::PayReward(const DailyQuestReward& reward, bool checkAllRewards) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Error("MissionsManager: no game state to pay a cycle reward into");
    return;
  }
  // Gold, ingots and item parts are sized by this level; diamonds and skill points come from the
  // reward's quantity alone.
  const int32_t level = RewardLevel();
  const bool currency = reward.rewardType == DailyQuestRewardType::Currency;
  if (currency && reward.currencyType == EnumCurrencyType::Gold) {
    const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
    const int64_t gold =
        rewards ? int64_t{rewards->QuickFightGoldForRewards(level, false, true)} : 0;
    // The level's gold is one unit and the quantity counts units: 250 gold and a quantity of 3 pay
    // 750. Without the calculator the unit is 0. The product is made in 64 bits, as it may not fit
    // in 32.
    const int64_t paid = gold * reward.quantity;
    shared->SetGold(shared->Gold() + static_cast<float>(paid), "DailyMissions", true);
    ShowReward(static_cast<int32_t>(EnumRewardType::Gold), paid, EnumCurrencyType::Gold, nullptr, checkAllRewards);
    Save().Save();
  } else if (currency && reward.currencyType == EnumCurrencyType::Diamonds) {
    shared->SetDiamonds(int64_t{shared->Diamonds()} + reward.quantity, "DailyMissions", true);
    ShowReward(static_cast<int32_t>(EnumRewardType::Diamond), reward.quantity, EnumCurrencyType::Diamonds, nullptr,
               checkAllRewards);
    Save().Save();
  } else if ((currency && reward.currencyType == EnumCurrencyType::SkillPoints) ||
             reward.rewardType == DailyQuestRewardType::SkillPoint) {
    // Reached by two spellings of the same reward, a skill point currency or the SkillPoint reward
    // type. The sum stops at the top and can't wrap.
    SharedManager::SetskillPoints(SaturatingAdd(SharedManager::skillPoints(), reward.quantity));
    ShowReward(static_cast<int32_t>(EnumRewardType::SkillPoint), reward.quantity, EnumCurrencyType::SkillPoints,
               nullptr, checkAllRewards);
    Save().Save();
  } else if (currency && reward.currencyType == EnumCurrencyType::Ingots) {
    // The quantity is not used: one weapon's parts at the level.
    const GMCalculator::Items* items = GMCalculator::Items::Instance();
    const int64_t ingots = items ? items->GetItemQuantity(EnumItemType::Weapon, EnumItemRarity::Common, level, true) : 0;
    shared->SetIngots(shared->ingots() + ingots, "DailyMissions", true);
    ShowReward(static_cast<int32_t>(EnumRewardType::Ingot), ingots, EnumCurrencyType::Ingots, nullptr,
               checkAllRewards);
  } else if (currency) {
    ::Orvandel::Log::Warning("MissionsManager: a cycle reward of a currency it does not pay");
  } else if (reward.rewardType == DailyQuestRewardType::Chest) {
    ::Engine::Delegate<void()> followUp;
    // A chest opens in its own popup and not through ShowReward, so the follow-up is bound here as
    // well. A single claim leaves it empty.
    if (checkAllRewards) followUp = ::Engine::Delegate<void()>::Bind(this, &MissionsManager::CheckDailyClaimedRewards);
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (!popups) {
      ::Orvandel::Log::Error("MissionsManager: no popup manager to open a cycle chest");
      // Runs here because no popup will run it, so the other reached places are still opened.
      if (followUp) followUp();
      return;
    }
    popups->ShowChestOpen(reward.chestType, {}, followUp, true, false, false, 0, false);
  } else if (reward.rewardType == DailyQuestRewardType::Item) {
    const std::array<int32_t, 3> classes{firstCharacterClassValue(), secondCharacterClassValue(),
                                         thirdCharacterClassValue()};
    // One of the day's three classes is drawn with equal chance. A slot without a class holds -1,
    // which AsClass turns into Count.
    const int32_t drawn = classes[static_cast<size_t>(::Engine::Random::Range(0, 3))];
    std::shared_ptr<JsonEntity_Item> item = NecessaryItem(*shared, AsClass(drawn), reward.itemRarity);
    if (!item) {
      // The place stays opened (opening it again would find nothing either),
      // but the day's other reached rewards still open.
      ::Orvandel::Log::Error("MissionsManager: the inventory has no item for a cycle reward");
      if (checkAllRewards) CheckDailyClaimedRewards();
      return;
    }
    // Count stands for any rarity; the parts are those of the item drawn.
    const EnumItemRarity rarity = reward.itemRarity == EnumItemRarity::Count ? item->Rarity : reward.itemRarity;
    const GMCalculator::Items* items = GMCalculator::Items::Instance();
    const int64_t parts = items ? items->GetItemQuantity(EnumItemType::Weapon, rarity, level, true) : 0;
    // The amount is looked up as for a weapon whatever slot the item has, then multiplied: 4 parts
    // and a quantity of 5 add 20.
    const int64_t paid = parts * reward.quantity;
    // The parts are added to the item's present quantity, and the inventory is saved before the
    // popup comes up.
    shared->SetQuantityInInventoryItems(*item, item->ItemQuantity + paid, false);
    shared->SaveInventoryObjects();
    ShowReward(static_cast<int32_t>(EnumRewardType::Item), paid, EnumCurrencyType::Gold, item.get(), checkAllRewards);
    Save().Save();
  }
}

// Shows what PayReward has already added, so leaving the popup out loses only the display. With
// checkAllRewards, the next reached reward is looked for when this popup hides.
void MissionsManager::ShowReward(int32_t rewardType, int64_t quantity, EnumCurrencyType currency,
                                 const JsonEntity_Item* item, bool checkAllRewards) {
  ::Engine::Delegate<void()> followUp;
  if (checkAllRewards) followUp = ::Engine::Delegate<void()>::Bind(this, &MissionsManager::CheckDailyClaimedRewards);
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // The popup manager drops a request while its reward popup is up; nothing
  // would then hand the lock and the input back.
  if (!popups || PopupOpeners::VisibleOrAnimating(popups->RewardClaimPopup)) {
    // With no popup to wait for, the follow-up runs now; without it the chain of rewards would
    // stop at this one.
    if (followUp) followUp();
    return;
  }
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(static_cast<EnumRewardType>(rewardType), quantity);
  // An item reward shows its own class, type and rarity. The other rewards pass the fixed values,
  // as the request has these fields for all kinds.
  claim.rewardItemClass = item ? item->ItemClass : kPopupItemClass;
  claim.rewardItemType = item ? item->Type : kPopupItemType;
  claim.rewardItemRarity = item ? item->Rarity : kPopupItemRarity;
  claim.rewardSkinClass = kPopupSkinClass;
  claim.rewardSkinType = kPopupSkinType;
  claim.rewardCurrencyType = currency;
  claim.rewardTalismanType = kPopupTalisman;
  claim.rewardCharacterClass = kPopupCharacterClass;
  claim.rewardResourceType = kPopupResource;
  claim.rewardTomsType = kPopupTome;
  claim.rewardVipPointsSource = kPopupVipSource;
  // The touches stay off until the popup hides. The back key is the
  // request's until the popup's entrance ends, so that the player can then
  // close it with its button or the key; both go back also when it never comes.
  auto input = std::make_shared<::Engine::LockToken>(SharedManager::HoldUiInputOff("MissionsManager reward"));
  popups->QueueHolding(VARNBackButtonManager::Hold("MissionsManager reward", true), [&] {
    popups->ShowRewardClaimPopup(claim, [input, followUp] {
      input->Release();
      if (followUp) followUp();
    });
  });
}

// Opens the reached places that are still closed. Calls can nest, as a claim whose popup is
// skipped comes straight back here; this ends because a claim marks its place first, leaving one
// fewer to open.
void MissionsManager::CheckDailyClaimedRewards() {
  LoadRewardsDaily();
  // Read once, as opening a place doesn't change the day's points.
  const int32_t reached = currentDailyProgress();
  for (int32_t place = 0; place < GetDailyRewardsCount(); ++place) {
    const DailyQuestReward* reward = GetReward(place);
    // The status is read again at each place, so one opened by a nested run during this loop is
    // passed over.
    if (reward && reached >= reward->missionPointsToUnlock && At(dailyRewardsStatus, static_cast<size_t>(place)) == 0)
      ClaimReward(place, true);
  }
}

// ---- queries ----

EnumDailyQuestState MissionsManager::GetDailyState(EnumDailyQuest quest) const {
  auto it = dailyQuests.find(quest);
  // The target is tested before the claim flag, so a quest below its target is NotReached whatever
  // the saved list says.
  if (it == dailyQuests.end() || it->second.currentProgress < it->second.pointsToReach)
    return EnumDailyQuestState::NotReached;
  return At(dailyIsClaimed, static_cast<size_t>(quest)) == 1 ? EnumDailyQuestState::Claimed
                                                              : EnumDailyQuestState::ReadyToClaim;
}

EnumDailyRewardState MissionsManager::GetCurrentDailyRewardState(int32_t place) const {
  const DailyQuestReward* reward = GetReward(place);
  // A place that doesn't exist in today's cycle is Closed, like one not reached yet. Exactly the
  // needed points are enough.
  if (!reward || currentDailyProgress() < reward->missionPointsToUnlock) return EnumDailyRewardState::Closed;
  switch (At(dailyRewardsStatus, static_cast<size_t>(place))) {
    case 0: return EnumDailyRewardState::ReadyToOpen;
    case 1: return EnumDailyRewardState::Opened;
    default: return EnumDailyRewardState::Closed;
  }
}

const DailyQuestReward* MissionsManager::GetReward(int32_t place) const {
  const MissionsData* data = MissionsData::Instance();
  const int32_t cycle = currentDailyCycle();
  // The saved cycle can lie past the end when a newer data set has fewer cycles. There are then no
  // rewards until the day change takes the index back to 0.
  if (!data || cycle < 0 || static_cast<size_t>(cycle) >= data->dailyQuestsRewardCycles.size()) return nullptr;
  const auto& rewards = data->dailyQuestsRewardCycles[static_cast<size_t>(cycle)];
  auto it = rewards.find(place);
  // Points into MissionsData's map and is valid only until a document is applied again, so keep a
  // copy across a call that may lead there.
  return it == rewards.end() ? nullptr : &it->second;
}

int32_t MissionsManager::GetDailyRewardsCount() const {
  const MissionsData* data = MissionsData::Instance();
  const int32_t cycle = currentDailyCycle();
  if (!data || cycle < 0 || static_cast<size_t>(cycle) >= data->dailyQuestsRewardCycles.size()) return 0;
  // The places run from 0 without gaps, so callers can loop from 0 up to this count.
  return static_cast<int32_t>(data->dailyQuestsRewardCycles[static_cast<size_t>(cycle)].size());
}

int32_t MissionsManager::GetTier(int32_t progress, const std::vector<int32_t>& thresholds) {
  // Gives the tier being worked towards, and stays at the last one when all are reached. With
  // thresholds 20, 50, 150, a progress of 10 gives 0, 60 gives 2, and 200 also gives 2. An empty
  // list gives 0.
  for (size_t i = thresholds.size(); i-- > 0;) {
    if (progress < thresholds[i]) continue;
    return i + 1 == thresholds.size() ? static_cast<int32_t>(i) : static_cast<int32_t>(i + 1);
  }
  return 0;
}

// The share of claimed tiers, from 0 to 1, in which a tier counts the same whatever it pays. With
// 23 achievements of 6 tiers, 69 claimed of 138 give 0.5. Tiers reached but not claimed don't
// count.
float MissionsManager::GetAchievementsTotalProgress() const {
  int64_t claimed = 0;
  int64_t tiers = 0;
  for (const auto& [kind, record] : achievements) {
    claimed += record.tierRewardClaimed;
    tiers += static_cast<int64_t>(record.pointTiers.size());
  }
  return tiers > 0 ? static_cast<float>(claimed) / static_cast<float>(tiers) : 0.0f;
}

bool MissionsManager::AnyRewardAvailable() const {
  for (int32_t place = 0; place < GetDailyRewardsCount(); ++place)
    if (GetCurrentDailyRewardState(place) == EnumDailyRewardState::ReadyToOpen) return true;
  if (const MissionsData* data = MissionsData::Instance()) {
    // Goes by the data set's quests, so without a data set a quest doesn't light the badge. A kind
    // the manager has no record of reads as NotReached.
    for (const auto& [kind, quest] : data->dailyQuests)
      if (GetDailyState(static_cast<EnumDailyQuest>(kind)) == EnumDailyQuestState::ReadyToClaim) return true;
  }
  for (const auto& [kind, record] : achievements) {
    const int32_t next = record.tierRewardClaimed;
    // Looks at the next unclaimed tier only: the ones before it are paid, and with rising
    // thresholds the ones after it can't be reached earlier.
    if (next >= 0 && static_cast<size_t>(next) < record.pointTiers.size() &&
        record.currentProgress >= record.pointTiers[static_cast<size_t>(next)])
      return true;
  }
  return false;
}

int32_t MissionsManager::Progress(EnumAchievement achievement) const {
  auto it = achievements.find(achievement);
  return it == achievements.end() ? 0 : it->second.currentProgress;
}

// ---- the day change ----

int32_t MissionsManager::PartyClass(size_t slot) {
  const SharedManager* shared = SharedManager::Instance();
  const IMenuHero* hero = shared && slot < shared->PlayerUI.size() ? shared->PlayerUI[slot].Get() : nullptr;
  return hero ? static_cast<int32_t>(hero->HeroClass()) : -1;
}

// Draws the day's third class from the unlocked ones, leaving out the first two. Classes not
// unlocked come in only when there are too few to choose from.
int32_t MissionsManager::DrawThirdClass(int32_t first, int32_t second) {
  std::vector<int32_t> classes;
  for (EnumClass unlocked : CharactersManager::GetAvailableClasses(false)) classes.push_back(static_cast<int32_t>(unlocked));
  const auto addNew = [&classes] {
    int32_t drawn = 0;
    // Draws until the class is new to the list. This ends, as the list holds at most two classes
    // here and there are eight.
    do drawn = ::Engine::Random::Range(0, kHeroClasses);
    while (std::find(classes.begin(), classes.end(), drawn) != classes.end());
    classes.push_back(drawn);
  };
  // These two tests work in turn: a list of one grows to two here and to three on the next line.
  // With three different classes, taking out the first two leaves at least one. Unlocked 0 may
  // become 0, 3, 5; with 0 and 1 taken, 3 or 5 is drawn. An empty list is left to the fallback
  // below.
  if (classes.size() == 1) addNew();
  if (classes.size() == 2) addNew();
  for (int32_t taken : {first, second}) {
    // A slot without a class is -1, which isn't in the list and removes nothing.
    auto it = std::find(classes.begin(), classes.end(), taken);
    if (it != classes.end()) classes.erase(it);
  }
  // Nothing left to draw from (nothing unlocked, or a slot empty): any class
  // unlike the first two.
  if (classes.empty()) {
    // Leaves at least six of the eight classes, so the draw below has a range that isn't empty.
    for (int32_t c = 0; c < kHeroClasses; ++c)
      if (c != first && c != second) classes.push_back(c);
  }
  return classes[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(classes.size())))];
}

// Closes the old day, then starts the new one. Until the tutorial track is finished nothing here
// runs, and the cycle and the classes stay as they are.
void MissionsManager::SetDailyOnDayChange() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->currentTutorialFightAndInventoryStep != EnumTutorialFightAndInventoryStep::Finished)
    return;
  // Must come first: it pays the rewards reached but not opened, and needs the old cycle, points
  // and status, which are replaced below.
  CheckDailyClaimedRewards();

  const int32_t first = PartyClass(0);
  const int32_t second = PartyClass(1);
  // An empty slot stores -1, which CharacterClass reads as not set and fills from the party later.
  SetfirstCharacterClass(first);
  SetsecondCharacterClass(second);
  SetthirdCharacterClass(DrawThirdClass(first, second));

  const MissionsData* data = MissionsData::Instance();
  const int32_t cycles = data ? static_cast<int32_t>(data->dailyQuestsRewardCycles.size()) : 0;
  const int32_t next = currentDailyCycle() + 1;
  // Goes round: with 3 cycles the index runs 0, 1, 2 and back to 0. Without a data set there are
  // no cycles and it stays at 0.
  SetcurrentDailyCycle(next >= cycles || next < 0 ? 0 : next);

  // The records are cleared here and the lists below. Both must go to 0, as MoveDailyProgress
  // works from the record and GetDailyState reads the claim from the list.
  for (auto& [kind, quest] : dailyQuests) {
    quest.currentProgress = 0;
    quest.isClaimed = 0;
  }
  std::fill(dailyProgress.begin(), dailyProgress.end(), 0);
  std::fill(dailyIsClaimed.begin(), dailyIsClaimed.end(), 0);
  PadTo(dailyProgress, kDailyQuestCount);
  PadTo(dailyIsClaimed, kDailyQuestCount);
  std::fill(dailyRewardsStatus.begin(), dailyRewardsStatus.end(), 0);
  // Comes after the cycle has moved on, so the count is that of the new day's cycle.
  PadTo(dailyRewardsStatus, std::max<size_t>(kRewardPlaces, static_cast<size_t>(GetDailyRewardsCount())));
  SetcurrentDailyProgress(0);

  WriteList(kDailyProgressList, dailyProgress);
  WriteList(kDailyIsClaimedList, dailyProgress);
  WriteList(kDailyRewardsStatusList, dailyRewardsStatus);
  Save().Save();
  ::Orvandel::Log::Info(fmt::format("Missions: day change, cycle {}", currentDailyCycle()));
  // The old day's rewards no longer count, so the badge is worked out again; an achievement tier
  // still unclaimed keeps it lit.
  RefreshHubBadge();
}

void MissionsManager::RefreshHubBadge() const {
  if (MainMenuController* hub = MainMenuController::Instance()) hub->SetMissionsNotification(AnyRewardAvailable());
}

// ---- stored values ----

int32_t MissionsManager::CharacterClass(size_t slot) const {
  VARNSaveLoadManager& save = Save();
  const int32_t stored = save.GetIntFromCore(kClassKeys[slot], -1);
  if (stored != -1) return stored;
  const int32_t party = PartyClass(slot);
  // Nothing is stored for an empty slot, so a later call tries the party again.
  if (party == -1) return -1;
  save.SetIntFromCore(kClassKeys[slot], party);
  return party;
}

// Checks the number before the cast: 0 to 7 are classes, while -1 and other values give Count,
// which NecessaryItem accepts as no particular class.
EnumClass MissionsManager::AsClass(int32_t value) {
  return value >= 0 && value < kHeroClasses ? static_cast<EnumClass>(value) : EnumClass::Count;
}

void MissionsManager::SetfirstCharacterClass(int32_t value) { Save().SetIntFromCore(kClassKeys[0], value); }
void MissionsManager::SetsecondCharacterClass(int32_t value) { Save().SetIntFromCore(kClassKeys[1], value); }
void MissionsManager::SetthirdCharacterClass(int32_t value) { Save().SetIntFromCore(kClassKeys[2], value); }
int32_t MissionsManager::achievementPoints() const {
  return Save().GetIntFromCore(kAchievementPointsKey, 0, kPointsRange);
}
void MissionsManager::SetachievementPoints(int32_t value) { Save().SetIntFromCore(kAchievementPointsKey, value); }
int32_t MissionsManager::currentDailyProgress() const {
  return Save().GetIntFromCore(kDailyProgressKey, 0, kPointsRange);
}
void MissionsManager::SetcurrentDailyProgress(int32_t value) { Save().SetIntFromCore(kDailyProgressKey, value); }
int32_t MissionsManager::currentDailyCycle() const { return Save().GetIntFromCore(kDailyCycleKey, 0, kPointsRange); }
void MissionsManager::SetcurrentDailyCycle(int32_t value) { Save().SetIntFromCore(kDailyCycleKey, value); }

}  // namespace Quenthal
