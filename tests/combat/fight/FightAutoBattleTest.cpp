// Auto battle, the game speed, the pause and the fight's interruptions on a
// test host: where auto battle is offered, the speed buttons' steps, the
// pause's guards and its way out, the application going to the background
// and a bot's faked disconnection.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "tests/support/RecordingConnection.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "state/events/Event_Manager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/UIItem.h"
#include "game/FightServices.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FightTestScene.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;

// The length of a host frame in seconds. The step limits in this file follow from it: 500 steps
// are ten seconds of game time, 100 steps are two.
constexpr float kFrame = 0.02f;
const Engine::DateTime kPauseDay(2026, 3, 5, 14, 0, 0);

// A fight scene as its builder leaves it, with the popups, the back key and
// the scene manager: the manager with its pause button and auto-battle
// items (the speed buttons in their container), a hero and an opponent. No
// countdown object, so the fight starts as soon as its pre-fight step ends.
class FightAutoBattle : public ::testing::Test {
 protected:
  // Only the surroundings are built here. The manager and the fighters wait for Begin, so a test
  // can first set the game type, the remote switches and the stored speed that the fight reads as
  // it starts.
  FightAutoBattle() {
    Engine::RunWideState::Reset();
    Engine::GameObject* managers = Testing::BuildFightTestScene(host);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    Engine::DateTime::SetClock(clock);
    // A story fight on a level passed before, without the boosts popup.
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
    StoryManager::SetLastPassedLevelMain(5);
    // Level 20 lies above the 10 from which the speed buttons show and below the 120 that opens
    // 2x, so tests that set no level of their own get the middle case.
    Testing::SetRewardLevel(20);
  }
  // The scene manager lives in the host's scene, which still exists while this body runs. The
  // clock and the run-wide state are shared beyond the fixture and have to be put back for the
  // next test.
  ~FightAutoBattle() override {
    if (scenes) scenes->StopChangingScenes();
    Engine::DateTime::SetClock(nullptr);
    Engine::RunWideState::Reset();
  }

