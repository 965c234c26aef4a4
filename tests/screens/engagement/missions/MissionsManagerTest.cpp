// The missions manager on a started core with the popup framework: the
// progress hook and its guard, claims, the saved lists, the daily cycle's
// payments with their popups, and the day change.

#include "screens/engagement/missions/MissionsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIManager.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/QuickFightGold.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using Quest = EnumDailyQuest;
using Kind = EnumAchievement;

// The fixture keeps borrowed pointers to components living on their own game objects, while core
// is the one part it owns. MissionsData holds the reward cycles and the manager the progress, so a
// test can swap today's rewards or the manager without touching the other.
class MissionsManagerTest : public PopupTests::PopupFixture {
 protected:
  // The order matters: run-wide state is cleared before anything is built, the icon templates are
  // registered before a popup can ask for them, and the core, records and manager all exist before
  // the wait for the game state's set-up.
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterItemIconTemplate();
    RegisterRewardIconTemplates();
    core = std::make_unique<Testing::CloudSaveCore>(host);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // Apart from the manager, so that a restarted manager finds the same records.
    data = Engine::GameObject::Create("MissionsData")->AddComponent<MissionsData>();
    missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
    // The game state's set-up applies the data sets and starts the missions once.
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    const std::string shipped = Engine::Resources::LoadText("JSONs/json_missions").value_or("");
    // The shipped cycles go in after the set-up, so its own data cannot overwrite them, and Init
    // runs again so that the manager starts over the shipped document.
    data->SetData(Engine::JsonReader::Parse(shipped).value);
    missions->Init();
  }
  void TearDown() override {
    // The core was built over the host, so it goes before the run-wide state is cleared and the
    // popup fixture is taken down.
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The balance tables the gold and parts amounts come from.
  static void PrepareBalance() { GMCalculator::DataHandler::Instance()->TryToPrepareData(); }
  bool InputOn() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }
  // Tells a key that was never written from one that holds zeros, and answers false while the core
  // has no data container.
  bool Saved(const char* key) const { return core->data && core->data->ContainsPropertyKey(key); }
  // The fallback text cannot be mistaken for a number list, so a key missing from the save shows
  // up plainly in a failed comparison.
  std::string SavedText(const char* key) const { return Save().GetStringFromCore(key, "<none>"); }
  // Answers every container save waiting, so the next Save asks afresh.
  void FinishSaves() {
    while (core->data && !core->data->pending.empty()) core->data->Complete(true);
  }
  // A running total since the container was made, so tests compare the difference between two
  // readings.
  size_t SaveRequests() const { return core->data ? core->data->saveRequests.size() : 0; }
  // A manager made anew over the same save, as at the next start.
  MissionsManager* Restart() {
    // A frame passes between the destroy and the new manager. The fixture's own missions pointer
    // is replaced too, so a pointer or reference taken from the old manager must not be used after
    // this.
    Engine::Object::Destroy(missions->GetGameObject());
    host.Step();
    missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
    missions->Init();
    return missions;
  }
  // Today's cycle replaced by these rewards.
  void TodayHolds(std::vector<DailyQuestReward> rewards) {
    // The rewards get the keys 0, 1, 2 and so on, which are the places ClaimReward takes. All
    // former cycles are dropped for this single one, so today's index has to become 0 as well.
    std::map<int32_t, DailyQuestReward> cycle;
    for (size_t k = 0; k < rewards.size(); ++k) cycle[static_cast<int32_t>(k)] = rewards[k];
    data->dailyQuestsRewardCycles.assign(1, cycle);
    missions->SetcurrentDailyCycle(0);
  }
  // Points of 0 make a reward reached on a day without progress, because a threshold equal to the
  // progress counts as reached.
  static DailyQuestReward Reward(DailyQuestRewardType type, int32_t points, int32_t quantity,
                                 EnumCurrencyType currency = EnumCurrencyType::Gold) {
    DailyQuestReward reward;
    reward.rewardType = type;
    reward.currencyType = currency;
    reward.missionPointsToUnlock = points;
    reward.quantity = quantity;
    return reward;
  }
  // Waits until the popup exists and its showing is over. The result is null when that does not
  // happen in time, so callers assert on it before reading the popup.
  RewardClaimPopupController* ShownReward() {
    if (!host.RunUntil([&] { return popups->RewardClaimPopup.Get() && !popups->IsWhileShowing(); }, 200))
      return nullptr;
    return popups->RewardClaimPopup.Get()->GetComponent<RewardClaimPopupController>();
  }
  // Needs a popup on the screen, since the pointer is used unchecked. The wait for the popups to
  // settle matters because a reward popup asked for while another stands is refused. A failed wait
  // ends only this helper, not the test that called it.
  void CloseReward() {
    popups->RewardClaimPopup.Get()->HideClickInstantForced();
    ASSERT_TRUE(host.RunUntil([&] { return !popups->RewardClaimPopup.Get() && Settled(); }, 300));
  }

  // A member rather than a local of SetUp, so it is in place before the game's set-up runs and
  // lasts until after TearDown.
  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Testing::CloudSaveCore> core;
  SharedManager* shared = nullptr;
  MissionsManager* missions = nullptr;
  MissionsData* data = nullptr;
};

