// The scripted player: the wallet's ledger it keeps from the analytics
// lines, and the game's own program played by it on a fresh save, headless,
// through the tutorial into the story.

#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/json/JsonReader.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"
#include "tests/support/GameProgram.h"
#include "tests/support/HubBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryVictoryResult.h"

namespace {

using Quenthal::Testing::Currency;
using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;
using Quenthal::Testing::WalletLedger;

TEST(ScriptedPlayerLedger, GainsPaymentsAndSilentSpendsAddUpPerCurrencyAndOtherLinesCountNothing) {
  const struct {
    const char* line;
    bool counted;
  } lines[] = {
      {"Tracking event 'reward' {\"type\":\"Gold\",\"name\":\"Gold\",\"amount\":50,\"source\":\"Match_Win\"}", true},
      {"Tracking event 'reward' {\"type\":\"gems\",\"name\":\"gems\",\"amount\":100,\"source\":\"Congratulations\"}", true},
      {"Tracking event 'virtual_payment' {\"purchased_item\":\"Boost 1\",\"price\":25,\"currency\":\"gems\"}", true},
      {"Tracking event 'virtual_payment' {\"purchased_item\":\"Lvl1\",\"price\":2,\"currency\":\"Gold\"}", true},
      {"Tracking event 'reward' {\"type\":\"SkipTokens\",\"amount\":3}", true},
      {"Chest tokens: pool refilled for 10 diamonds", true},
      // Items, the gems' own payment line (its virtual payment follows) and
      // rewards of nothing move no wallet.
      {"Tracking event 'reward' {\"type\":\"Item\",\"name\":\"ArmorCommon\",\"amount\":2}", false},
      {"Tracking event 'gems_payment' {\"purchased_item\":\"Boost 1\",\"price\":25}", false},
      {"Tracking event 'reward' {\"type\":\"Gold\",\"amount\":0}", false},
      {"Tracking event 'reward' {\"type\":\"Gold\",\"amount\":", false},
      {"Chest tokens: pool refilled for many diamonds", false},
      {"Hub: story map", false},
  };
  WalletLedger ledger;
  for (const auto& c : lines) EXPECT_EQ(ledger.Read(c.line), c.counted) << c.line;
  EXPECT_EQ(ledger.Explained(Currency::Gold), 48);
  EXPECT_EQ(ledger.Earned(Currency::Gold), 50);
  EXPECT_EQ(ledger.Spent(Currency::Gold), 2);
  EXPECT_EQ(ledger.Explained(Currency::Diamonds), 65);
  EXPECT_EQ(ledger.Spent(Currency::Diamonds), 35);
  EXPECT_EQ(ledger.Explained(Currency::SkipTokens), 3);
  EXPECT_EQ(ledger.Explained(Currency::Rubies), 0);
}

// The player on a hub booted in process, the tutorial done.
class ScriptedPlayerOnHub : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(hub.reached) << "the hub loads";
    Quenthal::Testing::ScriptedPlayer::Options options;
    options.lastLevel = 1000;
    player = Quenthal::Testing::ScriptedPlayer::Install(hub.host.GetRuntime(), options);
    // The first idle hub sets the wallet the player counts from.
    ASSERT_TRUE(hub.host.RunUntil([&] { return Logged("Scripted player: wallet gold"); }, 600)) << Log();
  }
  bool Logged(const std::string& fragment) const { return log.Contains(fragment); }
  std::string Log() const {
    std::string text;
    for (const auto& line : log.Lines()) text += line.message + "\n";
    return text;
  }

  Quenthal::Testing::LogCapture log;
  Quenthal::Testing::OpenedHub hub{true};
  std::shared_ptr<Quenthal::Testing::ScriptedPlayer> player;
};

TEST_F(ScriptedPlayerOnHub, AGainWithItsEventReconcilesAndAWriteNoEventTellsIsUnexplained) {
  Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  ASSERT_NE(shared, nullptr);
  // A win of 50 gold, as the desktop provider logs its event.
  shared->SetGold(shared->Gold() + 50);
  Engine::Debug::Log("Tracking event 'reward' {\"type\":\"Gold\",\"name\":\"Gold\",\"amount\":50}");
  EXPECT_TRUE(player->Reconcile()) << Log();
  EXPECT_FALSE(Logged("unexplained"));
  // The same write with no event: nothing explains it.
  shared->SetGold(shared->Gold() + 30);
  EXPECT_FALSE(player->Reconcile());
  EXPECT_TRUE(Logged("Scripted player: unexplained gold 30 after")) << Log();
  EXPECT_TRUE(player->Failed());
}

