// The start of a fight on a test host: the pre-fight step of each kind of
// fight, the show-force poses, the countdown that hands the fighters their
// controls, the real-time handshake and the tutorial that holds the start.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/StartCounterController.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FightTestScene.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

constexpr float kFrame = 0.01f;

// A fight scene as its builder leaves it, with the popups and the back key:
// the manager, a hero and an opponent, the countdown, the fight timer, the
// cameras and the real-time waiting content. The manager starts on the
// first frame the test runs.
class FightStart : public ::testing::Test {
 protected:
  FightStart() {
    Engine::RunWideState::Reset();
    Engine::GameObject* managers = Testing::BuildFightTestScene(host);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();

    Engine::GameObject* view = Engine::GameObject::Create("FightCamera");
    camera = view->AddComponent<Engine::Camera>();
    follow = view->AddComponent<CameraFollowController>();
    auto* cameras = view->AddComponent<GamePlayCameraManager>();
    follow->defaultOrtographicSize = 450;
    follow->TopBoundary = 230;
    // Only the countdown's framing is looked at here, not the following.
    follow->IsActive = false;
    cameras->CameraFollowScript = follow;
  }
  ~FightStart() override { Engine::RunWideState::Reset(); }

  // The scene with an opponent of that body; its first frame runs.
  void Begin(EnumSkeleton opponentBody = EnumSkeleton::HumanMale) {
    {
      Engine::Runtime::BuildScope scope(host.GetRuntime());
      fight = Testing::AddFightTestManager(host);
      Engine::GameObject* counter = Engine::GameObject::Create("StartCounter");
      counter->SetActive(false);
      fight->StartCounter = counter->AddComponent<StartCounterController>();
      fight->timerInGameplay = Engine::GameObject::Create("Timer")->AddComponent<TimerInGameplay>();
      Engine::GameObject* waiting = Engine::GameObject::Create("Waiting");
      waiting->SetActive(false);
      fight->realTimePvPWaitingForOpponentContent = waiting;
      Engine::GameObject* cancel = Engine::GameObject::Create("Cancel", waiting->GetTransform());
      cancel->SetActive(false);
      fight->realTimePvPCancelButton = cancel->AddComponent<Engine::UIItem>();

      camera->GetTransform()->SetLocalPosition({0, 100, -100});
      camera->SetOrthographicSize(300);

      player = Fighter(-400, false, EnumSkeleton::HumanMale);
      enemy = Fighter(400, true, opponentBody);
    }
    host.Step();
  }

  // The scene's manager and fighters go, for the next Begin.
  void End() {
    for (Engine::Component* c : {static_cast<Engine::Component*>(fight), static_cast<Engine::Component*>(player),
                                 static_cast<Engine::Component*>(enemy)})
      Engine::Object::Destroy(c->GetGameObject());
    host.Step();
  }

  CharacterBase* Fighter(float x, bool isEnemy, EnumSkeleton body) {
    return Testing::AddFightTestFighter(*fight, x, isEnemy, body);
  }

  // Seconds of the manager's life so far (its first frame is second 0).
  float Elapsed() const { return Engine::Time::CurrentTime() - startedAt; }
  // Runs frames until the condition holds; the second it first held.
  float SecondsUntil(const std::function<bool()>& condition, float limit = 15) {
    while (!condition() && Elapsed() < limit) host.Step();
    return condition() ? Elapsed() : -1;
  }
  bool CountdownStarted() const { return fight->isStartCounterStarted; }
  bool Started() const { return fight->IsGameStarted(); }
  float PoseLength() const {
    const Engine::Animation* clips = enemy->Skeleton ? enemy->Skeleton->animation.Get() : nullptr;
    const Engine::AnimationState* pose = clips ? clips->GetState("ShowForce01") : nullptr;
    return pose ? pose->Length() : 0;
  }
  PopupController* Front() const { return popups->GetCurrentPopup(); }

  static void Story(int32_t lastPassedLevel) {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
    StoryManager::SetLastPassedLevelMain(lastPassedLevel);
  }