// One progress call drives the whole chain: the quest's progress, the finish event, the count of
// finished quests, the achievement points and the saved list. Later calls on the finished quest
// must move none of them.
TEST_F(MissionsManagerTest, ADailyQuestFinishesOnceAndCountsTowardsFinishedDailyQuests) {
  int finished = 0;
  missions->OnJustFinishDailyQuest.Add(Engine::Delegate<void()>([&] { ++finished; }));
  const int32_t points = missions->achievementPoints();

  missions->IncreaseProgressBy(Quest::UpgradeClan, 1000);
  EXPECT_EQ(missions->dailyQuests.at(Quest::UpgradeClan).currentProgress, 1000) << "no cap at the target of 500";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(missions->Progress(Kind::FinishDailyQuests), 1);
  // The sum holds the quest's points alone, because one finished quest does not reach a tier of
  // the FinishDailyQuests achievement, which would add points of its own.
  EXPECT_EQ(missions->achievementPoints(), points + missions->dailyQuests.at(Quest::UpgradeClan).pointsReward);
  EXPECT_EQ(missions->GetDailyState(Quest::UpgradeClan), EnumDailyQuestState::ReadyToClaim);
  // The list has one place for each of the ten quests in a fixed order. UpgradeClan is the fifth,
  // so 1000 follows four zeros.
  EXPECT_EQ(SavedText("DailyMissionsProgress"), "0,0,0,0,1000,0,0,0,0,0");

  // Both ways of moving progress meet the finished quest: adding 5 would give 1005 and setting
  // would give 2000, yet 1000 stays and the event does not fire again.
  missions->IncreaseProgressBy(Quest::UpgradeClan, 5);
  missions->SetProgressTo(Quest::UpgradeClan, 2000);
  EXPECT_EQ(missions->dailyQuests.at(Quest::UpgradeClan).currentProgress, 1000);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(missions->Progress(Kind::FinishDailyQuests), 1);

  // The fight flow reports by name; the tenth won story fight finishes it.
  for (int win = 0; win < 10; ++win) SharedManagerNeighbours::AdvanceDailyQuest("WinInStoryMode", 1);
  EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode), EnumDailyQuestState::ReadyToClaim);
  // Ten separate reports of one win raise the event once, at the tenth, which brings the count
  // from 1 to 2.
  EXPECT_EQ(finished, 2);
}

// The guard covers all four progress calls, adding and setting for both quests and achievements,
// and it stops them before the save as well as before the value changes.
TEST_F(MissionsManagerTest, OfflineOrBeforeTheFirstFightsEveryProgressCallIsDroppedUnsaved) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  struct Case {
    const char* name;
    bool offline;
    EnumTutorialFightAndInventoryStep step;
  };
  // Each row blocks by one condition alone: the offline row has the tutorial finished, and the
  // first fights row is online. A guard that checked only one of the two would fail the other row.
  const Case cases[] = {{"offline", true, EnumTutorialFightAndInventoryStep::Finished},
                        {"first fights", false, EnumTutorialFightAndInventoryStep::ThirdFight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedManager::IsOfflineGameMode = c.offline;
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    missions->IncreaseProgressBy(Quest::BuyGoldPack, 1);
    missions->SetProgressTo(Quest::OpenChest, 3);
    missions->IncreaseProgressBy(Kind::UseSkill, 1);
    missions->SetProgressTo(Kind::ReachTotalTrophies, 900);
    EXPECT_EQ(missions->dailyQuests.at(Quest::BuyGoldPack).currentProgress, 0);
    EXPECT_EQ(missions->dailyQuests.at(Quest::OpenChest).currentProgress, 0);
    EXPECT_EQ(missions->Progress(Kind::UseSkill), 0);
    EXPECT_EQ(missions->Progress(Kind::ReachTotalTrophies), 0);
    // The keys must be absent, not merely zero. This also relies on Init writing neither list when
    // it starts over an empty save.
    EXPECT_FALSE(Saved("DailyMissionsProgress"));
    EXPECT_FALSE(Saved("AchievementProgress"));
  }
  // With both conditions lifted the same call counts, which shows that the zeros above came from
  // the guard and not from a call that does nothing.
  SharedManager::IsOfflineGameMode = false;
  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
  missions->IncreaseProgressBy(Kind::UseSkill, 1);
  EXPECT_EQ(missions->Progress(Kind::UseSkill), 1);
}