  Engine::UIItem* Button(const char* name, Engine::Transform* parent) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Engine::UIItem>();
  }

  // The scene; its first frame runs.
  void Begin() {
    {
      // The inner block closes the build scope before the Step below, so the first frame runs on a
      // complete scene, with every button bound and both fighters in place.
      Engine::Runtime::BuildScope scope(host.GetRuntime());
      fight = Testing::AddFightTestManager(host);
      Engine::Transform* root = fight->GetTransform();
      // The manager has two fields for the same button, the UI item and its game object. Both must
      // point to one object, or showing the button and clicking it would come apart.
      fight->pauseButton = Button("PauseButton", root);
      fight->PauseButton = fight->pauseButton->GetGameObject();
      fight->autoBattleButton = Button("AutoBattleButton", root);
      Engine::Transform* autoBattle = fight->autoBattleButton->GetTransform();
      fight->autoBattleStatusOn = Engine::GameObject::Create("StatusOn", autoBattle);
      fight->autoBattleStatusOff = Engine::GameObject::Create("StatusOff", autoBattle);
      Engine::GameObject* speeds = Engine::GameObject::Create("Multipliers", autoBattle);
      // The container is shown or hidden as a whole by level, whereas the buttons inside it are
      // switched one by one to show the current speed. The tests check the two separately.
      fight->autoBattleMultipliersContainer = speeds;
      fight->autoBattleX_1 = Button("X_1", speeds->GetTransform());
      fight->autoBattleX_1_2 = Button("X_1_2", speeds->GetTransform());
      fight->autoBattleX_1_5 = Button("X_1_5", speeds->GetTransform());
      fight->autoBattleX_2 = Button("X_2", speeds->GetTransform());
      fight->autoBattleX_4 = Button("X_4", speeds->GetTransform());
      fight->AttackButton = Button("ButtonA", root);
      fight->JumpButton = Button("ButtonB", root);
      player = Fighter(-400, false);
      enemy = Fighter(400, true);
    }
    host.Step();
  }

  void RunUntilStarted() {
    // The limit makes a fight that never starts fail rather than hang. The ASSERT below returns
    // from this helper alone, not from the test that called it.
    for (int i = 0; i < 500 && !fight->IsGameStarted(); ++i) host.Step();
    ASSERT_TRUE(fight->IsGameStarted());
  }

  // The hero is the player's controller, bound to the attack and jump buttons.
  CharacterBase* Fighter(float x, bool isEnemy) {
    // The opponent is made with the helper's default fighter type. The hero has to be a
    // PlayerController, because the exit test checks that it lets go of the attack and jump
    // buttons.
    if (isEnemy) return Testing::AddFightTestFighter(*fight, x, true, EnumSkeleton::HumanMale);
    return Testing::AddFightTestFighter<PlayerController>(*fight, x, false, EnumSkeleton::HumanMale);
  }

  // The scene's manager and fighters go, for the next Begin.
  void End() {
    // Pending scene changes are stopped first, so none of them carries on into the next round.
    // After this call fight, player and enemy point to destroyed objects until Begin sets them
    // again.
    if (scenes) scenes->StopChangingScenes();
    for (Engine::Component* c : {static_cast<Engine::Component*>(fight), static_cast<Engine::Component*>(player),
                                 static_cast<Engine::Component*>(enemy)})
      Engine::Object::Destroy(c->GetGameObject());
    // A frame runs so that the destruction is dealt with before the next scene is built. The popup
    // manager is kept between rounds, which is why its pause flag is cleared by hand.
    host.Step();
    if (popups) popups->IsPaused = false;
  }

  // The speed buttons in step order and the one shown (-1: none).
  std::array<Engine::UIItem*, 5> SpeedButtons() const {
    // The index is the stored step less one: step 1 is X_1 at index 0, and step 5 is X_4 at index
    // 4.
    return {fight->autoBattleX_1.Get(), fight->autoBattleX_1_2.Get(), fight->autoBattleX_1_5.Get(),
            fight->autoBattleX_2.Get(), fight->autoBattleX_4.Get()};
  }
  // Two visible buttons give -2 and none gives -1, so a comparison with the expected index fails
  // in both cases instead of accepting the first button found.
  int ShownSpeedButton() const {
    int shown = -1;
    const auto buttons = SpeedButtons();
    for (int i = 0; i < 5; ++i) {
      if (!buttons[i]->GetGameObject()->ActiveSelf()) continue;
      if (shown != -1) return -2;  // more than one
      shown = i;
    }
    return shown;
  }
  // Reads as step 1 when nothing has been stored yet.
  static int32_t StoredStep() { return VARNSaveLoadManager::Instance().GetInt(GameManager::AutoBattleSpeedKey, 1); }
  // Writes to the save only. The fight takes the values up when it starts or when
  // handleToggleAutoBattle is called.
  static void Store(bool autoBattle, int32_t step) {
    VARNSaveLoadManager::Instance().SetBool(GameManager::AutoBattleToggledKey, autoBattle);
    VARNSaveLoadManager::Instance().SetInt(GameManager::AutoBattleSpeedKey, step);
  }

  // Comes first because the save fake below is built on it; members are built in this order and
  // destroyed in reverse.
  Engine::TestHost host{{.frameTime = kFrame}};
  // The story progress lives in the save.
  Testing::CloudSaveCore cloud{host};
  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorials{true, true};
  std::shared_ptr<Engine::ManualWallClock> clock =
      std::make_shared<Engine::ManualWallClock>(kPauseDay.Ticks());
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  VARNScenesManager* scenes = nullptr;
  GameManager* fight = nullptr;
  CharacterBase* player = nullptr;
  CharacterBase* enemy = nullptr;
};