  Engine::TestHost host{{.frameTime = kFrame}};
  // The story progress lives in the save.
  Testing::CloudSaveCore cloud{host};
  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorials{true, true};
  int32_t entryStep = FightNeighbours::TutorialEntryFinished;
  NeighbourEntry<int32_t()> entryStepEntry{FightNeighbours::TutorialEntryStep, [this] { return entryStep; }};
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  GameManager* fight = nullptr;
  CharacterBase* player = nullptr;
  CharacterBase* enemy = nullptr;
  Engine::Camera* camera = nullptr;
  CameraFollowController* follow = nullptr;
  float startedAt = Engine::Time::CurrentTime();
};

// The pre-fight step runs 1.5 s after the scene starts; the poses take
// 0.5 s (and a boss's pose its clip and 1 s more); the countdown 1.4 s.
TEST_F(FightStart, TheCountdownFollowsThePreFightStepAndThePoses) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    EnumSkeleton opponent;
    bool bossPose;
    // The countdown's start, before a boss's pose clip.
    float countdownAt;
  };
  // (Outside the single-player mode the pre-fight step opens no boosts.)
  const Case cases[] = {
      {"story fight", GameMode::SinglePlayer, GameType::ArenaBattle, EnumSkeleton::HumanMale, false, 2.0f},
      {"boss opponent", GameMode::SinglePlayer, GameType::ArenaBattle, EnumSkeleton::OrcBoss, true, 3.0f},
      {"dummy arena with a boss", GameMode::MultiPlayer, GameType::Dummy, EnumSkeleton::OrcBoss, false, 2.0f},
      {"world boss", GameMode::MultiPlayer, GameType::WorldBoss, EnumSkeleton::OrcBoss, false, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A player at level 5 without a loss gets no boosts popup.
    Story(5);
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    startedAt = Engine::Time::CurrentTime();
    Begin(c.opponent);
    EXPECT_FALSE(player->IsControlsAvailable());
    EXPECT_FALSE(enemy->IsControlsAvailable());

    const float expected = c.countdownAt + (c.bossPose ? PoseLength() : 0);
    const float countdown = SecondsUntil([&] { return CountdownStarted(); });
    EXPECT_NEAR(countdown, expected, 3 * kFrame);
    EXPECT_TRUE(fight->IsAfterShowForceAnimation);
    EXPECT_FALSE(Started());

    const float started = SecondsUntil([&] { return Started(); });
    EXPECT_NEAR(started - countdown, StartCounterController::Duration, 2 * kFrame);
    EXPECT_TRUE(player->IsControlsAvailable());
    // (The dummy arena's opponent stands frozen.)
    EXPECT_EQ(enemy->IsControlsAvailable(), c.type != GameType::Dummy);
    EXPECT_FALSE(fight->StartCounter) << "the countdown is gone once it has played";
    // Only the world boss keeps the camera where it is and runs the timer.
    const bool worldBoss = c.type == GameType::WorldBoss;
    EXPECT_EQ(fight->timerInGameplay->IsRunning(), worldBoss);
    EXPECT_EQ(camera->OrthographicSize(), worldBoss ? 300.0f : 450.0f);
    EXPECT_EQ(camera->GetTransform()->LocalPosition().y, worldBoss ? 100.0f : 230.0f);
    End();
  }
}

// The countdown puts each side at its depth; once it ends the fighters
// waiting their turn stand out of view beyond their side's bound.
TEST_F(FightStart, TheCountdownSetsTheSidesDepthsAndItsEndParksTheReserves) {
  Story(5);
  Begin();
  CharacterBase* reserve = Fighter(-600, false, EnumSkeleton::HumanMale);
  CharacterBase* waiting = Fighter(600, true, EnumSkeleton::HumanMale);
  // The sides as a set-up leaves them: the active fighter first.
  fight->Player = player;
  fight->Enemy = enemy;
  fight->Players = {Engine::Handle<CharacterBase>(player), Engine::Handle<CharacterBase>(reserve)};
  fight->Enemies = {Engine::Handle<CharacterBase>(enemy), Engine::Handle<CharacterBase>(waiting)};
  reserve->IsMainCharacter = false;
  waiting->IsMainCharacter = false;
  for (CharacterBase* f : {player, reserve, enemy, waiting}) {
    Engine::Transform* t = f->GetTransform();
    t->SetLocalPosition({t->LocalPosition().x, t->LocalPosition().y, -3});
    t->SetLocalScale({1, 1, 0.01f});
  }

  ASSERT_GT(SecondsUntil([&] { return CountdownStarted(); }), 0);
  for (CharacterBase* f : {player, reserve, enemy, waiting}) {
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalPosition().z, f->IsEnemy ? 5.0f : 0.0f);
    EXPECT_FLOAT_EQ(f->GetTransform()->LocalScale().z, 1);
  }
  EXPECT_FLOAT_EQ(reserve->GetTransform()->LocalPosition().x, -600) << "not parked before the countdown ends";

  ASSERT_GT(SecondsUntil([&] { return Started(); }), 0);
  const float margin = GameManager::CharacterBoundaryMargin;
  EXPECT_FLOAT_EQ(reserve->GetTransform()->LocalPosition().x, 2 * (-1000 + margin + 200));
  EXPECT_FLOAT_EQ(waiting->GetTransform()->LocalPosition().x, 2 * (1000 - margin - 200));
  EXPECT_LT(player->GetTransform()->LocalPosition().x, 0) << "the active fighters stay in the arena";
  EXPECT_GT(enemy->GetTransform()->LocalPosition().x, 0);
  for (CharacterBase* f : {reserve, waiting}) Engine::Object::Destroy(f->GetGameObject());
}