// Setting is only a way up: a lower value is ignored without an event. The finish event looks at
// one threshold, that of the next unclaimed tier, and fires when a call crosses it.
TEST_F(MissionsManagerTest, AnAchievementNeverFallsStopsAtTheTopAndReachesOnlyItsNextTier) {
  int changed = 0, finished = 0;
  missions->OnProgressChangeAchievement.Add(Engine::Delegate<void()>([&] { ++changed; }));
  missions->OnJustFinishAchievement.Add(Engine::Delegate<void()>([&] { ++finished; }));

  missions->SetProgressTo(Kind::ReachTotalTrophies, 200);
  EXPECT_EQ(finished, 1) << "past the first threshold, 150";
  changed = finished = 0;
  missions->SetProgressTo(Kind::ReachTotalTrophies, 100);
  EXPECT_EQ(missions->Progress(Kind::ReachTotalTrophies), 200);
  EXPECT_EQ(changed, 0);
  // No tier is claimed yet, so the threshold watched is still 150. The step from 200 to 600 starts
  // above it, so progress changes without a second finish, whatever higher thresholds lie between.
  missions->SetProgressTo(Kind::ReachTotalTrophies, 600);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(finished, 0) << "the next unclaimed tier, 150, was reached before";

  // This is the largest 32-bit signed value, so adding 1 would overflow. The value has to stay,
  // and because nothing changed no event may fire.
  missions->SetProgressTo(Kind::CollectGold, 2147483647);
  changed = 0;
  missions->IncreaseProgressBy(Kind::CollectGold, 1);
  EXPECT_EQ(missions->Progress(Kind::CollectGold), 2147483647);
  EXPECT_EQ(changed, 0);

  // One below the first threshold of 50, so that the next single step is the one that crosses it.
  // The counter is cleared afterwards because earlier calls may have raised it.
  missions->SetProgressTo(Kind::UseSkill, 49);
  finished = 0;
  const int32_t points = missions->achievementPoints();
  missions->IncreaseProgressBy(Kind::UseSkill, 1);
  EXPECT_EQ(missions->achievementPoints(), points + 10);
  EXPECT_EQ(finished, 1);
  // Reaching a threshold exactly already counts: at 50 the first tier is done and tier 1 is the
  // one being worked on.
  EXPECT_EQ(MissionsManager::GetTier(50, missions->achievements.at(Kind::UseSkill).pointTiers), 1);

  const int32_t diamonds = shared->Diamonds();
  missions->ClaimReward(Kind::UseSkill);
  EXPECT_EQ(shared->Diamonds(), diamonds + 10);
  EXPECT_EQ(missions->achievements.at(Kind::UseSkill).tierRewardClaimed, 1);
  // Thirteen characters are seven one-digit entries with the six commas between them, so the
  // comparison ends at UseSkill's own place, the seventh.
  EXPECT_EQ(SavedText("AchievementTierRewards").substr(0, 13), "0,0,0,0,0,0,1");
}

TEST_F(MissionsManagerTest, AClaimPastTheLastTierPaysAndChangesNothing) {
  // A reference into the manager's map, read again after every claim. It holds because nothing
  // here calls Init, which sets the achievements up again.
  MissionsManager::Achievement& talisman = missions->achievements.at(Kind::UpgradeTalismanTo);
  missions->SetProgressTo(Kind::UpgradeTalismanTo, 10);
  // Claims go one tier at a time, so a single high progress value needs as many claims as there
  // are diamond tiers. The count must stand at 6 before the extra claim below tests anything,
  // hence the assertion.
  for (size_t tier = 0; tier < talisman.diamondTiers.size(); ++tier) missions->ClaimReward(Kind::UpgradeTalismanTo);
  ASSERT_EQ(talisman.tierRewardClaimed, 6);
  const int32_t diamonds = shared->Diamonds();
  missions->ClaimReward(Kind::UpgradeTalismanTo);
  EXPECT_EQ(shared->Diamonds(), diamonds);
  EXPECT_EQ(talisman.tierRewardClaimed, 6);
}

// GetTier is static and works on its arguments alone, so this test needs no fixture.
TEST(MissionsTiers, TheTierBeingWorkedOnStopsAtTheLast) {
  const std::vector<int32_t> thresholds{10, 20, 30};
  // The result is the number of thresholds reached, held to the last index: 15 has passed only 10
  // and gives 1, while 30 and 35 have passed all three and give 2 instead of 3. An empty list
  // gives 0.
  const std::pair<int32_t, int32_t> cases[] = {{5, 0}, {10, 1}, {15, 1}, {25, 2}, {30, 2}, {35, 2}};
  for (auto [progress, tier] : cases) EXPECT_EQ(MissionsManager::GetTier(progress, thresholds), tier) << progress;
  EXPECT_EQ(MissionsManager::GetTier(5, {}), 0);
}

