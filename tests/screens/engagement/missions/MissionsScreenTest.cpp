// The missions screen opened through the popup queue on a started core with
// the missions manager: the daily quests list, its claims and count-down,
// the reward strip, the achievements list, the tabs and the closing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollArea.h"
#include "balance/constants/UIConstants.h"
#include "app/popups/VARNBackButtonManager.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClanManager.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "screens/engagement/missions/UIMissionsAchievement.h"
#include "screens/engagement/missions/UIMissionsAchievementsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuest.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MainMenuController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Quest = EnumDailyQuest;
using Kind = EnumAchievement;
using Tabs = MissionsPopupController::MissionsTabs;
using Action = Engine::Delegate<void()>;

// Starts each test on a running core with the missions manager filled from the shipped missions
// data and the daily quests set back to zero. A test changes the manager's quests, thresholds or
// points first, then calls Open, which goes through the popup queue and returns the live screen.
// From there it drives the rows, chests and tabs directly and moves time on with the step helpers.
// The model and the screen are separate: a change made after opening reaches a row when that row
// is refreshed. Run-wide state, the saved tab and the reward event are shared between tests, so
// set-up and tear-down both deal with them.
class MissionsScreenTest : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterItemIconTemplate();
    RegisterRewardIconTemplates();
    RegisterCurrencyFlyInTemplates();
    // The saved tab outlives a screen, and a test that ends on the achievements would make the
    // next one open there. It is deleted here and again in TearDown.
    Engine::PlayerPrefs::DeleteKey(MissionsPopupController::TabPreference);
    core = std::make_unique<Testing::CloudSaveCore>(host);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    data = Engine::GameObject::Create("MissionsData")->AddComponent<MissionsData>();
    missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
    // A fatal failure here leaves SetUp at once and the test body is not run, but TearDown still
    // is, with the steps below undone.
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    // The definitions go in before Init, and the quests are zeroed after it, so the tests start
    // from the same state whatever progress Init brought in.
    data->SetData(Engine::JsonReader::Parse(Engine::Resources::LoadText("JSONs/json_missions").value_or("")).value);
    missions->Init();
    for (auto& [kind, quest] : missions->dailyQuests) {
      quest.currentProgress = 0;
      quest.isClaimed = 0;
    }
    // The claimed state is held twice, in the quest's isClaimed and in this list indexed by the
    // quest's number. Both must agree, so both are cleared.
    missions->dailyIsClaimed.assign(missions->dailyQuests.size(), 0);
    // At 0 the count-down leaves its label as it is, so no time is written until a test sets one.
    OPLUX::MultiplayerState::remainingDayTime = 0;
    // The delegate is kept in a field because TearDown must hand the same one to Remove.
    received = Action([this] { ++rewardsReceived; });
    MissionsPopupController::RewardReceived.Add(received);
  }
  void TearDown() override {
    // RewardReceived is static and outlives the fixture, while the delegate captures this. Left
    // registered, it would count into a destroyed test.
    MissionsPopupController::RewardReceived.Remove(received);
    bar.reset();
    UnregisterCurrencyFlyInTemplates();
    Engine::PlayerPrefs::DeleteKey(MissionsPopupController::TabPreference);
    // The core goes before the run-wide state is reset and the base fixture is torn down, the
    // reverse of the order in SetUp.
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }

  // The top bar whose counters the claims fly to.
  void WithTopBar() {
    bar.emplace();
    flyIns = BuildCurrencyAnimationManager(*bar->bar->GetTransform());
    // Coins, diamonds and rubies get stand-alone objects to fly to. The mission points get none
    // here, because a daily claim itself points them at the strip's icon.
    for (auto* to : {&flyIns->transformCoinTo, &flyIns->transformDiamondTo, &flyIns->transformRubyTo})
      *to = Engine::GameObject::Create("Counter", bar->bar->GetTransform())->GetTransform();
    bar->hud->currencyAnimationManager = flyIns;
    Step();
  }

  // Puts the progress exactly on the target. It does not touch the claimed flags, so a quest that
  // was claimed stays claimed until both flags are cleared. A row already on screen also needs
  // RefreshData.
  void Ready(Quest quest) {
    auto& q = missions->dailyQuests.at(quest);
    q.currentProgress = q.pointsToReach;
  }
  // A negative progress means "exactly the target", which leaves 0 usable as a real value. A
  // progress above the target is kept as given, for example 7 of 5.
  void Claimed(Quest quest, int32_t progress = -1) {
    auto& q = missions->dailyQuests.at(quest);
    q.currentProgress = progress < 0 ? q.pointsToReach : progress;
    q.isClaimed = 1;
    missions->dailyIsClaimed[static_cast<size_t>(quest)] = 1;
  }

  // Waits for the queue to settle and then 0.6 s more, so callers get a screen that has finished
  // arriving. Screens already being destroyed are skipped, which matters to tests that close and
  // open again. The result is null if no live screen is found, so callers assert on it first.
  MissionsPopupController* Open() {
    popups->ShowMissionsPopup();
    Settle();
    StepSeconds(0.6);
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* screen = child->GetGameObject()->GetComponent<MissionsPopupController>();
          screen && !child->GetGameObject()->IsBeingDestroyed())
        return screen;
    return nullptr;
  }
  // A screen marked for destruction already counts as gone. Tests that go on to reopen also wait
  // for Settled, so that the queue is free too.
  bool ScreenGone() const {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (child->GetGameObject()->GetComponent<MissionsPopupController>() && !child->GetGameObject()->IsBeingDestroyed())
        return false;
    return true;
  }
  // Looks a row up by its quest, since its place in the list depends on the sorting. Gives null
  // when no row carries the quest.
  static UIMissionsDailyQuest* Row(MissionsPopupController& screen, Quest quest) {
    for (const auto& row : screen.dailyQuestsController->dailyQuests)
      if (row && row->currentDailyQuest == quest) return row.Get();
    return nullptr;
  }
  static UIMissionsAchievement* Row(MissionsPopupController& screen, Kind kind) {
    for (const auto& row : screen.achievementsController->achievements)
      if (row && row->currentAchievement == kind) return row.Get();
    return nullptr;
  }
  // A null component counts as not shown, so a false result does not tell a hidden part from an
  // absent one.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  // A null label or a missing parameter gives a marker text instead of a crash, so a failed
  // comparison prints something readable.
  static std::string Parameter(Orvandel::Localization::TextMeshOutline* label, size_t k) {
    return label && label->Parameters().size() > k ? label->Parameters()[k] : "<none>";
  }

  // Tests put remote switches into its map by key before opening the screen, as the clan donation
  // test does.
  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Testing::CloudSaveCore> core;
  // Empty unless a test calls WithTopBar. It is reset in TearDown before the core.
  std::optional<Testing::TopBar> bar;
  // Not owned, and null in tests that do not call WithTopBar.
  CurrencyAnimationManager* flyIns = nullptr;
  SharedManager* shared = nullptr;
  MissionsManager* missions = nullptr;
  MissionsData* data = nullptr;
  // Counts how often RewardReceived was raised. A single claim raises it once, and claiming all at
  // once does not raise it.
  int rewardsReceived = 0;
  Action received;
};

