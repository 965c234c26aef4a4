// The fight camera's effects on the fight scene's camera: the shake's
// jitter (its size, its end, its stream, and how it rides on the follow),
// the two flashes, and the death zoom with what it slows, aims, widens and
// brings back 0.65 s later.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "balance/constants/VARNConstants.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "state/SharedManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/CameraShakeProbe.h"

namespace {

using namespace Quenthal;
using M = GamePlayCameraManager;

// Runs the camera's shake, flash and death zoom on a team fight scene whose camera, follow and
// fighters come from the base fixture. The three effects act on shared state: shakes add offsets
// to the camera's place, flashes drive one sprite's alpha, and the zoom changes the time scale,
// the fixed step, the follow's limits and speed, and the fighters' controls. The tests read that
// state at set moments, often just before and just after a deadline. A zoom has two stages to keep
// apart: the shot, which ends in the callback and the result check, and the slower return of the
// speed after it.
class CameraEffects : public Testing::TeamFightFixture {
 protected:
  Engine::Vector3 Position() const { return camera->GetTransform()->Position(); }
  Engine::SlicedSprite& Flash() const { return *camera->Flash.Get(); }
  Engine::Camera& View() const { return *camera->GetCamera(); }

  int resultCalls = 0;
  // Counts calls to the result check for as long as the fixture lives. The lambda writes to the
  // counter above through the fixture.
  NeighbourEntry<void()> resultCall{FightResultNeighbours::StartReachabilityCheck, [this] { ++resultCalls; }};
};

// ---- shake ----

TEST_F(CameraEffects, AShakeStaysWithinAFifthOfItsStrengthAndEndsWhereItBegan) {
  const Engine::Vector3 start = Position();
  // A strength of 10 allows at most 2 units on each axis, a fifth of it.
  camera->Shake(10, 0.5f);
  float widest = 0;
  bool moved = false;
  for (int frame = 0; frame < 40; ++frame) {
    host.Step();
    const Engine::Vector3 off = Position() - start;
    widest = std::max({widest, std::fabs(off.x), std::fabs(off.y)});
    // Without this flag a camera that never moved would pass the limits and the return to the
    // start.
    moved = moved || off.x != 0 || off.y != 0;
    EXPECT_FLOAT_EQ(off.z, 0);
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(widest, 2.0f + 1e-4f);
  EXPECT_NEAR(Position().x, start.x, 1e-4f);
  EXPECT_NEAR(Position().y, start.y, 1e-4f);
  EXPECT_EQ(camera->ShakeOffset().x, 0);
}

TEST_F(CameraEffects, AShakeOfNoTimeEndsAtOnce) {
  const Engine::Vector3 start = Position();
  // With no time to run, the shake must not leave an offset behind, neither at once nor on the
  // frames that follow.
  camera->Shake(10, 0);
  EXPECT_EQ(Position().x, start.x);
  host.Step(3);
  EXPECT_EQ(Position().x, start.x);
  EXPECT_EQ(Position().y, start.y);
}

TEST_F(CameraEffects, TheJitterDrawsFromThePresentationStreamOnly) {
  auto gameplay = std::make_shared<Engine::ScriptedRandom>();
  auto presentation = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource gameplayScope{gameplay};
  Engine::ScopedRandomSource presentationScope{presentation, Engine::RandomStreamKind::Presentation};
  // These wait in the gameplay stream only to show that nobody takes them.
  gameplay->PushValues({0.5f, 0.5f});
  // Unit 0.75 is 0.5 of [-1, 1], unit 0.25 is -0.5.
  presentation->PushValues({0.75f, 0.25f});
  const Engine::Vector3 start = Position();
  // A fifth of 20 is 4, so the draws of 0.5 and -0.5 move the camera by 2 and -2. One step uses
  // exactly two values, one for each axis.
  camera->Shake(20, 1);
  host.Step();
  EXPECT_NEAR(Position().x - start.x, 2, 1e-4f);
  EXPECT_NEAR(Position().y - start.y, -2, 1e-4f);
  EXPECT_EQ(presentation->PendingValues(), 0u);
  EXPECT_EQ(gameplay->PendingValues(), 2u) << "the gameplay stream is untouched";
}

TEST_F(CameraEffects, OverlappingShakesEachTakeBackTheirOwnOffset) {
  Testing::CameraShakeProbe probe(*camera);
  camera->Shake(10, 0.3f);
  host.Step();
  camera->Shake(25, 0.6f);
  host.Step();
  // The strengths add up, 10 and 25 making 35. When the short shake ends it must subtract its own
  // 10; resetting the total to zero would cut the longer one off.
  EXPECT_FLOAT_EQ(probe.Strength(), 35) << "both shakes at once";
  StepGameSeconds(0.35f);
  EXPECT_FLOAT_EQ(probe.Strength(), 25) << "the short one took back its own";
  EXPECT_TRUE(probe.Square());
  // The second shake is now past its 0.6 s, and its 25 goes as well.
  StepGameSeconds(0.3f);
  EXPECT_FLOAT_EQ(probe.Strength(), 0);
}

// The follow moves the camera's own place under the jitter: held at a
// limit it still shows the shake, and following a fighter it neither keeps
// part of the jitter nor loses its way.
TEST_F(CameraEffects, TheFollowNeitherCancelsNorKeepsTheJitter) {
  struct Case {
    const char* name;
    float fighterX;
    float expectedX;  // where the camera comes to rest
  } cases[] = {{"held at the right limit", 900, 300}, {"following freely", 100, 100}};
  CharacterBase* hero = Fighter(0, false);
  Testing::CameraShakeProbe probe(*camera);
  follow->IsActive = true;
  follow->UseZoomInOut = false;
  follow->LeftBoundary = -300;
  follow->RightBoundary = 300;
  // Full speed, so the camera comes to rest within the five steps below.
  follow->FollowSpeed = 1;
  follow->ObjectToFollow = hero->GetTransform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->GetTransform()->SetPosition({c.fighterX, -70, 0});
    host.Step(5);
    ASSERT_NEAR(Position().x, c.expectedX, 1e-3f);
    camera->Shake(50, 0.5f);
    host.Step(2);
    // A strength of 50 shows as 10 units, a fifth. In the first case that puts the camera at 310,
    // beyond its limit of 300, because the limit holds the followed place and not the jitter on
    // top.
    EXPECT_NEAR(Position().x, c.expectedX + 10, 1e-3f);
    EXPECT_NEAR(Position().y, follow->BottomBoundary + 10, 1e-3f);
    StepGameSeconds(0.6f);
    // If the follow had taken the shaken position as its own, part of the 10 units would remain
    // here.
    EXPECT_NEAR(Position().x, c.expectedX, 1e-3f);
    EXPECT_NEAR(Position().y, follow->BottomBoundary, 1e-3f);
  }
}

// ---- flash ----

TEST_F(CameraEffects, TheFlashesRunFromTheirAlphaToTheOtherAndStayActive) {
  EXPECT_FALSE(Flash().GetGameObject()->ActiveSelf()) << "hidden until the first flash";
  // The time is for one way, so the whole trip from 0 to 1 and back takes one second.
  camera->PlayFlashEffect_PingPong(0.5f, 0, 1);
  EXPECT_TRUE(Flash().GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0);
  EXPECT_EQ(Flash().GetColor().r, 1);
  StepGameSeconds(0.25f);
  EXPECT_NEAR(Flash().Alpha(), 0.5f, 0.02f) << "half way there, easing in and out";
  StepGameSeconds(0.25f);
  EXPECT_NEAR(Flash().Alpha(), 1, 0.01f) << "there";
  StepGameSeconds(0.25f);
  EXPECT_NEAR(Flash().Alpha(), 0.5f, 0.02f) << "on the way back";
  StepGameSeconds(0.3f);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0) << "and back";
  EXPECT_TRUE(Flash().GetGameObject()->ActiveSelf());