TEST_F(ScriptedPlayerOnHub, AMentorThatATapHidesIsTappedAway) {
  Quenthal::MentorController* mentor = Quenthal::MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  mentor->Show("Hello", "ID_NONE", Quenthal::EnumMentorSide::Left, Quenthal::EnumMentorVisibility::Full,
               Quenthal::EnumSpeechBubblePosition::Up, true, true);
  ASSERT_NE(mentor->currentMentorState, Quenthal::EnumMentorState::Hidden);
  EXPECT_TRUE(hub.host.RunUntil([&] { return mentor->currentMentorState == Quenthal::EnumMentorState::Hidden; }, 900))
      << Log();
  EXPECT_TRUE(Logged("Scripted player: mentor: tap to hide"));
  EXPECT_FALSE(player->Failed()) << Log();
}

TEST_F(ScriptedPlayerOnHub, TheClanScreenIsLookedAtThenLeftByItsCloseButton) {
  Quenthal::VARNPopupManager* popups = Quenthal::VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  // One suggested clan, kept from before: the join view lists it without asking.
  OPLUX::Clan suggested;
  suggested.ClanID = "c-1";
  suggested.ClanName = "Wolves";
  Quenthal::ClanManager::searchClans = {suggested};
  popups->ShowClanPopup();
  ASSERT_TRUE(hub.host.RunUntil([] { return Quenthal::ClanPopupController::Instance() != nullptr; }, 120)) << Log();
  EXPECT_TRUE(hub.host.RunUntil(
      [&] { return Logged("Scripted player: clan screen: close") && !Quenthal::ClanPopupController::Instance(); },
      60 * 30))
      << Log();
  EXPECT_TRUE(Logged("Clan view: Join")) << "its first view came in before it was left";
  EXPECT_TRUE(Logged("Scripted player: clan screen: a suggested clan's details")) << Log();
  EXPECT_FALSE(player->Failed()) << Log();
}

// The road's hero panel holds the back key: it is closed first, then the road.
TEST_F(ScriptedPlayerOnHub, TheTrophyRoadsHeroPanelIsClosedBeforeTheRoad) {
  Quenthal::VARNPopupManager* popups = Quenthal::VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  popups->ShowTrophyRoadPopup();
  ASSERT_TRUE(hub.host.RunUntil([] { return Quenthal::TrophyRoadPopupController::instance() != nullptr; }, 120))
      << Log();
  Quenthal::TrophyRoadPopupController* road = Quenthal::TrophyRoadPopupController::instance();
  ASSERT_TRUE(hub.host.RunUntil([&] { return !road->tweensController->popupIsTweening; }, 300)) << Log();
  road->characterSelect->ShowAllCharacters();
  EXPECT_TRUE(hub.host.RunUntil(
      [&] { return Logged("Scripted player: trophy road: close") && !Quenthal::TrophyRoadPopupController::instance(); },
      60 * 30))
      << Log();
  EXPECT_TRUE(Logged("Scripted player: trophy road: hero panel close"));
  EXPECT_FALSE(player->Failed()) << Log();
}

// Rewards that stay Reached whatever is tapped do not hold the player. A
// kind with no picture on the road and a currency the claim does not pay are
// never tapped; item cards of a rarity no item has look payable, are tapped
// once a visit; the gold is claimed, and the road is left.
TEST_F(ScriptedPlayerOnHub, TheTrophyRoadsRewardsThatCannotBeClaimedDoNotHoldThePlayer) {
  Quenthal::VARNPopupManager* popups = Quenthal::VARNPopupManager::Instance();
  Quenthal::TrophyRoadManager* road = Quenthal::TrophyRoadManager::instance();
  Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  ASSERT_TRUE(popups && road && shared);
  const Engine::JsonReadResult document = Engine::JsonReader::Parse(R"({"jsonRevision":1,"settings":{},"trophyRoad":[
    {"id":0,"trophiesReq":0,"rank":0,"reward":7,"resource":1,"quantity":4,"fallId":-1},
    {"id":1,"trophiesReq":10,"rank":0,"reward":2,"itemRarity":99,"quantity":5,"fallId":-1},
    {"id":2,"trophiesReq":20,"rank":0,"reward":0,"currency":0,"quantity":50,"fallId":-1},
    {"id":3,"trophiesReq":30,"rank":0,"reward":0,"currency":2,"quantity":5,"fallId":-1}],
    "fallbacks":[]})");
  ASSERT_TRUE(document) << document.error;
  road->SetSectionsData(document.value);
  road->SetRewardFallbacks(document.value);
  shared->trophiesPerClass.clear();
  shared->trophiesPerClass[Quenthal::EnumClass::WeaponShield] = 40;
  road->trophiesCollectedBeforeGames = 40;
  popups->ShowTrophyRoadPopup();
  ASSERT_TRUE(hub.host.RunUntil([] { return Quenthal::TrophyRoadPopupController::instance() != nullptr; }, 120))
      << Log();
  EXPECT_TRUE(hub.host.RunUntil(
      [&] { return Logged("Scripted player: trophy road: close") && !Quenthal::TrophyRoadPopupController::instance(); },
      60 * 30))
      << Log();
  // The player logs a rule once while it repeats, so the taps are counted by
  // what each claim logs.
  int cardTaps = 0;
  for (const auto& line : log.Lines()) cardTaps += line.message.find("Trophy road: section 1 pays no") == 0;
  EXPECT_EQ(cardTaps, 1) << Log();
  EXPECT_TRUE(Logged("Trophy road: claimed section 2, Currency Gold 50")) << Log();
  EXPECT_FALSE(Logged("Trophy road: section 3 pays no")) << "the unpaid currency is never tapped\n" << Log();
  EXPECT_FALSE(player->Failed()) << Log();
}