// ---- The daily quests list ----------------------------------------------------------------------

TEST_F(MissionsScreenTest, DailyListOrdersReadyOpenClaimedAndDrawsBarsOnce) {
  // Makes three groups out of the ten quests: two ready, four still open and four claimed. The
  // expected order below is these groups one after another.
  Ready(Quest::BuyGoldPack);
  Ready(Quest::FightWithClanBoss);
  // 1 of 100 would fill 0.01 of the bar, but the row is expected to show 0.034, so a small start
  // stays visible.
  missions->dailyQuests.at(Quest::OpenChest).pointsToReach = 100;
  missions->dailyQuests.at(Quest::OpenChest).currentProgress = 1;
  missions->dailyQuests.at(Quest::PlaySpecialEvent).pointsToReach = 5;
  // 7 of 5 is past the target: the bar stops at 1.0 while the text still reads "7/5".
  Claimed(Quest::PlaySpecialEvent, 7);
  Claimed(Quest::FightFirstCharacterInPvp);
  Claimed(Quest::FightSecondCharacterInPvp);
  Claimed(Quest::FightThirdCharacterInPvp);
  // The class set here must turn up by name as the second parameter of the first character's quest
  // text.
  missions->SetfirstCharacterClass(static_cast<int32_t>(EnumClass::Mage));
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsDailyQuestsController& list = *screen->dailyQuestsController;

  const Quest order[] = {Quest::BuyGoldPack,      Quest::FightWithClanBoss,        Quest::WinInStoryMode,
                         Quest::OpenChest,        Quest::UpgradeItem,              Quest::UpgradeClan,
                         Quest::PlaySpecialEvent, Quest::FightFirstCharacterInPvp, Quest::FightSecondCharacterInPvp,
                         Quest::FightThirdCharacterInPvp};
  ASSERT_EQ(list.dailyQuests.size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(list.dailyQuests[k]->currentDailyQuest, order[k]);
    // Rows are 85 apart from -163, so the last one, k = 9, sits at -163 - 765 = -928.
    EXPECT_FLOAT_EQ(list.dailyQuests[k]->GetTransform()->LocalPosition().y, -163.0f - 85.0f * static_cast<float>(k));
    // The name carries the quest's number and not its place in the list.
    EXPECT_EQ(list.dailyQuests[k]->GetGameObject()->Name(),
              "Container - Daily Quest - " + std::to_string(static_cast<int>(order[k])));
  }
  // Ten rows get the length of eleven, 935, which leaves room beyond the last row.
  EXPECT_FLOAT_EQ(list.scrollArea->ContentLength(), 85.0f * 11);

  UIMissionsDailyQuest* none = Row(*screen, Quest::WinInStoryMode);
  EXPECT_FALSE(Shown(none->progressBar.Get())) << "progress 0 shows no bar";
  EXPECT_FLOAT_EQ(Row(*screen, Quest::OpenChest)->progressBar->Value(), 0.034f);
  UIMissionsDailyQuest* over = Row(*screen, Quest::PlaySpecialEvent);
  EXPECT_TRUE(Shown(over->progressBar.Get()));
  EXPECT_FLOAT_EQ(over->progressBar->Value(), 1.0f);
  EXPECT_EQ(over->labelProgress->labelController.nonLocalizedText, "7/5");
  // The target is orange on a claimed row and green on an open one, as the check on the untouched
  // quest below shows.
  EXPECT_EQ(Parameter(over->labelDailyQuestDesc.Get(), 0), "<color=#FE850AFF>5</color>");
  EXPECT_EQ(Parameter(Row(*screen, Quest::FightFirstCharacterInPvp)->labelDailyQuestDesc.Get(), 1),
            CharactersManager::GetCharacterClassName(EnumClass::Mage));
  // The test sets no target for this quest, so the 10 comes from the loaded missions data.
  EXPECT_EQ(Parameter(none->labelDailyQuestDesc.Get(), 0), "<color=#6FF133FF>10</color>");

  // Showing the tab again makes no second set of rows.
  screen->ChangeTabAchievements();
  // Half a second lets the tab change finish. A tap during the change would be dropped and the
  // second switch would not happen.
  StepSeconds(0.5);
  screen->ChangeTabDailyQuests();
  StepSeconds(0.5);
  // Asks for the rows once more directly. The parent's children are counted as well as the list,
  // because a second set could hang in the scene without being in the list.
  list.TryToPopuplateScroll();
  EXPECT_EQ(list.containerDailyQuestsParent->Children().size(), 10u);
  EXPECT_EQ(list.dailyQuests.size(), 10u);
}