// The test goes from old saved texts through Init, then from new progress through the save to a
// second manager, so it covers both reading a former list and not converting the new one again.
TEST_F(MissionsManagerTest, TheSavedListsAreMigratedPaddedAndReadBackAtTheNextStart) {
  // Twenty-one threes and one last entry make 22, one fewer than the current 23. That length is
  // what marks a former list: a 0 goes in at index 21 and the old last entry moves on to index 22.
  std::string former;
  for (int i = 0; i < 21; ++i) former += "3,";
  Save().SetStringFromCore("AchievementProgress", former + "7");
  Save().SetStringFromCore("AchievementTierRewards", former + "2");
  Save().SetStringFromCore("DailyMissionsProgress", "4,5");
  missions->Init();
  ASSERT_EQ(missions->achievementProgress.size(), 23u);
  EXPECT_EQ(missions->achievementProgress[20], 3);
  EXPECT_EQ(missions->achievementProgress[21], 0) << "the Shinobi's starts at 0";
  EXPECT_EQ(missions->achievementProgress[22], 7) << "the former last moves to the stars";
  EXPECT_EQ(missions->achievementTierRewards[22], 2);
  EXPECT_EQ(missions->achievements.at(Kind::GetStarsUpToLevel).currentProgress, 7);
  EXPECT_EQ(missions->dailyProgress, (std::vector<int32_t>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(missions->dailyIsClaimed.size(), 10u) << "missing: all zeros";
  EXPECT_EQ(missions->dailyRewardsStatus.size(), 10u);

  missions->IncreaseProgressBy(Quest::UpgradeItem, 5);
  missions->ClaimReward(Quest::UpgradeItem);
  // PlayWithShinobi owns the place the migration has just added at index 21, so this shows that
  // the new place is saved and read back like the others.
  missions->IncreaseProgressBy(Kind::PlayWithShinobi, 20);
  missions->ClaimReward(Kind::PlayWithShinobi);
  missions->SetcurrentDailyCycle(2);
  // With false as the second argument only this one reward is opened, which leaves place 0
  // unopened for the check after the restart.
  missions->ClaimReward(1, false);
  ASSERT_NE(ShownReward(), nullptr);
  CloseReward();
  const int32_t points = missions->dailyQuests.at(Quest::UpgradeItem).pointsReward;
  MissionsManager* next = Restart();
  EXPECT_EQ(next->dailyQuests.at(Quest::UpgradeItem).currentProgress, 5);
  EXPECT_EQ(next->GetDailyState(Quest::UpgradeItem), EnumDailyQuestState::Claimed);
  EXPECT_EQ(next->Progress(Kind::PlayWithShinobi), 20);
  EXPECT_EQ(next->achievements.at(Kind::PlayWithShinobi).tierRewardClaimed, 1);
  EXPECT_EQ(next->currentDailyCycle(), 2);
  EXPECT_EQ(next->dailyRewardsStatus[0], 0);
  EXPECT_EQ(next->dailyRewardsStatus[1], 1) << "the opened reward";
  EXPECT_EQ(next->Progress(Kind::GetStarsUpToLevel), 7) << "a 23-entry list is not migrated again";
  // The day's progress consists of the points of the one claimed quest. It is carried over the
  // restart; the quest's claim is not counted twice.
  EXPECT_EQ(next->currentDailyProgress(), points);
}

// Each row runs the same path: pay into the wallet, mark the place opened, lock the back button
// and the input, show the popup, and release both when it hides. Only the amount, the popup type
// and the number of saves differ.
TEST_F(MissionsManagerTest, EachCycleRewardIsPaidSavedAndShownWithItsFixedArguments) {
  PrepareBalance();
  StoryManager::SetLastPassedLevelMain(14);
  // The shipped balance gives quick fights no gold row.
  GMCalculator::LevelRewards::Instance()->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold = 0.5f;
  // The rewards are worth what the level after the last passed one pays, so the expected amounts
  // are read from the tables at that level.
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards() + 1;
  const int64_t gold =
      GMCalculator::LevelRewards::Instance()->QuickFightGoldForRewards(level, false, true);
  const int64_t ingots =
      GMCalculator::Items::Instance()->GetItemQuantity(EnumItemType::Weapon, EnumItemRarity::Common, level, true);
  ASSERT_GT(gold, 0) << "the quick fights' gold row";
  ASSERT_GT(ingots, 0);
  EXPECT_EQ(missions->GetDailyRewardsCount(), 5);
  using Type = DailyQuestRewardType;
  using Popup = RewardClaimPopupController::RewardType;
  // The container saves the claim asks for, all answered: a save asked
  // while one runs folds into one more, so the wallet's own save plus the
  // manager's make two, either alone one.
  struct Case {
    const char* name;
    DailyQuestReward reward;
    Popup popup;
    int64_t shown;
    std::function<int64_t()> balance;
    size_t saves;
  };
  // The quantity does not mean the same in each row. Gold is the table's amount times 3, diamonds
  // and skill points are the quantity itself, and ingots are the table's weapon amount with the
  // quantity of 3 left out.
  const Case cases[] = {
      {"gold", Reward(Type::Currency, 0, 3), Popup::Gold, gold * 3,
       [&] { return static_cast<int64_t>(shared->Gold()); }, 2},
      {"diamonds", Reward(Type::Currency, 0, 4, EnumCurrencyType::Diamonds), Popup::Diamond, 4,
       [&] { return int64_t{shared->Diamonds()}; }, 2},
      {"skill points", Reward(Type::SkillPoint, 0, 2), Popup::SkillPoint, 2,
       [] { return int64_t{SharedManager::skillPoints()}; }, 1},
      // Only the wallet's save: the manager does not save after ingots.
      {"ingots", Reward(Type::Currency, 0, 3, EnumCurrencyType::Ingots), Popup::Ingot, ingots,
       [&] { return shared->ingots(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Waiting saves are answered before the count is read. Otherwise the claim's requests could
    // fold into an older save and the difference would come out too small.
    TodayHolds({c.reward});
    FinishSaves();
    const size_t saves = SaveRequests();
    const int64_t before = c.balance();
    missions->ClaimReward(0, false);
    EXPECT_EQ(c.balance(), before + c.shown);
    // Answering the running save is what sends the folded one, so the count is complete only once
    // nothing is pending.
    FinishSaves();
    EXPECT_EQ(SaveRequests() - saves, c.saves) << "the grant reaches the cloud save";
    EXPECT_EQ(missions->GetCurrentDailyRewardState(0), EnumDailyRewardState::Opened);
    EXPECT_TRUE(back->isLocked()) << "until the popup hides";
    EXPECT_FALSE(InputOn());
    RewardClaimPopupController* popup = ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentRewardType, c.popup);
    EXPECT_EQ(popup->currentRewardQuantity, c.shown);
    // From here on the values are arguments the popup gets whichever reward is shown. They are the
    // same in every row and say nothing about what was paid.
    EXPECT_EQ(popup->itemClass, static_cast<EnumClass>(4));
    EXPECT_EQ(popup->itemType, static_cast<EnumItemType>(1));
    EXPECT_EQ(popup->itemRarity, static_cast<EnumItemRarity>(1));
    EXPECT_EQ(popup->skinClass, static_cast<EnumClass>(4));
    EXPECT_EQ(popup->skinType, static_cast<EnumSkeleton>(15));
    EXPECT_EQ(popup->talismanType, static_cast<TalismanType>(8));
    EXPECT_EQ(popup->characterClass, static_cast<EnumClass>(8));
    EXPECT_EQ(popup->resourceType, static_cast<ItemResourceType>(0));
    EXPECT_EQ(popup->tomsType, static_cast<EnchantmentType>(0));
    EXPECT_EQ(popup->vipPointsSource, static_cast<EnumVipCurrencySource>(1));
    // Closing inside the loop is needed for the next row, whose popup would be refused while this
    // one stands.
    CloseReward();
    EXPECT_FALSE(back->isLocked());
    EXPECT_TRUE(InputOn());
  }
}

// The wallet and the popup must agree on the replacement amount: the least purse stands in for the
// table's value and is still multiplied by the quantity, here 3.
TEST_F(MissionsManagerTest, AGoldRewardPaysAndShowsTheLeastPurseWhereAQuickFightPaysNothing) {
  PrepareBalance();
  StoryManager::SetLastPassedLevelMain(0);
  // Sets the quick fight gold to nothing, so the amount paid can only come from the least purse.
  ASSERT_NE(Testing::WithQuickFightGold(0), nullptr);
  TodayHolds({Reward(DailyQuestRewardType::Currency, 0, 3)});
  const float before = shared->Gold();
  missions->ClaimReward(0, false);
  const int64_t least = GMCalculator::LevelRewards::kLeastGold;
  EXPECT_EQ(static_cast<int64_t>(shared->Gold() - before), least * 3);
  RewardClaimPopupController* popup = ShownReward();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentRewardQuantity, least * 3);
  CloseReward();
}

// The item's type is left to the manager, so the test does not predict it. It reads the type from
// the popup and then checks that this very item gained the parts.
TEST_F(MissionsManagerTest, AnItemRewardAddsPartsToAnItemOfADailyClassAndShowsThatItem) {
  PrepareBalance();
  Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  for (EnumItemType type : {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon, EnumItemType::AdditionalGear})
    shared->allItemsInInventory.push_back(Testing::InventoryRecord(EnumClass::Mage, type, EnumItemRarity::Rare, 0, 0, 1, 1));
  shared->PlayerUI[0] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Mage));
  // All three daily classes are the Mage, the one class with items in the inventory, so whichever
  // class the manager takes leads to an item that exists.
  missions->SetfirstCharacterClass(static_cast<int32_t>(EnumClass::Mage));
  missions->SetsecondCharacterClass(static_cast<int32_t>(EnumClass::Mage));
  missions->SetthirdCharacterClass(static_cast<int32_t>(EnumClass::Mage));
  DailyQuestReward reward = Reward(DailyQuestRewardType::Item, 0, 2);
  reward.itemRarity = EnumItemRarity::Rare;
  TodayHolds({reward});
  // The amount is read for a weapon but compared whatever type was given. The test therefore
  // counts on the parts not depending on which of the four types is taken.
  const int64_t parts =
      GMCalculator::Items::Instance()->GetItemQuantity(EnumItemType::Weapon, EnumItemRarity::Rare,
                                                       StoryManager::LastPassedLevelMain_ForRewards() + 1, true);
  FinishSaves();
  const size_t saves = SaveRequests();
  missions->ClaimReward(0, false);
  EXPECT_GT(SaveRequests(), saves);
  RewardClaimPopupController* popup = ShownReward();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentRewardType, RewardClaimPopupController::RewardType::Item);
  EXPECT_EQ(popup->currentRewardQuantity, parts * 2);
  EXPECT_EQ(popup->itemClass, EnumClass::Mage);
  EXPECT_EQ(popup->itemRarity, EnumItemRarity::Rare);
  const auto item = shared->GetEntityFromInventory(EnumItemRarity::Rare, popup->itemType, EnumClass::Mage);
  ASSERT_TRUE(item);
  // The record starts without parts, so its quantity afterwards is exactly what was paid, twice
  // the table's amount.
  EXPECT_EQ(item->ItemQuantity, parts * 2);
  CloseReward();
}