TEST_F(ScriptedPlayerOnHub, AHubWithNothingToTapIsReportedStuckWithWhatItShows) {
  // The story button gone, nothing on the hub leads anywhere.
  Engine::GameObject* story = Engine::GameObject::Find("Hub/MainMenu/BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button");
  ASSERT_NE(story, nullptr);
  story->SetActive(false);
  EXPECT_TRUE(hub.host.RunUntil([&] { return player->Failed(); }, 60 * 60)) << Log();
  EXPECT_TRUE(Logged("Scripted player: stuck on Main_Scene / no popup / mentor hidden (nothing to tap for 20 s"))
      << Log();
  EXPECT_TRUE(Logged("Hub/MainMenu/TopButtonsAnchor/MainScreenButtons/ButtonMissions")) << "the tappable objects";
  EXPECT_EQ(player->GetTally().stuckScreens, 1);
}

TEST_F(ScriptedPlayerOnHub, AClaimableDailyQuestIsClaimedThroughTheMissionsBadge) {
  // Quests count only in a game that is online.
  ASSERT_TRUE(hub.GoOnline());
  // Nothing else on the hub draws the player away.
  Engine::GameObject* story = Engine::GameObject::Find("Hub/MainMenu/BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button");
  ASSERT_NE(story, nullptr);
  story->SetActive(false);
  Quenthal::MissionsManager* missions = Quenthal::MissionsManager::Instance();
  ASSERT_NE(missions, nullptr);
  ASSERT_NE(Quenthal::MissionsData::Instance(), nullptr);
  const std::string shipped = Engine::Resources::LoadText("JSONs/json_missions").value_or("");
  ASSERT_FALSE(shipped.empty());
  Quenthal::MissionsData::Instance()->SetData(Engine::JsonReader::Parse(shipped).value);
  missions->Init();
  using Quest = Quenthal::EnumDailyQuest;
  const auto& quest = missions->dailyQuests.at(Quest::WinInStoryMode);
  ASSERT_GT(quest.pointsToReach, 0);
  ASSERT_NE(missions->GetDailyState(Quest::WinInStoryMode), Quenthal::EnumDailyQuestState::ReadyToClaim);
  // The day's story wins reached, as a player's fights reach them.
  missions->IncreaseProgressBy(Quest::WinInStoryMode, quest.pointsToReach);
  ASSERT_EQ(missions->GetDailyState(Quest::WinInStoryMode), Quenthal::EnumDailyQuestState::ReadyToClaim);
  EXPECT_TRUE(hub.host.RunUntil(
      [&] { return missions->GetDailyState(Quest::WinInStoryMode) == Quenthal::EnumDailyQuestState::Claimed; }, 60 * 60))
      << Log();
  EXPECT_TRUE(LinesInOrder(Log(), {"Scripted player: hub: missions badge", "Scripted player: missions: claim all"}))
      << Log();
  EXPECT_FALSE(player->Failed()) << Log();
}