// The timeline of one claim: nothing moves for 1 s, then the points set off and the icon fades for
// 0.4 s, and the quest turns claimed when the last point lands. The checks fall at 0.9 s, 1.1 s
// and 1.45 s, one on either side of the pause and one just after the fade.
TEST_F(MissionsScreenTest, ADailyClaimFromItsButtonPausesFadesRaisesAndClaimsWhenThePointsLand) {
  WithTopBar();
  Ready(Quest::WinInStoryMode);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsDailyQuest* row = Row(*screen, Quest::WinInStoryMode);
  ASSERT_TRUE(row);
  row->ClaimReward();
  EXPECT_EQ(flyIns->transformMissionPointsTo.Get(),
            screen->dailyQuestsController->rewardsController->spriteIconMissionPoints->GetTransform())
      << "the points fly to the strip's counter";
  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(row->spriteIconMissionPoints->Alpha(), 1.0f) << "the 1 s pause";
  EXPECT_TRUE(flyIns->State(CurrencyAnimationManager::Kind::MissionPoints).objectsQueue.empty())
      << "the points set off after 1 s";
  EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode), EnumDailyQuestState::ReadyToClaim)
      << "the claim waits for the points";
  // A reference to the live queue, so the check after the wait sees it as it is then.
  const auto& points = flyIns->State(CurrencyAnimationManager::Kind::MissionPoints).objectsQueue;
  StepSeconds(0.2);
  EXPECT_FALSE(points.empty()) << "the points fly";
  EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode), EnumDailyQuestState::ReadyToClaim);
  StepSeconds(0.35);
  EXPECT_NEAR(row->spriteIconMissionPoints->Alpha(), 0.0f, 0.01f) << "0.4 s fade after the pause";
  EXPECT_EQ(rewardsReceived, 0);
  // The flight's length is not fixed here, so the test waits for the claimed state instead of
  // stepping a set time.
  ASSERT_TRUE(host.RunUntil([&] { return missions->GetDailyState(Quest::WinInStoryMode) == EnumDailyQuestState::Claimed; }, 600));
  EXPECT_TRUE(points.empty()) << "claimed as the last point lands";
  EXPECT_EQ(rewardsReceived, 1);
  EXPECT_EQ(row->currentDailyQuestState, EnumDailyQuestState::Claimed);
  // The claim must give the back key free again, or the screen could not be closed.
  EXPECT_FALSE(back->isLocked());
}