// A level up to the reward level counts as a replay and gets auto battle even with autoplay off,
// as with 8 against 20. Level 21 against 20 is new and depends on the autoplay switch. A quick
// match gets none at any level, and the speed buttons follow the reward level alone, so they can
// be hidden where auto battle is offered.
TEST_F(FightAutoBattle, IsOfferedInAStoryFightThePlayerMayReplayOrWhileTheRemoteSwitchAllows) {
  struct Case {
    const char* name;
    GameType type;
    int32_t chosenLevel, rewardsLevel;
    const char* autoplay;
    const char* available;
    bool offered;
    bool speedsHidden;
  };
  const Case cases[] = {
      {"replayed story level", GameType::ArenaBattle, 8, 20, "false", "", true, false},
      {"new level, autoplay on", GameType::ArenaBattle, 21, 20, "", "", true, false},
      {"new level, autoplay off", GameType::ArenaBattle, 21, 20, "false", "", false, false},
      {"no level passed, autoplay off", GameType::ArenaBattle, 0, 0, "false", "", false, true},
      {"switched off remotely", GameType::ArenaBattle, 8, 20, "", "false", false, false},
      {"quick match", GameType::QuickMatch, 8, 20, "", "", false, false},
      {"speeds before level 10", GameType::ArenaBattle, 8, 9, "", "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round, so the chosen level of a case ends with it.
    Testing::ArenaLevel arena(c.chosenLevel);
    GameManager::CurrentGameType = c.type;
    // The reward level is never below the passed level: with no level passed, neither is 5.
    StoryManager::SetLastPassedLevelMain(std::min(c.rewardsLevel, 5));
    Testing::SetRewardLevel(c.rewardsLevel);
    remote.remote["_GAME_IS_AUTOPLAY_MODE_ENABLED"] = c.autoplay;
    remote.remote["_IS_AUTOBATTLE_MODE_AVAILABLE"] = c.available;
    // Both the stored switch and the running flag begin as on. Where auto battle is not offered, a
    // false afterwards can only come from the fight turning it off.
    Store(true, 1);
    GameManager::SimulateAI = true;
    Begin();
    EXPECT_EQ(fight->autoBattleButton->GetGameObject()->ActiveSelf(), c.offered);
    EXPECT_EQ(GameManager::SimulateAI, c.offered) << "the stored switch applies where offered";
    EXPECT_EQ(fight->auto_battle, c.offered);
    EXPECT_EQ(fight->autoBattleMultipliersContainer->ActiveSelf(), !c.speedsHidden);
    End();
  }
}

// One fight serves all the cases: each stores a step and has the fight read it again. Tapping the
// visible button stores the step that follows, so from 1 the speeds go 1, 1.2 and 1.5, then back
// to 1 below reward level 120 or on to 2 from it.
TEST_F(FightAutoBattle, EachSpeedButtonStoresTheNextStepAndTheFightRunsAtIt) {
  Store(true, 1);
  Begin();
  RunUntilStarted();
  struct Case {
    const char* name;
    int32_t rewardsLevel;
    int32_t stored;
    // The tapped button (its step), or 0 for none.
    int32_t tap;
    int32_t storedAfter;
    float speed;
  };
  const Case cases[] = {
      {"1x goes to 1.2x", 20, 1, 1, 2, 1.2f},
      {"1.2x goes to 1.5x", 20, 2, 2, 3, 1.5f},
      {"1.5x before level 120 returns to 1x", 119, 3, 3, 1, 1.0f},
      {"1.5x from level 120 goes to 2x", 120, 3, 3, 4, 2.0f},
      {"2x returns to 1x", 200, 4, 4, 1, 1.0f},
      {"4x returns to 1x", 200, 5, 5, 1, 1.0f},
      {"a stored 5 is 4x", 20, 5, 0, 5, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SetRewardLevel(c.rewardsLevel);
    Store(true, c.stored);
    // Makes the running fight take up the stored switch and step without being built again.
    fight->handleToggleAutoBattle();
    ASSERT_EQ(ShownSpeedButton(), c.stored - 1) << "only the stored step's button shows";
    // The tap column counts from 1 like the stored steps, hence the -1; 0 skips the tap and tests
    // the stored step by itself.
    if (c.tap) SpeedButtons()[c.tap - 1]->OnClick();
    EXPECT_EQ(StoredStep(), c.storedAfter);
    EXPECT_FLOAT_EQ(GameManager::AutoBattleTimeScaleLevel, c.speed);
    // The chosen speed and the engine's actual time scale are checked separately, since the first
    // is kept even when it is not applied.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.speed);
    EXPECT_EQ(ShownSpeedButton(), c.storedAfter - 1);
  }

  // A step outside the table keeps the speed and shows no button.
  Store(true, 7);
  fight->handleToggleAutoBattle();
  // The 4 is left over from the last case of the table, so this check depends on that case staying
  // last.
  EXPECT_FLOAT_EQ(GameManager::AutoBattleTimeScaleLevel, 4.0f);
  EXPECT_EQ(ShownSpeedButton(), -1);

  // Off, the fight runs at 1 whatever the stored speed.
  fight->autoBattleButton->OnClick();
  EXPECT_FALSE(GameManager::SimulateAI);
  // The fallback is true, so a switch that was never written would fail here; only a stored false
  // passes.
  EXPECT_FALSE(VARNSaveLoadManager::Instance().GetBool(GameManager::AutoBattleToggledKey, true));
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(fight->autoBattleStatusOn->ActiveSelf());
  EXPECT_TRUE(fight->autoBattleStatusOff->ActiveSelf());
  fight->autoBattleButton->OnClick();
  EXPECT_TRUE(GameManager::SimulateAI);
  EXPECT_TRUE(fight->autoBattleStatusOn->ActiveSelf());
}

// The pause is refused twice, before the fight has started and during the entry tutorial, and then
// accepted through the back key. The refusals come first because an accepted pause would hide
// them.
TEST_F(FightAutoBattle, APauseBeforeTheCountdownEndsIsIgnoredAndTheBackKeyPausesLikeTheButton) {
  Begin();
  fight->ClickPause();
  host.Step();
  EXPECT_FALSE(fight->isGamePaused);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);

  RunUntilStarted();
  int32_t entryStep = 3;
  {
    // The entry answers for the tutorial only while this block lasts. Once it is gone, the same
    // fight can be paused.
    NeighbourEntry<int32_t()> tutorial{FightNeighbours::TutorialEntryStep, [&] { return entryStep; }};
    fight->ClickPause();
    EXPECT_FALSE(fight->isGamePaused) << "no pause in the entry tutorial";
  }
  back->PerformBack();
  EXPECT_TRUE(fight->isGamePaused);
  // The fight is paused at once, but the popup takes some frames to show, two seconds at most
  // here.
  for (int i = 0; i < 100 && popups->NumberOfVisiblePopups() == 0; ++i) host.Step();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

// Each round starts the same story fight, turns it into the case's kind, pauses it and leaves. A
// plain story fight adds an attempt, a world boss reports its damage instead, and an event-map
// fight does neither, is not marked finished and eases the event's difficulty.
TEST_F(FightAutoBattle, LeavingThroughThePauseCountsItsWholeSecondsAndGoesBackToTheHubOrTheEventMap) {
  RegisterFightAutoBattleServices();
  struct Case {
    const char* name;
    GameType type;
    bool bigEvent;
    const char* scene;
    bool finished;
    int32_t attemptsAdded;
    size_t worldBossReports;
  };
  const Case cases[] = {
      {"story fight", GameType::ArenaBattle, false, "Main_Scene", true, 1, 0},
      {"world boss", GameType::WorldBoss, false, "Main_Scene", true, 0, 1},
      {"event-map fight", GameType::ArenaBattle, true, "Event", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::IsBigEvent = false;
    GameManager::CurrentGameType = GameType::ArenaBattle;
    // The exit moves the clock by 30.7 seconds, so each round sets it back to the same start.
    clock->SetUtcTicks(kPauseDay.Ticks());
    Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels = 0.05f;
    Event_Manager::settings.reducingDifficultyOfLevels = 0.02f;
    // Saved as well as set, so the loading at the end of the round finds 0.05 in the save unless
    // the exit has written a new value.
    Event_Manager::eventData.SaveData(true);
    Begin();
    RunUntilStarted();
    // Starts from a pause made earlier in the fight, which shows that the new seconds are added
    // and do not replace the old ones.
    fight->timeInPause = 4;
    // Changed after the start on purpose: the fight has begun as an ordinary story fight, and only
    // the exit sees the case's kind.
    GameManager::IsBigEvent = c.bigEvent;
    GameManager::CurrentGameType = c.type;
    // The boss counts its damage; the fight's own copy waits for the result.
    NeighbourEntry<float()> bossDamage{FightResultNeighbours::WorldBossDamageDealt, [] { return 321.0f; }};
    // With the fight's own figure at 0, a report of 321 can only have come from the boss's entry
    // above.
    fight->worldBossDamageDealt = 0;
    std::vector<float> worldBossReports;
    NeighbourEntry<void(float)> reportWorldBoss{FightNeighbours::ReportWorldBossFightResult,
                                                [&](float damage) { worldBossReports.push_back(damage); }};
    // Makes sure the hero is listening before the exit; otherwise the empty handlers checked at
    // the end would prove nothing.
    ASSERT_FALSE(fight->AttackButton->OnDown.Empty());
    // The counters carry over from round to round, so the checks compare with the values from just
    // before the exit.
    const int32_t exits = ExponeaManager::exit_total();
    const int32_t attempts = ExponeaManager::consecutive_attempts();
    fight->ClickPause();
    ASSERT_TRUE(fight->isGamePaused);
    // The 700 milliseconds are there to be dropped: 30.7 seconds add 30, and the total becomes 34.
    clock->AdvanceTicks(Engine::TimeSpan::TicksPerSecond * 30 + Engine::TimeSpan::TicksPerMillisecond * 700);

    fight->ExitGame();

    EXPECT_FALSE(fight->isGamePaused);
    EXPECT_FALSE(popups->IsPaused);
    EXPECT_EQ(fight->timeInPause, 4 + 30) << "whole seconds only";
    EXPECT_EQ(ExponeaManager::exit_total(), exits + 1);
    EXPECT_EQ(ExponeaManager::consecutive_attempts(), attempts + c.attemptsAdded);
    EXPECT_EQ(VARNScenesManager::newScene, c.scene);
    EXPECT_EQ(fight->IsGameFinished, c.finished);
    // An ASSERT, because the first report is read by index below.
    ASSERT_EQ(worldBossReports.size(), c.worldBossReports);
    if (c.worldBossReports) {
      EXPECT_FLOAT_EQ(worldBossReports[0], 321);
    }
    // Leaving an event-map fight takes the setting's 0.02 off the current 0.05, which gives 0.03.
    // The other kinds leave it alone.
    EXPECT_FLOAT_EQ(Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels, c.bigEvent ? 0.03f : 0.05f);
    // The event scene takes its state from the save as it opens.
    Event_Manager::EventData stored;
    // A fresh object is filled from the save, so this checks what was stored and not the shared
    // copy checked above.
    stored.LoadData();
    EXPECT_FLOAT_EQ(stored.characterSettings.reducingDifficultyOfLevels, c.bigEvent ? 0.03f : 0.05f);
    EXPECT_TRUE(fight->AttackButton->OnDown.Empty()) << "the hero no longer hears the buttons";
    EXPECT_TRUE(fight->AttackButton->OnRelease.Empty());
    EXPECT_TRUE(fight->JumpButton->OnDown.Empty());

    End();
  }
}

// Offline mode alone does not pause, but training pauses although its row sets the offline flag
// too. A clan war runs in single-player mode and still goes on, so the mode by itself does not
// decide.
TEST_F(FightAutoBattle, TheBackgroundPausesTrainingButNotARealTimeMatch) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    bool training, offline;
    bool pauses;
  };
  const Case cases[] = {
      {"story fight", GameMode::SinglePlayer, GameType::ArenaBattle, false, false, true},
      {"training", GameMode::SinglePlayer, GameType::QuickMatch, true, true, true},
      {"real-time match", GameMode::MultiPlayerRealTime, GameType::QuickMatch, false, false, false},
      {"offline mode", GameMode::SinglePlayer, GameType::ArenaBattle, false, true, false},
      {"clan war", GameMode::SinglePlayer, GameType::ClanWars, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start is the same story fight in every round; the case's mode, type and flags are set
    // only after it has begun.
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
    Begin();
    RunUntilStarted();
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    SharedManager::IsTraining = c.training;
    SharedManager::IsOfflineGameMode = c.offline;

    // Pausing the runtime stands for the application going to the background. The fight is checked
    // while the runtime is still paused, and the runtime is resumed before End, which needs to
    // step a frame.
    host.GetRuntime().SetPaused(true);
    EXPECT_EQ(fight->isGamePaused, c.pauses);
    host.GetRuntime().SetPaused(false);

    // These flags are static and would otherwise carry over into the start of the next round.
    SharedManager::IsTraining = false;
    SharedManager::IsOfflineGameMode = false;
    End();
  }
}

TEST_F(FightAutoBattle, ABotPosingAsALiveOpponentMayFakeALostConnectionLaterInTheFight) {
  GameManager::CurrentGameType = GameType::QuickMatch;
  GameManager::IsMatchmakingGame = true;
  GameManager::IsOldQuickFight = false;
  remote.remote["_GAME_MATCHMAKING_PVP_VS_BOT_ONLY"] = "false";
  // A chance of 1 makes the disconnection certain, so the test does not depend on a random draw.
  // The switches are set before Begin so that they are in place when the fight starts.
  remote.remote["_GAME_MATCHMAKING_BOT_CHANCE_TO_SIMULATE_DC"] = "1";
  Begin();
  RunUntilStarted();
  // Hidden by hand, so that finding it active at the end shows the disconnection brought it back.
  fight->PauseButton->SetActive(false);
  Engine::GameObject* indicator = Engine::GameObject::Create("Loading", enemy->GetTransform());
  indicator->SetActive(false);
  enemy->characterLoadingIndicator = indicator;
  // Measured from the fight's start, not from the scene's. The loop gives up after 35 seconds of
  // game time, so a bot that never drops out ends in a failed check.
  const float started = Engine::Time::CurrentTime();
  while (enemy->IsControlsAvailable() && Engine::Time::CurrentTime() - started < 35) host.Step();
  const float after = Engine::Time::CurrentTime() - started;
  EXPECT_GE(after, GameManager::BotDisconnectMinDelay);
  // The extra 0.1 s leaves room for five frames, since the change is noticed only between steps.
  EXPECT_LE(after, GameManager::BotDisconnectMaxDelay + 0.1f);
  // Asked again because the loop may also have ended by its time limit.
  EXPECT_FALSE(enemy->IsControlsAvailable());
  EXPECT_TRUE(indicator->ActiveSelf());
  EXPECT_TRUE(fight->PauseButton->ActiveSelf());

  // A real-time match that does not start is given up for the hub.
  bool disconnected = false;
  {
    Testing::RecordingConnection room;
    Engine::GameObject::Create("Session")->AddComponent<RealTimePvPManager>();
    fight->CancelRealTimePvPBattle();
    // Read while room still exists, so the result shows what the cancelling did and not what the
    // end of this block does to the connection.
    disconnected = Networking::connection() == nullptr;
  }
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  EXPECT_TRUE(disconnected) << "the session's connection ends";
}

}  // namespace