// Three losses in a row at the frontier of the second map: the player goes
// back to the first map and picks its first level, which the hero has long
// outgrown, rather than the frontier again.
TEST_F(ScriptedPlayerOnHub, BeatenThreeTimesAtTheFrontierItReplaysTheMapBefore) {
  // The story levels are kept in the cloud save.
  ASSERT_TRUE(hub.GoOnline());
  Quenthal::StoryManager::SetLastPassedLevelMain(13);
  for (int loss = 0; loss < 3; ++loss)
    Engine::Debug::Log("Tracking event 'level_end' {\"result\":\"Loss\"}");
  EXPECT_TRUE(hub.host.RunUntil([&] { return Logged("Scripted player: story map: replay"); }, 60 * 60)) << Log();
  EXPECT_TRUE(LinesInOrder(Log(), {"Scripted player: hub: story", "Scripted player: story map: previous map",
                                   "Scripted player: story map: replay Level 1"}))
      << Log();
  EXPECT_FALSE(player->Failed()) << Log();
}

// The result screen of a won story level in a window, its Continue taken
// away: the player leaves by the menu, not by a button that is not there.
TEST(ScriptedPlayerOnResult, AResultWhoseContinueIsHiddenIsLeftByTheMenu) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("result", "FightScene"));
  Engine::TestHost& host = stage.Host();
  Testing::WinBestStoryLevel(stage, Testing::MakeResultScreenManagers());
  Testing::LogCapture log;
  Testing::ScriptedPlayer::Options options;
  options.lastLevel = 1000;
  const auto player = Testing::ScriptedPlayer::Install(host.GetRuntime(), options);
  stage.Popups().ShowGameResultsPopup(EnumGameResultLocation::ArenaBattle, true, false);
  // Its entrance over, the screen shows Continue; it is hidden before the
  // player looks again.
  Engine::GameObject* next = nullptr;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        next = Engine::GameObject::Find("ButtonContinueStoryMode");
        return next && next->ActiveInHierarchy() && !Engine::GameObject::Find("ButtonSkipEntryAnimation");
      },
      20 * 20));
  next->SetActive(false);
  EXPECT_TRUE(host.RunUntil([&] { return log.Contains("Scripted player: result: Menu"); }, 20 * 20));
  EXPECT_FALSE(log.Contains("Scripted player: result: Continue"));
  EXPECT_FALSE(player->Failed());
}

TEST(ScriptedPlayerProgram, WrongUseIsRefusedBeforeTheGameStarts) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--scripted-player", "0"}, "a story level of 1 or more"},
      {{"--scripted-player", "level"}, "--scripted-player needs a whole number"},
      {{"--scripted-player", "3", "--ui-script", "tour.txt"}, "--scripted-player plays alone"},
  };
  for (const auto& c : cases) {
    const GameProgramRun run = RunGameProgram({QUENTHAL_EXECUTABLE, c.args});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// The first fight, the intro, the hero's creation and the whole first
// session's tutorial (its chests, the upgrade and new-item lessons, the
// refill lesson, the sponsor chest), then the story on auto battle to level
// 15, the hero kept strong by the upgrades and rarer items the inventory
// offers. Every track a player meets on the way finishes; the others do not
// by level 15: the sponsor chests' track ends at a later chest, the special
// events and the later heroes unlock further on, the clans invitation waits
// for the clan screen, and the ascend lesson is not met by then.
TEST(ScriptedPlayerTest, AFreshSavePlaysTheTutorialAndFifteenStoryLevels) {
  const GameProgramRun run = RunGameProgram({QUENTHAL_EXECUTABLE, {"--seed", "7", "--scripted-player", "15"}});
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* fault : {"Scripted player: stuck", "Scripted player: unexplained", "Scripted player: shows nothing",
                            "Scripted player: held while the hub is idle"})
    EXPECT_EQ(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Scripted player: fight tutorial: next step", "EntryStep_Finished",
                                        "FightAndInventoryStep_Finished", "\"chest_type\":\"Sponsor\"",
                                        "SkillsStep_Finished", "Scripted player: item: upgrade",
                                        "Scripted player: level 15 passed", "Scripted player: table", "quit cleanly"}))
      << run.output;
  for (const char* track : {"EntryStep", "FightAndInventoryStep", "SkillsStep", "NewItem", "FirstLose", "SkinStep",
                            "QuickFightStep"})
    EXPECT_NE(run.output.find("{\"step_name\":\"" + std::string(track) + "_Finished\""), std::string::npos) << track;
  // The wallet's start was taken before the level was passed: the end's
  // reconciling then had something to compare with.
  EXPECT_TRUE(LinesInOrder(run.output, {"Scripted player: wallet gold", "Scripted player: level 15 passed"}));
  for (const char* kind : {"Regular", "Boss", "Sponsor"})
    EXPECT_NE(run.output.find(std::string("Tracking event 'content_chest' {\"chest_type\":\"") + kind),
              std::string::npos)
        << kind;
}

}  // namespace