TEST_F(MissionsScreenTest, ClaimAllClaimsOneAfterAnotherWithShortFadesAndNoRewardReceived) {
  WithTopBar();
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  int done = 0;
  screen->dailyQuestsController->ClaimAll(Action([&] { ++done; }));
  EXPECT_EQ(done, 1) << "nothing ready calls back at once";

  Ready(Quest::WinInStoryMode);
  Ready(Quest::OpenChest);
  // These quests became ready after the screen was opened. The rows still hold the state they read
  // then, so they are refreshed before everything is claimed.
  Row(*screen, Quest::WinInStoryMode)->RefreshData();
  Row(*screen, Quest::OpenChest)->RefreshData();
  UIMissionsDailyQuest* first = Row(*screen, Quest::WinInStoryMode);
  UIMissionsDailyQuest* second = Row(*screen, Quest::OpenChest);
  screen->dailyQuestsController->ClaimAll(Action([&] { ++done; }));
  StepSeconds(0.25);
  EXPECT_NEAR(first->spriteIconMissionPoints->Alpha(), 0.0f, 0.01f) << "no pause, 0.2 s fades";
  EXPECT_FLOAT_EQ(second->spriteIconMissionPoints->Alpha(), 1.0f) << "the second waits for the first";
  // The empty call above already made it 1, so 2 means one callback for the whole run. If it came
  // after the first quest, the check on the second quest's state would fail.
  ASSERT_TRUE(host.RunUntil([&] { return done == 2; }, 900));
  EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode), EnumDailyQuestState::Claimed);
  EXPECT_EQ(missions->GetDailyState(Quest::OpenChest), EnumDailyQuestState::Claimed);
  EXPECT_EQ(rewardsReceived, 0);
}

TEST_F(MissionsScreenTest, TheCountDownShowsHoursMinutesOrSecondsAndRewritesOnlyOnChange) {
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsDailyQuestsController& list = *screen->dailyQuestsController;
  auto* label = list.labelTimeDailyQuestsRefresh.Get();
  // The frame's own step, run straight after each setting: the day's clock ticks on between frames.
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{3600, "1h 00m"}, {3599, "59m 59s"}, {59, "59s"}, {90000, "25h 00m"}, {0, "25h 00m"}};
  // The cases run in this order on purpose. 3599 s is 59 x 60 + 59, so minutes and seconds show
  // below one hour, and 90000 s is 25 whole hours, which are not turned into days. The final 0
  // writes nothing, so the text of the case before it stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    OPLUX::MultiplayerState::remainingDayTime = c.seconds;
    list.UpdateTimeDailyQuestsRefresh();
    EXPECT_EQ(Parameter(label, 0), std::string("<color=#FBFFDFFF>") + c.text + "</color>");
  }
  // Another second with the same text leaves the label alone; a new text is written.
  label->SetParameter(0, "mark");
  // 90030 s is 25 h and 30 s, which gives the same "25h 00m" as the last text written. The mark
  // survives, so the comparison is with the remembered text and not with what the label holds.
  OPLUX::MultiplayerState::remainingDayTime = 90030;
  list.UpdateTimeDailyQuestsRefresh();
  EXPECT_EQ(Parameter(label, 0), "mark");
  // 89999 s is 24 h 59 m 59 s. The seconds are cut off and not rounded up.
  OPLUX::MultiplayerState::remainingDayTime = 89999;
  list.UpdateTimeDailyQuestsRefresh();
  EXPECT_EQ(Parameter(label, 0), "<color=#FBFFDFFF>24h 59m</color>");
}

// ---- The reward strip -------------------------------------------------------------------------

class MissionsStripTest : public MissionsScreenTest {
 protected:
  // Replaces the reward cycles with a single one and makes it today's, with a chest of 5 diamonds
  // per threshold. Thresholds are running totals in rising order, not the cost of each chest. Call
  // it before Open, so that the strip is built from it.
  void Today(std::vector<int32_t> thresholds, int32_t points) {
    std::map<int32_t, DailyQuestReward> cycle;
    for (size_t k = 0; k < thresholds.size(); ++k) {
      DailyQuestReward reward;
      reward.rewardType = DailyQuestRewardType::Currency;
      reward.currencyType = EnumCurrencyType::Diamonds;
      reward.missionPointsToUnlock = thresholds[k];
      reward.quantity = 5;
      cycle[static_cast<int32_t>(k)] = reward;
    }
    data->dailyQuestsRewardCycles.assign(1, cycle);
    missions->SetcurrentDailyCycle(0);
    missions->SetcurrentDailyProgress(points);
  }
  // Places count from 0. A place without a reward still has its chest object, just hidden, so all
  // five can be asked for even in a short cycle.
  static UIMissionsDailyQuestsReward* Chest(MissionsPopupController& screen, size_t place) {
    return screen.dailyQuestsController->rewardsController->rewards[place].Get();
  }
};