// The pose plays on the opponent's rig and the countdown on its own object:
// a manager gone before either ends is not called back.
TEST_F(FightStart, AManagerGoneDuringThePoseOrTheCountdownIsNotCalledBack) {
  struct Case {
    const char* name;
    bool duringPose;
  };
  const Case cases[] = {{"during a boss's pose", true}, {"during the countdown", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Story(5);
    startedAt = Engine::Time::CurrentTime();
    Begin(EnumSkeleton::OrcBoss);
    ASSERT_GT(SecondsUntil([&] {
                return c.duringPose ? enemy->Skeleton->CurrentAnimation == EnumSkeletonAnimation::ShowForce01
                                    : CountdownStarted();
              }),
              0);
    StartCounterController* counter = fight->StartCounter.Get();
    Engine::Object::Destroy(fight->GetGameObject());
    host.StepSeconds(4);
    EXPECT_FALSE(player->IsControlsAvailable());
    EXPECT_FALSE(enemy->IsControlsAvailable());
    if (counter) Engine::Object::Destroy(counter->GetGameObject());
    for (CharacterBase* f : {player, enemy}) Engine::Object::Destroy(f->GetGameObject());
    host.Step();
  }
}

TEST_F(FightStart, AStoryFightPastLevelEightOpensTheBoostsPopupAndCountsDownOnlyOnceItHides) {
  Story(9);
  Begin();
  const float asked = SecondsUntil([&] { return Front() || popups->IsWhileShowing() || !popups->Queue().empty(); });
  EXPECT_NEAR(asked, GameManager::PreFightDelay, 2 * kFrame);
  host.StepSeconds(3);
  ASSERT_TRUE(Front() && Front()->Type == EnumPopup::Boosts);
  EXPECT_FALSE(CountdownStarted());

  Front()->HideClickInstantForced();
  EXPECT_GT(SecondsUntil([&] { return CountdownStarted(); }), 0);
}

TEST_F(FightStart, TheColosseumOpensThePerksPopupWithTheBackKeyLockedWhateverTheTutorial) {
  tutorials.fightAndInventoryFinished = false;
  entryStep = 3;
  GameManager::CurrentGameType = GameType::Competitive;
  Begin();
  SecondsUntil([&] { return Front() && Front()->Type == EnumPopup::Perks; });
  ASSERT_TRUE(Front() && Front()->Type == EnumPopup::Perks);
  EXPECT_TRUE(back->isLocked());

  Front()->HideClickInstantForced();
  host.StepSeconds(1);
  EXPECT_FALSE(back->isLocked());
}

// Real time: the client that is not the room's master says it is ready 2 s
// (real time) after the counter start; the master's start message starts
// the countdown; an opponent that never answers leaves the cancel button.
TEST_F(FightStart, ARealTimeFightStartsOnTheMastersStartMessage) {
  Testing::RecordingConnection room;
  room.master = false;
  // The session hears the hand-shake's last messages in the fight.
  Engine::GameObject::Create("Session")->AddComponent<RealTimePvPManager>()->SetupConnection();
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  GameManager::CurrentGameType = GameType::QuickMatch;
  Begin();
  auto readySent = [&room] {
    for (const auto& m : room.sent)
      if (m.id == GameMessages::ReadyMessage && m.targets == NetworkTargets::Others) return true;
    return false;
  };
  const float ready = SecondsUntil(readySent);
  EXPECT_NEAR(ready, GameManager::PreFightDelay + GameManager::RealTimeReadyDelay, 3 * kFrame);
  EXPECT_TRUE(fight->realTimePvPWaitingForOpponentContent->ActiveSelf());
  host.StepSeconds(5);
  EXPECT_FALSE(CountdownStarted());
  EXPECT_FALSE(enemy->Skeleton->CurrentAnimation == EnumSkeletonAnimation::ShowForce01);

  room.Receive(GameMessages::StartMessage, "");
  EXPECT_TRUE(CountdownStarted());
  EXPECT_FALSE(fight->realTimePvPWaitingForOpponentContent->ActiveSelf());
  EXPECT_GT(SecondsUntil([&] { return Started(); }), 0);
}

TEST_F(FightStart, TheMasterAnswersTheReadyMessageAndAFightWithoutAnswerOffersTheCancel) {
  Testing::RecordingConnection room;
  Engine::GameObject::Create("Session")->AddComponent<RealTimePvPManager>()->SetupConnection();
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  GameManager::CurrentGameType = GameType::QuickMatch;
  Begin();
  EXPECT_GT(SecondsUntil([&] { return fight->realTimePvPCancelButton->GetGameObject()->ActiveSelf(); }),
            GameManager::PreFightDelay + GameManager::RealTimeCancelDelay - 3 * kFrame);
  EXPECT_TRUE(room.sent.empty()) << "the master sends no ready message";

  room.Receive(GameMessages::ReadyMessage, "");
  ASSERT_FALSE(room.sent.empty());
  EXPECT_EQ(room.sent.back().id, GameMessages::StartMessage);
  EXPECT_EQ(room.sent.back().targets, NetworkTargets::All);
  EXPECT_TRUE(CountdownStarted());
}

// The entry tutorial's first step hands the start to its in-fight flow;
// at its other steps the start waits for the tutorial.
TEST_F(FightStart, TheEntryTutorialHoldsTheStart) {
  std::function<void()> tutorialDone;
  NeighbourEntry<void(std::function<void()>)> flow{FightNeighbours::InitializeInGameTutorialFlow,
                                                   [&](std::function<void()> done) { tutorialDone = done; }};
  entryStep = 1;
  Begin();
  host.StepSeconds(10);
  EXPECT_FALSE(CountdownStarted());
  EXPECT_FALSE(tutorialDone);
  End();

  entryStep = FightNeighbours::TutorialEntryStartEasyFight;
  startedAt = Engine::Time::CurrentTime();
  Begin();
  SecondsUntil([&] { return static_cast<bool>(tutorialDone); });
  ASSERT_TRUE(tutorialDone);
  host.StepSeconds(5);
  EXPECT_FALSE(CountdownStarted());
  tutorialDone();
  // The opponent's pose, then 0.2 s, then the countdown.
  EXPECT_GT(SecondsUntil([&] { return CountdownStarted(); }), 0);
}

TEST_F(FightStart, TheWorldBossTimersEndFinishesTheFightAndShowsTheResult) {
  GameManager::CurrentGameMode = GameMode::MultiPlayer;
  GameManager::CurrentGameType = GameType::WorldBoss;
  remote.remote["_GAME_WORLD_BOSS_TIME"] = "2";
  Begin();
  SecondsUntil([&] { return Started(); });
  ASSERT_TRUE(fight->timerInGameplay->IsRunning());
  host.StepSeconds(2.1);
  EXPECT_TRUE(fight->IsGameFinished);
  EXPECT_FALSE(fight->IsResultPopupShown);
  // The zoom slows the game down: 0.65 s of game time take longer.
  EXPECT_LT(Engine::Time::TimeScale(), 1);
  EXPECT_EQ(follow->ObjectToFollow.Get(), player->Skeleton->Container->GetTransform())
      << "a world boss fight's zoom shows the hero";
  const float end = Engine::Time::CurrentTime() + GamePlayCameraManager::DeathShotTime + 0.05f;
  while (Engine::Time::CurrentTime() < end) host.Step();
  EXPECT_TRUE(fight->IsResultPopupShown);
}

}  // namespace