// Rewards normally follow one another when a popup closes. An item place that pays nothing shows
// no popup, so the manager has to go on to the next place by itself or the chain would stop here.
TEST_F(MissionsManagerTest, AnItemRewardWithNoItemToGiveStillOpensTheDaysNextReward) {
  // No inventory item of any class: the item place pays nothing.
  TodayHolds({Reward(DailyQuestRewardType::Item, 0, 1),
              Reward(DailyQuestRewardType::Currency, 0, 2, EnumCurrencyType::Diamonds)});
  const int32_t diamonds = shared->Diamonds();
  missions->ClaimReward(0, true);
  // The place counts as opened although it paid nothing. Were it left reached and unopened,
  // AnyRewardAvailable below would stay true.
  EXPECT_EQ(missions->GetCurrentDailyRewardState(0), EnumDailyRewardState::Opened);
  ASSERT_NE(ShownReward(), nullptr) << "the diamonds reward follows";
  EXPECT_EQ(shared->Diamonds(), diamonds + 2);
  EXPECT_FALSE(missions->AnyRewardAvailable());
  CloseReward();
}

TEST_F(MissionsManagerTest, AChestRewardOpensTheChestScreenAndTheNextRewardWhenItCloses) {
  DailyQuestReward chest = Reward(DailyQuestRewardType::Chest, 0, 1);
  chest.chestType = EnumChestType::Grand;
  TodayHolds({chest, Reward(DailyQuestRewardType::Currency, 0, 2, EnumCurrencyType::Diamonds)});
  const int32_t diamonds = shared->Diamonds();
  // Waiting saves are answered first, so a save asked for by the claim would show up as a new
  // request at once.
  FinishSaves();
  const size_t saves = SaveRequests();
  missions->ClaimReward(0, true);
  EXPECT_EQ(SaveRequests(), saves) << "the chest screen saves what it grants";
  ChestOpenPopupController* opened = ReadyChest();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->currentChestType, EnumChestType::Grand);
  // Both rewards are reached, and the claim asked for the next one too, but its payment and not
  // just its popup is held back until the chest screen closes.
  EXPECT_EQ(shared->Diamonds(), diamonds) << "the next reward waits for the chest";
  Front()->HideClickInstantForced();
  ASSERT_NE(ShownReward(), nullptr);
  EXPECT_EQ(shared->Diamonds(), diamonds + 2);
  CloseReward();
}