TEST_F(MissionsStripTest, BarsFillFromThePreviousThresholdAndAClaimCountsUpAndReadiesTheReachedChest) {
  Today({10, 25, 45, 70, 100}, 30);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  // With 30 points the first two chests are passed. The third runs from 25 to 45, so it fills (30
  // - 25) / 20 = 0.25. The last two would come out at or below zero and show 0.
  const float fills[] = {1, 1, 0.25f, 0, 0};
  for (size_t place = 0; place < 5; ++place)
    EXPECT_FLOAT_EQ(Chest(*screen, place)->progressBar->Value(), fills[place]) << place;
  EXPECT_EQ(Chest(*screen, 2)->currentDailyRewardState, EnumDailyRewardState::Closed);

  UIMissionsDailyQuestsRewardsController& strip = *screen->dailyQuestsController->rewardsController;
  // The manager gets the new total first. IncreaseProgress then moves the strip from the 30 it
  // shows to the 45 it reads.
  missions->SetcurrentDailyProgress(45);
  strip.IncreaseProgress();
  // 0.5 s lies between the two animations: the bar is done after 0.4 s, while the counter runs
  // until 1 s. The later 0.6 s brings the total to 1.1 s, past both.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Chest(*screen, 2)->progressBar->Value(), 1.0f) << "filled in 0.4 s";
  EXPECT_TRUE(Chest(*screen, 2)->psRewardReadySideSparks->IsPlaying());
  EXPECT_EQ(Chest(*screen, 2)->currentDailyRewardState, EnumDailyRewardState::ReadyToOpen);
  const std::string counting = strip.labelMissionPointsCurrent->labelController.nonLocalizedText;
  EXPECT_NE(counting, "30");
  EXPECT_NE(counting, "45") << "the counter takes 1 s";
  StepSeconds(0.6);
  EXPECT_EQ(strip.labelMissionPointsCurrent->labelController.nonLocalizedText, "45");
}

TEST_F(MissionsStripTest, OpeningAReadyChestStopsItsLoopsAndASecondTapDoesNothing) {
  // 12 points reach the 10 but not the 25, so the first chest alone is ready.
  Today({10, 25, 45, 70, 100}, 12);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsDailyQuestsReward* chest = Chest(*screen, 0);
  ASSERT_EQ(chest->currentDailyRewardState, EnumDailyRewardState::ReadyToOpen);
  const char* loops[] = {UIMissionsDailyQuestsReward::ChestLoopedScaleId, UIMissionsDailyQuestsReward::TweenAlphaOpenGlowId,
                         UIMissionsDailyQuestsReward::BumpMissionPointsIconId};
  // Checks first that the loops run. Otherwise their absence after the claim would prove nothing.
  for (const char* id : loops) EXPECT_TRUE(Engine::Tweens::IsTweening(chest->IdOf(id))) << id;
  // The quests are all at zero here, so the badge can come from the chest alone.
  EXPECT_TRUE(screen->dailyQuestsController->showNotificationsBadge) << "a ready chest keeps the daily badge on";

  // No time is stepped after this call: the loops, the state and the two chest pictures must
  // change within it.
  chest->ClaimReward();
  for (const char* id : loops) EXPECT_FALSE(Engine::Tweens::IsTweening(chest->IdOf(id))) << id;
  EXPECT_EQ(chest->currentDailyRewardState, EnumDailyRewardState::Opened);
  EXPECT_TRUE(chest->containerChestOpen->ActiveSelf());
  EXPECT_FALSE(chest->containerChestClosed->ActiveSelf());
  EXPECT_EQ(chest->spriteProgressBar->GetColor(), UIConstants::colorBrightOrange);
  // A copy, taken after the first claim, to compare with once the second tap has been made.
  const std::vector<int32_t> status = missions->dailyRewardsStatus;
  chest->ClaimReward();
  EXPECT_EQ(missions->dailyRewardsStatus, status);
  EXPECT_EQ(chest->currentDailyRewardState, EnumDailyRewardState::Opened);
}

// The chest's reward shows in the reward popup, which the player closes with
// its own button, and the screen takes taps again.
TEST_F(MissionsStripTest, AnOpenedChestsRewardPopupClosesByItsClaimButton) {
  Today({10, 25, 45, 70, 100}, 12);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  Chest(*screen, 0)->ClaimReward();
  // Waits for two things, because the popup object can exist while the queue is still bringing it
  // in.
  ASSERT_TRUE(host.RunUntil([&] { return popups->RewardClaimPopup.Get() && !popups->IsWhileShowing(); }, 300));
  StepSeconds(1.5);
  EXPECT_FALSE(back->isLocked()) << "the popup's entrance gives the key to its claim button";
  // The lock on the back key and the switch for touch input are separate, so both are checked,
  // here and after the popup closes.
  EXPECT_TRUE(Engine::UIManager::Install(host.GetRuntime()).InputEnabled());
  auto* claim = popups->RewardClaimPopup.Get()->GetComponent<RewardClaimPopupController>();
  ASSERT_NE(claim, nullptr);
  claim->buttonClaim->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return !popups->RewardClaimPopup.Get() && Settled(); }, 300));
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(Engine::UIManager::Install(host.GetRuntime()).InputEnabled());
  // Closing the reward popup must leave the missions screen beneath it open.
  EXPECT_FALSE(ScreenGone());
}