  camera->PlayFlashEffect(0.4f, 0.8f, 0.2f);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0.8f);
  // Longer than the 0.8 s a trip there and back would need, so a flash that wrongly turned round
  // would be seen at 0.8 again.
  StepGameSeconds(1);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0.2f) << "one way only";
  EXPECT_TRUE(Flash().GetGameObject()->ActiveSelf());
}

// ---- death zoom ----

TEST_F(CameraEffects, TheZoomSlowsFlashesAimsAndWidensThenRestoresAfter065Seconds) {
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->screnWidth = 1066;
  VARNConstants::VARNDefaultTimeScale = 1.5f;
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  host.Step();
  // These limits are kept, because the widening is measured from the defaults and not from
  // wherever the limits stand.
  const float left = follow->defaultLeftBoundary = -400;
  const float right = follow->defaultRightBoundary = 400;
  follow->FollowSpeed = 0.1f;
  int called = 0;

  camera->ZoomToPlayerWithDieAnimation(opponent, true, true, [&] { ++called; });
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.2f) << "the default less 0.3";
  // The fixed step shrinks from 0.02 to 0.006 for the length of the shot.
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.006f);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 1);
  EXPECT_TRUE(Flash().GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(follow->FollowSpeed, 0.5f);
  // The follow turns to the fallen fighter, and its own zooming is switched off so that it does
  // not work against the size the shot sets.
  EXPECT_EQ(Aimed(), opponent);
  EXPECT_FALSE(follow->UseZoomInOut);
  EXPECT_FALSE(hero->isControlsAvailable);
  EXPECT_FALSE(opponent->isControlsAvailable);

  StepGameSeconds(M::DeathZoomTime);
  EXPECT_NEAR(Engine::Time::TimeScale(), 0.3f, 1e-4f);
  EXPECT_NEAR(View().OrthographicSize(), 225, 1e-3f);
  EXPECT_NEAR(follow->FollowSpeed, 0.2f, 1e-4f);
  EXPECT_NEAR(follow->LeftBoundary, left - 250, 1e-3f);
  EXPECT_NEAR(follow->RightBoundary, right + 250, 1e-3f);
  EXPECT_GT(Flash().Alpha(), 0) << "the flash fades over 0.75 s";

  // Ends 0.02 s short of the shot's end, and the 0.04 s below crosses it, so the callback and the
  // result check are pinned to that moment.
  StepGameSeconds(M::DeathShotTime - M::DeathZoomTime - 0.02f);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(resultCalls, 0);
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.006f);
  StepGameSeconds(0.04f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(resultCalls, 1);
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  // The fixed step is back at once while the time scale only starts its way up to 1.5, so for a
  // while the two do not match.
  EXPECT_LT(Engine::Time::TimeScale(), 1.5f) << "eased back, not set";
  EXPECT_GT(Flash().Alpha(), 0) << "the flash fades until 0.75 s";
  // About 0.77 s after the start, just past the flash's 0.75 s.
  StepGameSeconds(0.1f);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0);

  StepGameSeconds(M::RestoreTime - 0.1f);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5f);
  EXPECT_FLOAT_EQ(Flash().Alpha(), 0);
  EXPECT_NEAR(View().OrthographicSize(), 225, 1e-3f) << "the camera stays close";
  // Still one call each after the restore, so the end of the shot is reported a single time.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(resultCalls, 1);
}