// The second claim comes while the first popup still stands. Payment does not depend on the popup,
// but the lock taken for it does: with no popup there is no hiding to release it, so the claim
// must give it back itself.
TEST_F(MissionsManagerTest, ARefusedRewardPopupGivesTheLockAndTheInputBackAtOnce) {
  TodayHolds({Reward(DailyQuestRewardType::Currency, 0, 1, EnumCurrencyType::Diamonds),
              Reward(DailyQuestRewardType::Currency, 0, 2, EnumCurrencyType::Diamonds)});
  missions->ClaimReward(0, false);
  ASSERT_NE(ShownReward(), nullptr);
  const int32_t locks = back->LockCounter();
  const int32_t diamonds = shared->Diamonds();
  missions->ClaimReward(1, false);
  EXPECT_EQ(shared->Diamonds(), diamonds + 2) << "paid even when not shown";
  // The first popup still holds its own lock, so the counter has to return to the value it had
  // before, not to zero. One lock too many would leave the back button locked after the close
  // below.
  EXPECT_EQ(back->LockCounter(), locks);
  CloseReward();
  StepSeconds(1);
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(InputOn());
}

// Whatever the text, the lists must come out long enough to be indexed by any achievement or
// quest. The texts cover words, an empty middle entry, a number past 32 bits, a negative one,
// nothing at all and stray commas.
TEST_F(MissionsManagerTest, MalformedSavedListsLoadAsWholeListsOfTheirSizes) {
  const char* const keys[] = {"AchievementProgress", "AchievementTierRewards", "DailyMissionsProgress",
                              "DailyMissionsIsClaimed", "DailyRewardsStatus"};
  const char* const texts[] = {"a,b", "1,,3", "99999999999", "-4", "", ",", "7,"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The five lists get the same text in one round, and Init then reads them together as it would
    // at a start.
    for (const char* key : keys) Save().SetStringFromCore(key, text);
    missions->Init();
    EXPECT_EQ(missions->achievementProgress.size(), 23u);
    EXPECT_EQ(missions->achievementTierRewards.size(), 23u);
    EXPECT_EQ(missions->dailyProgress.size(), 10u);
    EXPECT_EQ(missions->dailyIsClaimed.size(), 10u);
    // At least ten rather than exactly ten, because this list grows with a cycle that holds more
    // than ten rewards.
    EXPECT_GE(missions->dailyRewardsStatus.size(), 10u);
    EXPECT_EQ(missions->achievements.size(), 23u);
    EXPECT_EQ(missions->dailyQuests.size(), 10u);
    // A saved tier count below 0 leaves nothing to claim.
    const int32_t diamonds = shared->Diamonds();
    // Only some of the texts load as a negative count, so the check is conditional. Used as an
    // index into the diamond tiers, such a count would read before the start of the list.
    if (missions->achievements.at(Kind::PassLevelInStoryMode).tierRewardClaimed < 0) {
      missions->ClaimReward(Kind::PassLevelInStoryMode);
      EXPECT_EQ(shared->Diamonds(), diamonds);
    }
    // The queries index the lists by the saved values; under the sanitizer a read past an end fails here.
    for (int32_t place = 0; place < missions->GetDailyRewardsCount(); ++place)
      missions->GetCurrentDailyRewardState(place);
    missions->AnyRewardAvailable();
  }
}