TEST_F(MissionsStripTest, EqualThresholdsFillOnReachingAndAShortCycleHidesItsEmptyPlaces) {
  // Fill is (points - previous) / (threshold - previous): 30 between 25 and 45 gives 5 / 20 =
  // 0.25, and 10 gives -15 / 20 = -0.75, which is not cut off at zero here. With equal thresholds
  // the divisor would be 0, so the result is 1 once the points reach the threshold and 0 before
  // that.
  const struct {
    int32_t points, previous, threshold;
    float fill;
  } fills[] = {{24, 25, 25, 0}, {25, 25, 25, 1}, {30, 25, 45, 0.25f}, {10, 25, 45, -0.75f}};
  for (const auto& c : fills)
    EXPECT_FLOAT_EQ(UIMissionsDailyQuestsReward::Fill(c.points, c.previous, c.threshold), c.fill) << c.points;

  // The second and third chests share the threshold 25, which puts the equal case on a real bar.
  // Places 3 and 4 have no reward.
  Today({10, 25, 25}, 25);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FLOAT_EQ(Chest(*screen, 2)->progressBar->Value(), 1.0f);
  EXPECT_TRUE(Chest(*screen, 2)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Chest(*screen, 3)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Chest(*screen, 4)->GetGameObject()->ActiveSelf());
}