TEST_F(CameraEffects, TheLimitsWidenLessOnAWiderScreenAndNotBeforeItsWidthIsKnown) {
  struct Case {
    float screenWidth;
    float widening;
  } cases[] = {{1066, 250}, {2132, 125}, {0, 0}};
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  CharacterBase* opponent = Fighter(300, true);
  host.Step();
  follow->defaultLeftBoundary = -400;
  follow->defaultRightBoundary = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenWidth);
    shared->screnWidth = c.screenWidth;
    camera->ZoomToPlayerWithDieAnimation(opponent, true, false);
    StepGameSeconds(M::DeathZoomTime + 0.05f);
    EXPECT_NEAR(follow->LeftBoundary, -400 - c.widening, 1e-3f);
    EXPECT_NEAR(follow->RightBoundary, 400 + c.widening, 1e-3f);
    // Lets the shot end before the next case starts a new one from the same default limits.
    StepGameSeconds(1);
  }
}

TEST_F(CameraEffects, AWorldBossZoomAimsAtTheHeroAndKeepsTheViewLow) {
  GameManager::CurrentGameType = GameType::WorldBoss;
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* boss = Fighter(300, true);
  host.Step();
  camera->ZoomToPlayerWithDieAnimation(boss, true, false);
  // The boss is the one passed in, yet the follow is aimed at the hero in this game type.
  EXPECT_EQ(Aimed(), hero);
  EXPECT_FLOAT_EQ(follow->BottomBoundary, 45);
  // The default is changed along with the current limit, so going back to the default keeps the
  // view low too.
  EXPECT_FLOAT_EQ(follow->defaultBottomBoundary, 45);
}