// The order inside the day change is what is tested: reached rewards are opened while the day's
// progress still stands, and only then are progress, claims and statuses cleared. Clearing first
// would lose the reward at 400.
TEST_F(MissionsManagerTest, TheDayChangeOpensWhatTheDayReachedThenResetsTheDayAndMovesToTheNextCycle) {
  // Seven cycles of the shipped document; today the last.
  ASSERT_EQ(data->dailyQuestsRewardCycles.size(), 7u);
  // Places 0 to 4 open at 100, 200, 300, 400 and 500 points and pay 1, 2, 3, 4 and 5 diamonds, so
  // the amount paid tells which place was opened.
  std::map<int32_t, DailyQuestReward> last;
  for (int32_t k = 0; k < 5; ++k)
    last[k] = Reward(DailyQuestRewardType::Currency, 100 * (k + 1), k + 1, EnumCurrencyType::Diamonds);
  data->dailyQuestsRewardCycles[6] = last;
  missions->SetcurrentDailyCycle(6);
  missions->SetcurrentDailyProgress(450);
  // Three places are opened by hand. The later two find the first one's popup already up, so they
  // pay without showing and there is just one popup to close.
  missions->ClaimReward(0, false);
  missions->ClaimReward(1, false);
  missions->ClaimReward(2, false);
  ASSERT_NE(ShownReward(), nullptr);
  CloseReward();
  missions->IncreaseProgressBy(Quest::BuyGoldPack, 1);
  missions->ClaimReward(Quest::BuyGoldPack);
  // Claiming the quest added its points to the day's progress. Setting it back to 450 keeps the
  // reward at 400 reached and the one at 500 out of reach.
  missions->SetcurrentDailyProgress(450);
  EXPECT_TRUE(missions->AnyRewardAvailable()) << "the reward at 400";
  const int32_t diamonds = shared->Diamonds();

  missions->SetDailyOnDayChange();
  // Place 3 is the only one both reached and unopened: 1, 2 and 3 diamonds were paid before the
  // balance was read, and the 5 need 500 points.
  EXPECT_EQ(shared->Diamonds(), diamonds + 4) << "only the reward at 400 is paid";
  EXPECT_NE(ShownReward(), nullptr) << "with its popup";
  EXPECT_EQ(missions->currentDailyCycle(), 0) << "after the last cycle comes the first";
  EXPECT_EQ(missions->currentDailyProgress(), 0);
  for (int32_t status : missions->dailyRewardsStatus) EXPECT_EQ(status, 0);
  EXPECT_EQ(missions->GetDailyState(Quest::BuyGoldPack), EnumDailyQuestState::NotReached);
  EXPECT_EQ(missions->dailyQuests.at(Quest::BuyGoldPack).currentProgress, 0);
  EXPECT_EQ(SavedText("DailyMissionsProgress"), "0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(SavedText("DailyMissionsIsClaimed"), "0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(SavedText("DailyRewardsStatus"), "0,0,0,0,0,0,0,0,0,0");
  CloseReward();
  EXPECT_FALSE(back->isLocked());

  missions->SetDailyOnDayChange();
  EXPECT_EQ(missions->currentDailyCycle(), 1);
}

// The first two classes come from the party slots and the third from a random draw, which must
// differ from both however few classes are unlocked.
TEST_F(MissionsManagerTest, TheDayPicksThreeDistinctPvpClassesFromTheParty) {
  shared->PlayerUI[0] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
  shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Mage));
  struct Case {
    const char* name;
    std::vector<EnumClass> unlocked;
  };
  const Case cases[] = {{"one unlocked", {EnumClass::Archer}},
                        {"the party only", {EnumClass::Archer, EnumClass::Mage}},
                        {"three", {EnumClass::Archer, EnumClass::Mage, EnumClass::Reaper}},
                        {"none", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The roster is put back before each row, so classes unlocked for the former row do not carry
    // over.
    Testing::SetRosterStates();
    for (EnumClass unlocked : c.unlocked) CharactersManager::GetCharacterInfo(unlocked).state = 2;
    // The third class is drawn at random, so one day proves little; thirty repeats give a clash
    // with the party a fair chance to show.
    for (int day = 0; day < 30; ++day) {
      missions->SetDailyOnDayChange();
      EXPECT_EQ(missions->firstCharacterClass(), EnumClass::Archer);
      EXPECT_EQ(missions->secondCharacterClass(), EnumClass::Mage);
      const EnumClass third = missions->thirdCharacterClass();
      EXPECT_NE(third, EnumClass::Archer);
      EXPECT_NE(third, EnumClass::Mage);
      EXPECT_NE(third, EnumClass::Count);
      // With three unlocked classes and two of them in the party, only the Reaper is left to draw,
      // so here the result can be named.
      if (c.unlocked.size() == 3) {
        EXPECT_EQ(third, EnumClass::Reaper);
      }
    }
  }
  // The one unlocked class is joined by two new distinct draws: the first
  // draw repeats the unlocked class and is drawn again.
  Testing::SetRosterStates({{EnumClass::Archer, 2}});
  auto random = std::make_shared<Engine::ScriptedRandom>();
  // Archer repeats the unlocked class and is dropped, Shinobi is taken, the second Shinobi is
  // dropped and Paladin is taken, which gives Archer, Shinobi and Paladin. Without the party's
  // classes Shinobi and Paladin remain, and the final 0 picks the first of them.
  random->PushInts({static_cast<int32_t>(EnumClass::Archer), static_cast<int32_t>(EnumClass::Shinobi),
                    static_cast<int32_t>(EnumClass::Shinobi), static_cast<int32_t>(EnumClass::Paladin), 0});
  Engine::ScopedRandomSource scoped(random);
  missions->SetDailyOnDayChange();
  // All five numbers must be used. One left over would mean that a repeated class was accepted
  // instead of being drawn again.
  EXPECT_EQ(random->PendingInts(), 0u);
  EXPECT_EQ(missions->thirdCharacterClass(), EnumClass::Shinobi) << "Archer and Mage are taken: Shinobi, Paladin";

  // An empty second slot stores -1 and the third is still unlike the first.
  shared->PlayerUI[1] = MenuHeroView();
  missions->SetDailyOnDayChange();
  EXPECT_EQ(missions->secondCharacterClassValue(), -1);
  EXPECT_NE(missions->thirdCharacterClass(), EnumClass::Archer);
}