TEST_F(MissionsStripTest, TheDailyBadgeStaysOnAfterTheLastClaimWhileAChestIsReady) {
  // The chest ready before the last claim, and made ready by it once its bar has filled.
  const struct {
    const char* name;
    int32_t pointsBefore;
  } cases[] = {{"ready before", 10}, {"readied by the claim", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Today sets the points afresh for each case. With the quest's 5 points, 10 becomes 15 and the
    // chest was ready all along, while 5 becomes exactly 10 and the claim itself readies it.
    Today({10, 25, 45, 70, 100}, c.pointsBefore);
    for (auto& [kind, quest] : missions->dailyQuests) Claimed(kind);
    // One quest is taken back from claimed to ready. That needs the progress and both claimed
    // flags. The index 0 must be the number of this same quest.
    Ready(Quest::WinInStoryMode);
    missions->dailyQuests.at(Quest::WinInStoryMode).isClaimed = 0;
    missions->dailyIsClaimed[0] = 0;
    missions->dailyQuests.at(Quest::WinInStoryMode).pointsReward = 5;
    MissionsPopupController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Goes straight to the end of a claim, without the flight of the points, so no top bar is
    // needed.
    Row(*screen, Quest::WinInStoryMode)->ClaimFinished({});
    // Gives the bar its 0.4 s to fill, since the chest turns ready only after that in the second
    // case.
    StepSeconds(0.5);
    EXPECT_FALSE(screen->dailyQuestsController->IsSomethingToClaim());
    EXPECT_EQ(Chest(*screen, 0)->currentDailyRewardState, EnumDailyRewardState::ReadyToOpen);
    EXPECT_TRUE(screen->dailyQuestsController->showNotificationsBadge);
    EXPECT_TRUE(screen->dailyQuestsController->containerNotificationBadgeDailyQuests->ActiveSelf());
    // Closes the screen so that the next case opens a new one built from its own points.
    PressBack();
    ASSERT_TRUE(host.RunUntil([&] { return ScreenGone() && Settled(); }, 300));
  }
}

// ---- The achievements list ----------------------------------------------------------------------

class MissionsAchievementsTest : public MissionsScreenTest {
 protected:
  // Gives every achievement the same three tiers and no progress, so expected stars, targets and
  // percentages do not depend on the shipped numbers.
  void SetUp() override {
    MissionsScreenTest::SetUp();
    for (auto& [kind, achievement] : missions->achievements) {
      achievement.pointTiers = {10, 50, 100};
      achievement.diamondTiers = {5, 10, 20};
      achievement.currentProgress = 0;
      achievement.tierRewardClaimed = 0;
    }
  }
  // The last argument is how many tiers are claimed, not the index of one. With three tiers, 3
  // means finished, and 1 means the second tier is next.
  void Set(Kind kind, int32_t progress, int32_t claimed) {
    missions->achievements.at(kind).currentProgress = progress;
    missions->achievements.at(kind).tierRewardClaimed = claimed;
  }
  static std::vector<std::string> Stars(const UIMissionsAchievement& row) {
    std::vector<std::string> names;
    for (const auto& star : row.spritesStarsUsed) names.push_back(star->SpriteName());
    return names;
  }
};

TEST_F(MissionsAchievementsTest, RowsShowTheirTierStarsStateAndTargetColour) {
  // 60 points reach the tiers at 10 and 50 with neither claimed, so two stars light up and the row
  // is ready. Stars follow the points reached, not the claims.
  Set(Kind::UseSkill, 60, 0);
  Set(Kind::WinInPvp, 100, 3);
  Set(Kind::OpenChestAcvievement, 100, 3);
  Set(Kind::CollectGold, 100, 3);
  Set(Kind::ReachTotalTrophies, 100, 1);
  // One row of four tiers and one of two keep the 69 tiers of the shipped set.
  missions->achievements.at(Kind::GetStarsUpToLevel).pointTiers = {10, 50, 100, 200};
  missions->achievements.at(Kind::GetStarsUpToLevel).diamondTiers = {5, 10, 20, 40};
  missions->achievements.at(Kind::AddExpInClan).pointTiers = {10, 50};
  missions->achievements.at(Kind::AddExpInClan).diamondTiers = {5, 10};
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsAchievementsController& list = *screen->achievementsController;
  ASSERT_EQ(list.achievements.size(), 23u);
  EXPECT_EQ(list.achievements[0]->currentAchievement, Kind::UseSkill) << "ready rows first";
  EXPECT_FLOAT_EQ(list.achievements[0]->GetTransform()->LocalPosition().y, -175.0f);
  // Rows are 100 apart, so the third sits at -175 - 200 = -375, and 23 rows make a length of 2300.
  EXPECT_FLOAT_EQ(list.achievements[2]->GetTransform()->LocalPosition().y, -375.0f);
  EXPECT_FLOAT_EQ(list.scrollArea->ContentLength(), 2300.0f);

  const std::string off = "iconStarOff", on = "iconStarOn";
  UIMissionsAchievement* fresh = Row(*screen, Kind::PassLevelInStoryMode);
  EXPECT_EQ(Stars(*fresh), (std::vector<std::string>{off, off, off}));
  EXPECT_FALSE(Shown(fresh->progressBar.Get()));
  EXPECT_FALSE(fresh->isReadyToClaim);
  EXPECT_EQ(Parameter(fresh->labelAchievementDesc.Get(), 0), "<color=#6FF133FF>10</color>");
  // Stars are 20 apart and centred on the row's middle. Three start at -20, and four start at -30
  // with none at 0.
  const float xs[] = {-20, 0, 20};
  for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(fresh->spritesStarsUsed[k]->GetTransform()->LocalPosition().x, xs[k]);

  UIMissionsAchievement* two = Row(*screen, Kind::UseSkill);
  EXPECT_EQ(Stars(*two), (std::vector<std::string>{on, on, off}));
  EXPECT_TRUE(two->isReadyToClaim);

  UIMissionsAchievement* done = Row(*screen, Kind::WinInPvp);
  EXPECT_EQ(Stars(*done), (std::vector<std::string>{on, on, on}));
  EXPECT_TRUE(Shown(done->labelTextCompleted.Get()));
  EXPECT_FALSE(Shown(done->spriteIconDiamond.Get()));
  EXPECT_EQ(done->spriteProgressBar->GetColor(), UIConstants::colorBrightOrange);
  // With every tier claimed there is no next target, so the text stays on the last one, 100.
  EXPECT_EQ(Parameter(done->labelAchievementDesc.Get(), 0), "<color=#FE850AFF>100</color>");

  // 3 x 3 + 1 claimed of 69 tiers.
  EXPECT_EQ(Parameter(list.labelAchievementsProgress.Get(), 0), "<color=#FBFFDFFF>14.5%</color>");
  // ProgressText takes a fraction: 10 / 69 = 0.1449 becomes 14.5%.
  EXPECT_EQ(UIMissionsAchievementsController::ProgressText(10.0f / 69.0f), "14.5%");
  UIMissionsAchievement* four = Row(*screen, Kind::GetStarsUpToLevel);
  ASSERT_EQ(four->spritesStarsUsed.size(), 4u);
  const float fourXs[] = {-30, -10, 10, 30};
  for (size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(four->spritesStarsUsed[k]->GetTransform()->LocalPosition().x, fourXs[k]);
}

TEST_F(MissionsAchievementsTest, OneClaimCountsUpToTheNextTierAndLeavesTheRowReadyAgain) {
  WithTopBar();
  // Two tiers are reached and none claimed. Claiming the first moves the target from 10 to 50,
  // which 60 also covers, so the row ends at "60/50" with a full bar and ready again.
  Set(Kind::UseSkill, 60, 0);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIMissionsAchievement* row = Row(*screen, Kind::UseSkill);
  row->ClaimReward();
  StepSeconds(0.45);
  EXPECT_EQ(row->labelDiamondsRewardQuantity->labelController.nonLocalizedText, "10") << "counted up to the second tier's";
  ASSERT_TRUE(host.RunUntil([&] { return missions->achievements.at(Kind::UseSkill).tierRewardClaimed == 1; }, 600));
  EXPECT_EQ(row->labelProgress->labelController.nonLocalizedText, "60/50");
  EXPECT_FLOAT_EQ(row->progressBar->Value(), 1.0f);
  EXPECT_TRUE(row->isReadyToClaim);
  EXPECT_EQ(rewardsReceived, 1);
  EXPECT_FALSE(back->isLocked());
}

// ---- The screen -------------------------------------------------------------------------------

TEST_F(MissionsScreenTest, OpensOnTheSavedTabAndIgnoresATabTapDuringTheChange) {
  Ready(Quest::WinInStoryMode);
  MissionsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  // SetUp deleted the saved tab, so this is the screen's own default.
  EXPECT_EQ(screen->currentActiveTab, Tabs::DailyQuests);
  EXPECT_TRUE(screen->containerClaimAllButtonActive->ActiveSelf()) << "a daily quest is ready";

  screen->ChangeTabAchievements();
  StepSeconds(0.1);
  // No tab is active while the change runs. This is the state in which further taps are dropped.
  EXPECT_EQ(screen->currentActiveTab, Tabs::NotSet);
  // Both taps land 0.1 s into the change. Had the first one counted, the screen would not end up
  // settled on the achievements.
  screen->ChangeTabDailyQuests();
  screen->ChangeTabAchievements();
  StepSeconds(0.4);
  EXPECT_EQ(screen->currentActiveTab, Tabs::Achievements);
  EXPECT_TRUE(screen->containerScrollAchievements->ActiveSelf());
  EXPECT_FALSE(screen->containerScrollDailyQuests->ActiveSelf());
  // The button follows the tab being shown: the daily quest is still ready, yet the button is off
  // here.
  EXPECT_FALSE(screen->containerClaimAllButtonActive->ActiveSelf()) << "no achievement is ready";
  // The default of -1 tells a key that was never written from a saved tab.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(MissionsPopupController::TabPreference, -1), 1);

  PressBack();
  ASSERT_TRUE(host.RunUntil([&] { return ScreenGone() && Settled(); }, 300));
  screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->currentActiveTab, Tabs::Achievements);
}

TEST_F(MissionsScreenTest, TheClanDonationCorrectionAsksOnlyWithAClanAndWithoutTheSwitch) {
  // The correction runs as the screen opens. A member with no donations left has given them all,
  // so the clan quest gets its 1 point. Donations still available, the switch set to "true" or no
  // clan leave it at 0.
  const struct {
    const char* name;
    bool clan;
    int32_t donations;
    const char* fixSwitch;
    int32_t progress;
  } cases[] = {{"all donations given", true, 0, "", 1},
               {"none given", true, 1000, "", 0},
               {"switch on", true, 0, "true", 0},
               {"no clan", false, 0, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves 1 behind, so the progress is cleared before each opening.
    missions->dailyQuests.at(Quest::UpgradeClan).currentProgress = 0;
    plugins.remote[MissionsPopupController::QuestFixSwitch] = c.fixSwitch;
    // myMember is static and null stands for having no clan. The last case sets it to null, so no
    // member is left behind for later tests.
    ClanManager::myMember = c.clan ? std::make_shared<OPLUX::ClanMember>() : nullptr;
    if (c.clan) ClanManager::myMember->DonationsAvailable = c.donations;
    MissionsPopupController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(missions->dailyQuests.at(Quest::UpgradeClan).currentProgress, c.progress);
    PressBack();
    ASSERT_TRUE(host.RunUntil([&] { return ScreenGone() && Settled(); }, 300));
  }
}

TEST_F(MissionsScreenTest, AdvanceClosesTheScreenOnTheHubAndACloseWhileLockedIsIgnored) {
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<MainMenuController>();
  hub->containerMissionsIndicator = Engine::GameObject::Create("MissionsIndicator");
  Step();
  for (const Quest quest : {Quest::OpenChest, Quest::UpgradeClan, Quest::FightWithClanBoss}) {
    SCOPED_TRACE(static_cast<int>(quest));
    // Keeps one reward waiting in each round, so the hub's indicator has a reason to be on after
    // the screen closes.
    Ready(Quest::WinInStoryMode);
    MissionsPopupController* screen = Open();
    ASSERT_NE(screen, nullptr);
    {
      // The token holds the lock until the end of this block. Advance below comes after its
      // release, so its close is not ignored.
      Engine::LockToken held = VARNBackButtonManager::Hold("test");
      screen->InitiateHidePopup();
      StepSeconds(0.5);
      EXPECT_FALSE(ScreenGone()) << "ignored while the back key is locked";
    }
    Row(*screen, quest)->Advance();
    ASSERT_TRUE(host.RunUntil([&] { return ScreenGone() && Settled(); }, 300));
    // Comparing with the manager would also pass if both were false, so the next line asks for
    // true as well.
    EXPECT_EQ(hub->containerMissionsIndicator->ActiveSelf(), missions->AnyRewardAvailable());
    EXPECT_TRUE(hub->containerMissionsIndicator->ActiveSelf());
    EXPECT_FALSE(back->isLocked());
  }
}

}  // namespace
}  // namespace Quenthal