TEST_F(CameraEffects, WithoutTheZoomTheControlsStillGoAndTheRestCome065SecondsLater) {
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  host.Step();
  // A speed other than the default, to show that the call itself leaves the time scale alone and
  // that the restore still brings it to 1.
  Engine::Time::SetTimeScale(0.5f);
  const float size = View().OrthographicSize();
  const float speed = follow->FollowSpeed;
  int called = 0;
  camera->ZoomToPlayerWithDieAnimation(opponent, false, true, [&] { ++called; });
  EXPECT_FALSE(hero->isControlsAvailable);
  EXPECT_FALSE(opponent->isControlsAvailable);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  EXPECT_FALSE(Flash().GetGameObject()->ActiveSelf());
  // Nothing is aimed at, slowed or flashed without the zoom; only the controls go at once.
  EXPECT_EQ(Aimed(), nullptr);

  StepGameSeconds(M::DeathShotTime - 0.02f);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(resultCalls, 0);
  // The callback and the result check keep the same 0.65 s delay as with the zoom, so the fight's
  // end does not depend on whether the shot was shown.
  StepGameSeconds(0.04f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(resultCalls, 1);
  StepGameSeconds(M::RestoreTime);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1) << "the default speed";
  // The view size and the follow speed were never changed, so they must match the values read
  // before the call.
  EXPECT_FLOAT_EQ(View().OrthographicSize(), size);
  EXPECT_FLOAT_EQ(follow->FollowSpeed, speed);
}

TEST_F(CameraEffects, TheControlsGoOnlyInTheModesThatZoomAndNotForAHeroFallenOnABossLevel) {
  // The last field says whether the controls are taken. Three rows vary the hero's death and the
  // boss separately, because only both together spare the controls in single player.
  struct Case {
    const char* name;
    GameMode mode;
    bool heroDead;
    int32_t bossId;
    bool taken;
  } cases[] = {
      {"single player", GameMode::SinglePlayer, false, -1, true},
      {"multiplayer", GameMode::MultiPlayer, false, -1, true},
      {"the living room's multiplayer", GameMode::MultiPlayerAppleTV, false, -1, true},
      {"a fallen hero without a boss", GameMode::SinglePlayer, true, -1, true},
      {"a living hero on a boss level", GameMode::SinglePlayer, false, 3, true},
      {"a fallen hero on a boss level", GameMode::SinglePlayer, true, 3, false},
      {"the survival tower", GameMode::SurvivalTower, false, -1, false},
      {"real-time PvP", GameMode::MultiPlayerRealTime, false, -1, false},
      {"clan fights", GameMode::ClanFights, false, -1, false},
  };
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  // A third fighter, so the check covers a team mate as well as the two who are fighting.
  CharacterBase* mate = Fighter(-350, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    shared->SelectedLevelBossID = c.bossId;
    hero->HP = c.heroDead ? 0 : kMaxHP;
    // The case before may have taken the controls, and nothing here gives them back by itself.
    for (CharacterBase* f : {hero, opponent, mate}) f->isControlsAvailable = true;
    // The fallen fighter is the one passed in: the hero when his HP is 0, otherwise the opponent.
    // The zoom is off, so the mode alone decides about the controls.
    camera->ZoomToPlayerWithDieAnimation(c.heroDead ? hero : opponent, false, false);
    for (CharacterBase* f : {hero, opponent, mate}) EXPECT_EQ(f->isControlsAvailable, !c.taken);
  }
}

}  // namespace