// There are three separate sources: an achievement tier, a finished quest and a reached cycle
// reward. Each is raised alone and then claimed, so the answer must fall back to false before the
// next one is tried.
TEST_F(MissionsManagerTest, AnyRewardAvailableWhileSomethingIsClaimableOrOpenable) {
  EXPECT_FALSE(missions->AnyRewardAvailable());
  missions->SetProgressTo(Kind::PassLevelInStoryMode, 20);
  EXPECT_TRUE(missions->AnyRewardAvailable()) << "only an achievement tier";
  missions->ClaimReward(Kind::PassLevelInStoryMode);
  EXPECT_FALSE(missions->AnyRewardAvailable());

  missions->IncreaseProgressBy(Quest::BuyGoldPack, 1);
  EXPECT_TRUE(missions->AnyRewardAvailable()) << "a quest to claim";
  missions->ClaimReward(Quest::BuyGoldPack);
  // The threshold equals the day's progress exactly, which must already count as reached. It is
  // read after the quest's claim, since that claim adds to the progress.
  TodayHolds({Reward(DailyQuestRewardType::Currency, missions->currentDailyProgress(), 1,
                     EnumCurrencyType::Diamonds)});
  EXPECT_TRUE(missions->AnyRewardAvailable()) << "a reached reward to open";
  missions->ClaimReward(0, false);
  EXPECT_FALSE(missions->AnyRewardAvailable()) << "all claimed and opened";
  ASSERT_NE(ShownReward(), nullptr);
  CloseReward();
}

// A saved index can lie beyond the cycles, here 40 with seven of them. Each query then answers as
// for an empty day, and a claim leaves without locking anything.
TEST_F(MissionsManagerTest, ACycleIndexPastTheCyclesIsADayWithoutRewardsUntilTheDayChange) {
  missions->SetcurrentDailyCycle(40);
  // High progress makes sure that the missing cycle, and not a lack of points, is what keeps
  // rewards closed.
  missions->SetcurrentDailyProgress(1000);
  EXPECT_EQ(missions->GetDailyRewardsCount(), 0);
  EXPECT_EQ(missions->GetReward(0), nullptr);
  EXPECT_EQ(missions->GetCurrentDailyRewardState(0), EnumDailyRewardState::Closed);
  EXPECT_FALSE(missions->AnyRewardAvailable());
  missions->ClaimReward(0, false);
  missions->CheckDailyClaimedRewards();
  EXPECT_FALSE(back->isLocked());
  missions->SetDailyOnDayChange();
  // An index past the end starts over at the first cycle. Taking the remainder of the next index
  // would give 41 % 7 = 6 instead.
  EXPECT_EQ(missions->currentDailyCycle(), 0);
  EXPECT_EQ(missions->GetDailyRewardsCount(), 5);

  // A cycle of more than ten rewards gets as many status places.
  std::vector<DailyQuestReward> many(12, Reward(DailyQuestRewardType::Currency, 5000, 1));
  TodayHolds(many);
  // Loading again fits the status list to today's cycle: ten places are the least, and twelve
  // rewards raise it to twelve. Without them, places 10 and 11 would have no status to read.
  missions->LoadRewardsDaily();
  EXPECT_EQ(missions->dailyRewardsStatus.size(), 12u);
}

}  // namespace
}  // namespace Quenthal
