// Fighters in the arena: availability, clamping to the edges, the thumbstick
// step, walking backwards, walking into and out of the screen with hops,
// facing, the dash, freezing, the real-time input messages and the position
// queries.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/presentation/FootStepsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "net/realtime/Networking.h"
#include "state/SharedManager.h"
#include "tests/support/FootprintPool.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

// The host runs on this frame time, so a walking step in a test is not scaled up or down: the step
// factor is 1 at 60 frames a second.
constexpr float kFrame = 1.0f / 60;

// Each test gets a running host with a fight scene, an arena, a floor and a game manager. Tests
// either call BaseUpdate() on one fighter to measure a single update, or step the host when
// timers, physics or input must run too.
class FighterMovement : public ::testing::Test {
 protected:
  FighterMovement() {
    // Game mode, event type and similar settings are static and would carry over from one test to
    // the next, so they are reset before and after each test.
    Engine::RunWideState::Reset();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
    // With these edges and no arena size set, the clamp lies at -800 and 800, which is 210 inside
    // each boundary. Many expected positions below rest on that.
    fight->LeftBoundary = -1010;
    fight->RightBoundary = 1010;
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    // The collider is 100 high and centred at -120, so its top lies at -120 + 50 = -70, the height
    // at which the fighters are placed. Its width of 4000 reaches from -2000 to 2000, which also
    // carries fighters walking in from -1500.
    ground->GetTransform()->SetPosition({0, -120, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({4000, 100});
    // Movement steps scale with the last frame's time.
    host.Step();
  }
  // The body of the destructor runs before the members are destroyed, so the reset happens while
  // the host still exists.
  ~FighterMovement() override { Engine::RunWideState::Reset(); }

  // A fighter standing at (x, -70) with a bare rig on it, the active one of
  // its side, clamped.
  template <class T = CharacterBase>
  T* Fighter(float x, bool isEnemy = false, EnumClass type = EnumClass::Archer) {
    // There is no Rigidbody on this object, so gravity does not pull it and its height stays where
    // the test puts it. Tests that need real jumps and landings use RiggedFighter() instead.
    auto* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
    object->GetTransform()->SetPosition({x, -70, 0});
    T* fighter = object->template AddComponent<T>();
    // The rig's object is a child of the fighter's, so it moves along with it.
    auto* rig = Engine::GameObject::Create("Skeleton", object->GetTransform())->AddComponent<SkeletonController>();
    rig->Type = type;
    rig->IsEnemy = isEnemy;
    // Rig and fighter point at each other. Nothing here runs InitializeSkeleton(), so both links
    // are set by hand.
    rig->ReferencedCharacter = fighter;
    fighter->Skeleton = rig;
    // The stats have to be created before the arrow access on the next line can write into them.
    fighter->Stats.emplace();
    fighter->Stats->baseMovementSpeed = 10;
    fighter->IsEnemy = isEnemy;
    fighter->IsMainCharacter = true;
    // This lets BaseUpdate() hold the fighter inside the edges. Tests that start a fighter outside
    // the arena switch it off again.
    fighter->UpdateClamp = true;
    // Health must be above zero, since a fighter without HP neither turns to its opponent nor
    // counts as a target to face.
    fighter->HP = 100;
    return fighter;
  }
  // A fighter with a body and the rig of its body's tables, which jumps and
  // lands on the ground, set up the way a fight does it.
  template <class T>
  T* RiggedFighter(float x, bool isEnemy, EnumSkeleton body) {
    auto* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
    object->GetTransform()->SetPosition({x, -70, 0});
    T* fighter = object->template AddComponent<T>();
    // Frozen rotation keeps the body upright when it meets the ground.
    object->AddComponent<Engine::Rigidbody>()->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    fighter->InitializeSkeleton(body, 0, isEnemy, Engine::JsonValue{}, false, false);
    // The check lets a missing rig show up as a failed expectation on the next line rather than as
    // a null access here.
    if (fighter->Skeleton) fighter->Skeleton->ReferencedCharacter = fighter;
    EXPECT_TRUE(fighter->Skeleton);
    fighter->Stats.emplace();
    fighter->Stats->baseMovementSpeed = 10;
    fighter->IsEnemy = isEnemy;
    fighter->IsMainCharacter = true;
    fighter->HP = 100;
    return fighter;
  }
  static float LocalX(const CharacterBase* f) { return f->GetTransform()->LocalPosition().x; }
  // Only x changes; y and z are read back first, so a fighter placed in the air or on the floor
  // stays at its height.
  static void SetLocalX(CharacterBase* f, float x) {
    Engine::Vector3 p = f->GetTransform()->LocalPosition();
    p.x = x;
    f->GetTransform()->SetLocalPosition(p);
  }
  // The three values are static and stay in force for every fighter made afterwards, until the
  // next RunWideState::Reset().
  static void SinglePlayerEvent(SpecialGameEventType event) {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::SpecialGameEvent;
    GameManager::CurrentSpecialGameEventType = event;
  }

  // Members are built from top to bottom: the host must exist before the game manager's object is
  // created, and that object before the constructor body sets its edges.
  Engine::TestHost host{{.frameTime = kFrame}};
  Testing::RemoteParametersFake remote;
  // The object owns its component, so the fixture holds a plain pointer and never deletes it.
  GameManager* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
};

TEST_F(FighterMovement, ControlsAreRefusedByEachOfTheirConditions) {
  // The setters capture nothing, which is what allows the lambdas to be stored as plain function
  // pointers. Each one brings about a single reason for refusal.
  struct Case {
    const char* name;
    void (*set)(CharacterBase&, GameManager&);
  };
  const Case cases[] = {
      {"controls off", [](CharacterBase& f, GameManager&) { f.SetIsControlsAvailable(false); }},
      {"walking in", [](CharacterBase& f, GameManager&) { f.GoIntoScreen = true; }},
      {"walking out", [](CharacterBase& f, GameManager&) { f.GoOutOfScreen = true; }},
      {"fight's controls off", [](CharacterBase&, GameManager& g) { g.IsControlsAvailable = false; }},
      {"lying", [](CharacterBase& f, GameManager&) { f.Skeleton->CurrentAnimation = EnumSkeletonAnimation::Lay; }},
      {"getting up",
       [](CharacterBase& f, GameManager&) { f.Skeleton->CurrentAnimation = EnumSkeletonAnimation::Stand; }},
      {"dying", [](CharacterBase& f, GameManager&) { f.Skeleton->IsWhileDying = true; }},
      {"not the active one", [](CharacterBase& f, GameManager&) { f.IsMainCharacter = false; }},
      {"frozen", [](CharacterBase& f, GameManager&) { f.IsWhileFreeze = true; }},
      {"pulled", [](CharacterBase& f, GameManager&) { f.IsWhilePull = true; }},
      {"clan fight held",
       [](CharacterBase& f, GameManager&) {
         // The flag is set together with the clan fight mode. The reset at the start of the next
         // pass takes the mode away again.
         GameManager::CurrentGameMode = GameMode::ClanFights;
         f.ClanFightsControlsAvailable = false;
       }},
      {"object inactive", [](CharacterBase& f, GameManager&) { f.GetGameObject()->SetActive(false); }},
  };
  // The untouched fighter is the control sample: it has its controls, so a refusal in the loop
  // comes from the one thing the case changed.
  CharacterBase* plain = Fighter(0);
  EXPECT_TRUE(plain->IsControlsAvailable());
  EXPECT_TRUE(plain->IsMoveEnabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RunWideState::Reset();
    // The game manager is shared by all the cases, and one of them switches its controls off, so
    // they are switched on again for each pass.
    fight->IsControlsAvailable = true;
    // A new fighter for each case keeps the flags of earlier cases from adding up.
    CharacterBase* f = Fighter(0);
    c.set(*f, *fight);
    EXPECT_FALSE(f->IsControlsAvailable());
    EXPECT_FALSE(f->ButtonSkillX(0));
    // Walking in or out steps on without controls.
    const bool walking = f->GoIntoScreen || f->GoOutOfScreen;
    // The position is taken before the press, so that a refused press can be shown to leave x
    // exactly as it was.
    const float x = LocalX(f);
    f->ButtonRight();
    if (!walking) {
      EXPECT_EQ(LocalX(f), x);
    }
  }
  // Movement is barred only by the rig's state, the active side and freezing.
  CharacterBase* held = Fighter(0);
  // Switched-off controls refuse input but do not bar movement, which is what lets a fighter
  // without controls still be walked in or out. A pull bars both.
  held->SetIsControlsAvailable(false);
  EXPECT_TRUE(held->IsMoveEnabled());
  held->IsWhilePull = true;
  EXPECT_FALSE(held->IsMoveEnabled());
}

TEST_F(FighterMovement, ClampEdgesLieInsideTheArenaAndTheSumoEnemyFurtherIn) {
  CharacterBase* hero = Fighter(0);
  EXPECT_EQ(hero->clampLeftPositionX(), -800);
  EXPECT_EQ(hero->clampRightPositionX(), 800);
  EXPECT_EQ(hero->LeftMaxPosition(), -800);

  // An arena size of 300 brings each edge in by 100, from 800 to 700. Zero gives the same edges as
  // before and is put back for the checks that follow.
  SharedManager::ArenaSize = 300;
  EXPECT_EQ(hero->clampLeftPositionX(), -700);
  EXPECT_EQ(hero->clampRightPositionX(), 700);
  SharedManager::ArenaSize = 0;

  struct Case {
    float from, to;
  };
  // 900 comes back to 800 and -950 to -800, while 120 lies between the edges and must not be
  // touched.
  for (const Case& c : {Case{900, 800}, Case{-950, -800}, Case{120, 120}}) {
    SetLocalX(hero, c.from);
    hero->BaseUpdate();
    EXPECT_EQ(LocalX(hero), c.to) << c.from;
  }

  // Not the active one: neither the update nor a step holds it in.
  CharacterBase* bench = Fighter(900, true);
  // BaseUpdate() leaves an inactive fighter at 900, but ClampPosition() does not ask who is active
  // and brings it to 800 when called directly.
  bench->IsMainCharacter = false;
  bench->BaseUpdate();
  EXPECT_EQ(LocalX(bench), 900);
  bench->ClampPosition();
  EXPECT_EQ(LocalX(bench), 800);

  SinglePlayerEvent(SpecialGameEventType::Sumo);
  // The enemy starts 10 short of its edge at 650, and later 5 short of the one at -650, so that
  // five presses run into the edge. An exact match shows that it stops there and does not
  // overshoot.
  CharacterBase* enemy = Fighter(640, true);
  EXPECT_EQ(enemy->LeftMaxPosition(), -650);
  EXPECT_EQ(enemy->RightMaxPosition(), 650);
  for (int i = 0; i < 5; ++i) enemy->ButtonRight();
  EXPECT_EQ(LocalX(enemy), 650);
  SetLocalX(enemy, -645);
  for (int i = 0; i < 5; ++i) enemy->ButtonLeft();
  EXPECT_EQ(LocalX(enemy), -650);
  // The event's hero walks unheld, and the update clamps nobody.
  SetLocalX(hero, 900);
  hero->BaseUpdate();
  hero->ButtonRight();
  EXPECT_GT(LocalX(hero), 900);
}

TEST_F(FighterMovement, TheStickMovesOnlyPastItsSensitivity) {
  struct Case {
    float axis, sensitivity;
    bool moves;
  };
  // The size of the deflection counts, not its sign: -0.2 stays below 0.3 and does nothing, while
  // -0.5 passes it and moves the fighter left.
  for (const Case& c : {Case{0.05f, 0.1f, false}, Case{0.2f, 0.1f, true}, Case{-0.2f, 0.3f, false},
                        Case{-0.5f, 0.3f, true}}) {
    SCOPED_TRACE(c.axis);
    CharacterBase* f = Fighter(0);
    // The return value, the change of position and the manipulation flag must agree, and the
    // sensitivity is stored even when the stick does not move the fighter.
    EXPECT_EQ(f->updateMovemenetWithXAxis(c.axis, c.sensitivity), c.moves);
    EXPECT_EQ(f->thumbstickSensitivity, c.sensitivity);
    EXPECT_EQ(LocalX(f) != 0, c.moves);
    EXPECT_EQ(f->isWhileThumbstickManipulation, c.moves);
  }
  // -1 keeps the stored sensitivity.
  CharacterBase* f = Fighter(0);
  // The first call stores 0.3. The second passes -1, and 0.25 is refused because it is held
  // against the stored 0.3; taken literally, -1 would have let it through.
  f->updateMovemenetWithXAxis(0.2f, 0.3f);
  EXPECT_FALSE(f->updateMovemenetWithXAxis(0.25f, -1));
  EXPECT_EQ(f->thumbstickSensitivity, 0.3f);
  // A dash takes over the stick.
  f->IsWhileDoubleMove = true;
  EXPECT_FALSE(f->updateMovemenetWithXAxis(1, -1));
}

TEST_F(FighterMovement, WalkingAwayFromTheFacingSideGoesBackwardsAtSixTenths) {
  CharacterBase* f = Fighter(0);
  // Not flipped means facing right, so a stick at -1 is a walk away from the facing side.
  ASSERT_FALSE(f->Skeleton->IsFlipped);
  ASSERT_TRUE(f->updateMovemenetWithXAxis(-1, -1));
  EXPECT_TRUE(f->Skeleton->IsGoingBackward);
  EXPECT_FLOAT_EQ(f->MovementStepFactor(), 0.6f);
  // CurrentMovementSpeed() already contains the factor of 0.6, whereas MovementSpeed() does not,
  // so the next check multiplies it in.
  EXPECT_FLOAT_EQ(LocalX(f), -f->CurrentMovementSpeed());
  EXPECT_NEAR(LocalX(f), -0.6f * f->MovementSpeed() * SharedManager::FPSBasedSpeed(), 1e-4f);
  // With a speed of zero the comparisons above would hold without any movement, so the speed
  // itself is checked too.
  EXPECT_GT(f->MovementSpeed(), 0);
  EXPECT_EQ(f->MovementDirection(), -1);

  ASSERT_TRUE(f->updateMovemenetWithXAxis(1, -1));
  EXPECT_FALSE(f->Skeleton->IsGoingBackward);
  EXPECT_FLOAT_EQ(f->MovementStepFactor(), 1);

  // In the air it is no backward walk.
  f->Skeleton->IsWhileJump = true;
  f->updateMovemenetWithXAxis(-1, -1);
  EXPECT_FALSE(f->Skeleton->IsGoingBackward);
  f->CancelMovementDirection();
  EXPECT_EQ(f->MovementDirection(), 0);
}

TEST_F(FighterMovement, AComputerEnemyHopsAtEveryTimerEndTheHeroAtMostTwice) {
  // Both start at -1500, which is 700 outside the left edge at -800, and walk right into the
  // arena.
  auto* enemy = RiggedFighter<EnemyController>(-1500, true, EnumSkeleton::OrcMale);
  enemy->IsAI = true;
  auto* hero = RiggedFighter<PlayerController>(-1500, false, EnumSkeleton::HumanFemale);
  // The casts give both list entries the same pointer type, which the braced list of the loop
  // needs.
  for (CharacterBase* f : {static_cast<CharacterBase*>(enemy), static_cast<CharacterBase*>(hero)}) {
    f->GoIntoScreen = true;
    f->SetIsControlsAvailable(false);
    // With the clamp on, the first update would put the fighters at the edge at once instead of
    // letting them walk.
    f->UpdateClamp = false;
  }
  // The enemy hops on every frame where the hop timer has run out.
  int enemyHops = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // The timer is read before the step because the step itself may restart it; read afterwards,
    // it would no longer tell whether a hop was due.
    const bool due = enemy->additionalJumpTimer <= 0;
    const int before = enemy->jumpsOnGoingIn;
    const float heroX = LocalX(hero);
    host.Step();
    EXPECT_EQ(enemy->jumpsOnGoingIn - before, due ? 1 : 0) << frame;
    enemyHops = enemy->jumpsOnGoingIn;
    // Six units a frame at 60 frames a second on the ground, whatever the
    // fighter's speed.
    if (!hero->Skeleton->IsWhileJump && !hero->Skeleton->IsWhileRoll && hero->GoIntoScreen) {
      EXPECT_NEAR(LocalX(hero) - heroX, 6, 0.01f) << frame;
    }
  }
  // The loop covers 90 frames, or 1.5 seconds. In that time the enemy goes on hopping, while the
  // hero stops after its second hop.
  EXPECT_GE(enemyHops, 9);
  EXPECT_EQ(hero->jumpsOnGoingIn, 2);

  // At 6 units a frame, the 700 units to the edge take about 117 frames. 90 have passed, so a
  // limit of 200 more leaves ample room.
  ASSERT_TRUE(host.RunUntil([&] { return !hero->GoIntoScreen && !enemy->GoIntoScreen; }, 200));
  for (CharacterBase* f : {static_cast<CharacterBase*>(enemy), static_cast<CharacterBase*>(hero)}) {
    // Arriving gives back what was switched off before the walk: the controls and the clamp. The
    // fighter can also be hit from then on.
    EXPECT_TRUE(f->isControlsAvailable);
    EXPECT_TRUE(f->UpdateClamp);
    EXPECT_TRUE(f->Skeleton->isVulnerable);
    EXPECT_GT(LocalX(f), -800);
  }
}

TEST_F(FighterMovement, AFighterWithoutSpeedStillWalksInAndOut) {
  CharacterBase* in = Fighter(-1500);
  in->Stats->baseMovementSpeed = 0;
  in->GoIntoScreen = true;
  in->UpdateClamp = false;
  // Walking out ends at -1600, twice the edge of 800. From -1580 the first update moves 3 units
  // and later ones 5, giving -1583, -1588, -1593, -1598 and -1603, so the limit is passed on the
  // fifth of the ten updates.
  CharacterBase* out = Fighter(-1580);
  out->Stats->baseMovementSpeed = 0;
  out->GoOutOfScreen = true;
  out->UpdateClamp = false;
  // Without this flag the fighter walking out would stand still, as the next test shows.
  fight->IsAfterShowForceAnimation = true;
  for (int i = 0; i < 10; ++i) {
    in->BaseUpdate();
    out->BaseUpdate();
  }
  EXPECT_TRUE(std::isfinite(LocalX(in)));
  // The walk in takes 6 units a frame whatever the stats say, so ten updates lead from -1500 to
  // -1440.
  EXPECT_NEAR(LocalX(in), -1500 + 60, 0.01f);
  // Facing right, it backs away to the left until twice the edge.
  EXPECT_FALSE(out->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(out->GoOutOfScreen);
  EXPECT_LE(LocalX(out), -1600);
}

TEST_F(FighterMovement, WalkingOutWaitsForTheShowOfForce) {
  CharacterBase* f = Fighter(0);
  f->GoOutOfScreen = true;
  f->UpdateClamp = false;
  f->BaseUpdate();
  EXPECT_EQ(LocalX(f), 0);
  fight->IsAfterShowForceAnimation = true;
  // Five units a frame: backwards at six tenths on the ground, then whole in
  // the air after the first hop.
  f->BaseUpdate();
  // The first walking update starts on the ground: 5 * 0.6 = 3 units to the left. The first hop
  // comes in that same update.
  EXPECT_NEAR(LocalX(f), -3, 0.01f);
  EXPECT_EQ(f->jumpsOnGoingOut, 1);
  for (int i = 0; i < 19; ++i) f->BaseUpdate();
  // The other 19 updates each move the full 5 units, 95 in all, and so end at -98.
  EXPECT_NEAR(LocalX(f), -3 - 19 * 5, 0.01f);
  EXPECT_EQ(f->jumpsOnGoingOut, 2);
}

TEST_F(FighterMovement, BackingAwayRaisesAShieldOnlyForShieldClasses) {
  struct Case {
    EnumSkeleton body;
    bool shield;
  };
  // The two bodies differ in whether their class carries a shield. Both back away at the same
  // reduced speed, so the slowdown does not depend on the block.
  for (const Case& c : {Case{EnumSkeleton::HumanMale, true}, Case{EnumSkeleton::HumanFemale, false}}) {
    SCOPED_TRACE(EnumName(c.body));
    auto* f = RiggedFighter<PlayerController>(0, false, c.body);
    // The body is under physics here, so it gets a few frames to come to rest on the ground before
    // its position is read.
    host.Step(5);
    ASSERT_FALSE(f->Skeleton->IsFlipped);
    const float x = LocalX(f);
    ASSERT_TRUE(f->updateMovemenetWithXAxis(-1, -1));
    EXPECT_EQ(f->Skeleton->IsWhileBlock, c.shield);
    EXPECT_TRUE(f->Skeleton->IsGoingBackward);
    EXPECT_NEAR(x - LocalX(f), 0.6f * f->MovementSpeed() * SharedManager::FPSBasedSpeed(), 1e-4f);
    // Toward the facing side again: the block goes.
    ASSERT_TRUE(f->updateMovemenetWithXAxis(1, -1));
    EXPECT_FALSE(f->Skeleton->IsWhileBlock);
    EXPECT_FALSE(f->Skeleton->IsGoingBackward);

    // The block button follows the same rule as backing away: without a shield class, pressing it
    // has no effect.
    f->ButtonBlock();
    EXPECT_EQ(f->Skeleton->IsWhileBlock, c.shield);
    f->ReleaseButtonBlock();
    EXPECT_FALSE(f->Skeleton->IsWhileBlock);
  }
}

TEST_F(FighterMovement, TheButtonsReachTheRigWhileControlsAreAvailable) {
  auto* f = RiggedFighter<PlayerController>(0, false, EnumSkeleton::HumanMale);
  host.Step(5);
  // A held attack button asks for an attack every frame.
  f->ButtonA();
  host.Step();
  EXPECT_TRUE(f->Skeleton->IsWhileAttack);
  // The button has to be let go first. While held it would ask for the next attack as soon as one
  // ended, and the wait below might not see the gap.
  f->ButtonARelease();
  ASSERT_TRUE(host.RunUntil([&] { return !f->Skeleton->IsWhileAttack; }, 300));

  f->ButtonJump();
  EXPECT_TRUE(f->Skeleton->IsWhileJump);
  host.Step(10);
  EXPECT_GT(f->Height(), 0.1f);
  ASSERT_TRUE(host.RunUntil([&] { return !f->Skeleton->IsWhileJump; }, 300));

  // Held: nothing reaches the rig.
  f->SetIsControlsAvailable(false);
  f->ButtonA();
  host.Step();
  EXPECT_FALSE(f->Skeleton->IsWhileAttack);
  f->ButtonJump();
  f->ButtonBlock();
  EXPECT_FALSE(f->Skeleton->IsWhileJump);
  EXPECT_FALSE(f->Skeleton->IsWhileBlock);

  // A real-time jump is forced through the rig's real-time refusal.
  f->ButtonARelease();
  f->SetIsControlsAvailable(true);
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  f->ButtonJump();
  EXPECT_TRUE(f->Skeleton->IsWhileJump);
}

TEST_F(FighterMovement, TheStepFactorFollowsTheFrameTimeOnlyInRealTimeWithTheSwitch) {
  struct Case {
    const char* name;
    GameMode mode;
    const char* remoteSwitch;
    float frameTime;
    float k;
  };
  // The factor is the frame time times 60, kept between 0.5 and 3. 1/30 s gives 2; 0.1 s would
  // give 6 and is held at 3; 1/240 s would give 0.25 and is held at 0.5.
  const Case cases[] = {
      {"30 fps real-time, switch on", GameMode::MultiPlayerRealTime, "true", 1.0f / 30, 2},
      {"slow frames held at 3", GameMode::MultiPlayerRealTime, "true", 0.1f, 3},
      {"fast frames held at 0.5", GameMode::MultiPlayerRealTime, "true", 1.0f / 240, 0.5f},
      {"switch off", GameMode::MultiPlayerRealTime, "false", 1.0f / 30, 1},
      {"not real-time", GameMode::SinglePlayer, "true", 1.0f / 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes first, since it would otherwise undo the game mode that the case sets just
    // below.
    Engine::RunWideState::Reset();
    remote.remote["_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT"] = c.remoteSwitch;
    GameManager::CurrentGameMode = c.mode;
    host.SetFrameTime(c.frameTime);
    // The factor reads the time of the last frame, so one frame must pass before the new frame
    // time counts.
    host.Step();
    CharacterBase* f = Fighter(0);
    EXPECT_FLOAT_EQ(f->MovementFrameFactor(), c.k);
    f->ButtonRight();
    EXPECT_NEAR(LocalX(f), c.k * f->CurrentMovementSpeed(), 1e-3f);
  }
}

TEST_F(FighterMovement, RealTimeAttackAndJumpSendTheirMessagesWithThePositions) {
  Testing::RecordingConnection room;
  CharacterBase* hero = Fighter(-300);
  CharacterBase* enemy = Fighter(250.5f, true);
  // The positions in the messages are those of the fight's own fighters, so both have to be
  // registered with the game manager.
  fight->Player = hero;
  fight->Enemy = enemy;
  // The sender's own fighter's place.
  const std::string sync = "-300;-70";

  // Outside real-time fights nothing is sent.
  hero->ButtonA();
  hero->ButtonARelease();
  hero->ButtonJump();
  EXPECT_TRUE(room.sent.empty());

  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  hero->ButtonA();
  EXPECT_TRUE(hero->isButtonAttackHold);
  hero->ButtonARelease();
  EXPECT_FALSE(hero->isButtonAttackHold);
  hero->ButtonJump();
  // The remote fighter's input came from the network: nothing goes back.
  enemy->IsRealTimePVPEnemy = true;
  enemy->ButtonA();
  enemy->ButtonJump();

  // This is a reference to the recorded list, not a copy, so the last check of the test also sees
  // anything sent later.
  const auto& sent = room.sent;
  // The loop uses the same index for the three expected ids, so a different count has to end the
  // test here.
  ASSERT_EQ(sent.size(), 3u);
  // Press, release and jump, in the order in which the hero made them.
  const int ids[] = {2, 3, 4};
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].id, ids[i]);
    EXPECT_EQ(sent[i].targets, NetworkTargets::Others);
    EXPECT_EQ(sent[i].text, sync);
  }
  // A jump without controls sends nothing.
  hero->SetIsControlsAvailable(false);
  hero->ButtonJump();
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(FighterMovement, FacingTurnsTowardTheOpponentUnlessHeld) {
  struct Case {
    const char* name;
    void (*hold)(CharacterBase&);
    bool turns;
  };
  const Case cases[] = {
      {"free", [](CharacterBase&) {}, true},
      {"stunned", [](CharacterBase& f) { f.IsWhileStun = true; }, false},
      {"frozen", [](CharacterBase& f) { f.IsWhileFreeze = true; }, false},
      {"facing locked", [](CharacterBase& f) { f.IsUpdateFlipSideLocked = true; }, false},
      {"being hit", [](CharacterBase& f) { f.Skeleton->IsWhileHit = true; }, false},
      {"no HP", [](CharacterBase& f) { f.HP = 0; }, false},
      {"in ClimbFast", [](CharacterBase&) { SinglePlayerEvent(SpecialGameEventType::ClimbFast); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RunWideState::Reset();
    CharacterBase* hero = Fighter(0);
    // The enemy stands to the left of a hero who faces right, so a free hero has to flip and a
    // held one stays as it is.
    CharacterBase* enemy = Fighter(-400, true);
    fight->Player = hero;
    fight->Enemy = enemy;
    c.hold(*hero);
    hero->BaseUpdate();
    EXPECT_EQ(hero->Skeleton->IsFlipped, c.turns);
  }
  Engine::RunWideState::Reset();

  // Turns at most every 0.1 s, and only in the fight scene.
  auto* hero = Fighter<PlayerController>(0);
  auto* enemy = Fighter<EnemyController>(-400, true);
  fight->Player = hero;
  fight->Enemy = enemy;
  host.Step();
  ASSERT_TRUE(hero->Skeleton->IsFlipped);
  // The enemy faces the hero.
  EXPECT_FALSE(enemy->Skeleton->IsFlipped);
  SetLocalX(enemy, 400);
  // Three frames are 0.05 s, still within the 0.1 s pause, so the hero keeps facing the old side.
  // The 30 frames below are half a second and let both turn.
  host.Step(3);
  EXPECT_TRUE(hero->Skeleton->IsFlipped);
  host.Step(30);
  EXPECT_FALSE(hero->Skeleton->IsFlipped);
  EXPECT_TRUE(enemy->Skeleton->IsFlipped);

  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  // The enemy is on the left again, and half a second would be plenty for a turn; only the scene
  // is different.
  SetLocalX(enemy, -400);
  host.Step(30);
  EXPECT_FALSE(hero->Skeleton->IsFlipped);
}

TEST_F(FighterMovement, TheNearestAvailableLivingTargetIsFaced) {
  CharacterBase* f = Fighter(0);
  // The two closest candidates, at 50 and 60, are passed over: one is dead, the other has no
  // controls. That leaves 200 on the left against 300 on the right.
  CharacterBase* nearDead = Fighter(-50, true);
  nearDead->HP = 0;
  CharacterBase* nearHeld = Fighter(-60, true);
  nearHeld->SetIsControlsAvailable(false);
  CharacterBase* right = Fighter(300, true);
  CharacterBase* left = Fighter(-200, true);
  f->Skeleton->IsFlipped = true;
  f->SetProperDirection({nearDead, nearHeld, right, left});
  EXPECT_TRUE(f->Skeleton->IsFlipped);
  // Moved out to 400, the left one is now farther than the right one at 300, so the fighter turns
  // right.
  SetLocalX(left, -400);
  f->SetProperDirection({nearDead, nearHeld, right, left});
  EXPECT_FALSE(f->Skeleton->IsFlipped);
  // Nobody to face: unchanged.
  f->SetProperDirection(std::vector<Engine::Handle<CharacterBase>>{nearDead});
  EXPECT_FALSE(f->Skeleton->IsFlipped);
}

TEST_F(FighterMovement, TheDashLastsAQuarterSecondWithHalfASecondBetween) {
  CharacterBase* f = Fighter<PlayerController>(0);
  // An attack is under way so that the test can show the dash ending it.
  f->Skeleton->IsWhileAttack = true;
  f->DoubleRight();
  EXPECT_TRUE(f->IsWhileDoubleMove);
  EXPECT_TRUE(f->IsWhileDoubleMoveForward);
  EXPECT_FALSE(f->Skeleton->IsWhileAttack);
  EXPECT_FALSE(f->isDoubleMoveAvailable());
  // A second dash during the first is refused, which shows in the direction staying forward.
  f->DoubleLeft();
  EXPECT_TRUE(f->IsWhileDoubleMoveForward);

  // 0.26 s lies just past the dash's quarter second. The second wait brings the total to 0.52 s,
  // so the half second runs from the start of the dash and not from its end.
  host.StepSeconds(0.26);
  EXPECT_FALSE(f->IsWhileDoubleMove);
  EXPECT_FALSE(f->IsWhileDoubleMoveForward);
  EXPECT_FALSE(f->isDoubleMoveAvailable());
  host.StepSeconds(0.26);
  EXPECT_TRUE(f->isDoubleMoveAvailable());
  f->DoubleLeft();
  EXPECT_TRUE(f->IsWhileDoubleMove);
  EXPECT_FALSE(f->IsWhileDoubleMoveForward);

  CharacterBase* stunned = Fighter(0);
  stunned->IsWhileStun = true;
  stunned->DoubleRight();
  EXPECT_FALSE(stunned->IsWhileDoubleMove);
}

TEST_F(FighterMovement, PlacementsAndTheFloorGuard) {
  CharacterBase* f = Fighter(-2000);
  // The side follows the sign of x and the distance is fixed: -2000 becomes -1400, while 0 counts
  // as the right side and becomes 1400.
  f->SetGoIntoScreenPosition();
  EXPECT_FLOAT_EQ(LocalX(f), -1400);
  SetLocalX(f, 0);
  f->SetGoIntoScreenPosition();
  EXPECT_FLOAT_EQ(LocalX(f), 1400);

  struct Case {
    const char* name;
    float y;
    bool ui;
    float after;
  };
  // A fighter at -200 is below the floor and is lifted to 120, from where it can drop back down. A
  // menu figure may stand at any height and is left alone.
  for (const Case& c : {Case{"standing", -70, false, -70}, Case{"fallen through", -200, false, 120},
                        Case{"menu figure", -200, true, -200}}) {
    SCOPED_TRACE(c.name);
    f->IsUI = c.ui;
    f->GetTransform()->SetLocalPosition({0, c.y, 0});
    f->BaseUpdate();
    EXPECT_EQ(f->GetTransform()->LocalPosition().y, c.after);
  }
}

TEST_F(FighterMovement, PositionQueriesReadTheRig) {
  CharacterBase* f = Fighter(100);
  EXPECT_FLOAT_EQ(f->Height(), 0);
  // Height is measured from the standing height of -70 in units of 270: (92 + 70) / 270 = 0.6.
  f->GetTransform()->SetLocalPosition({100, 92, 0});
  EXPECT_FLOAT_EQ(f->Height(), 0.6f);
  // The queries include the rig's own offset: 92 + 10 = 102. With no body part registered, the
  // centre is the same as Y().
  f->Skeleton->GetTransform()->SetLocalPosition({0, 10, 2.5f});
  EXPECT_EQ(f->X(), 100);
  EXPECT_EQ(f->Y(), 102);
  EXPECT_EQ(f->YCenter(), 102);
  auto* anchor = Engine::GameObject::Create("BodyAnchor", f->Skeleton->GetTransform());
  anchor->GetTransform()->SetLocalPosition({0, 40, 0});
  // Once the body part is registered, the centre is taken from it: 92 + 10 + 40 = 142.
  f->Skeleton->armorZOrders[static_cast<size_t>(EnumArmorPartType::Body)] = anchor;
  EXPECT_EQ(f->YCenter(), 142);
  EXPECT_EQ(f->Position2DYCenter().y, 142);
}

TEST_F(FighterMovement, TurningOffCollidersReachesEveryDescendantButTheParent) {
  auto* parent = Engine::GameObject::Create("Parent");
  auto* own = parent->AddComponent<Engine::BoxCollider>();
  auto* child = Engine::GameObject::Create("Child", parent->GetTransform());
  // Two colliders on one object show that every one is switched off, not just the first found. The
  // deep one hangs below an object that has no collider itself.
  auto* a = child->AddComponent<Engine::BoxCollider>();
  auto* b = child->AddComponent<Engine::BoxCollider>();
  auto* deep = Engine::GameObject::Create("Deep", Engine::GameObject::Create("Mid", child->GetTransform())->GetTransform())
                   ->AddComponent<Engine::BoxCollider>();
  CharacterBase::TurnOffColliders(parent);
  EXPECT_TRUE(own->Enabled());
  for (Engine::BoxCollider* box : {a, b, deep}) EXPECT_FALSE(box->Enabled());
}

TEST_F(FighterMovement, StepsLeaveFootprintsUnderTheShadowFootByFoot) {
  // Scripted rolls replace the presentation stream while the scope lives, so each print's time,
  // offset and turn can be worked out beforehand.
  auto rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scripted(rolls, Engine::RandomStreamKind::Presentation);
  Testing::FootStepTemplateScope footStep;
  auto* prints = Engine::GameObject::Create("FootStepsManager")->AddComponent<FootStepsManager>();
  host.Step();  // the pool is made when the scene starts
  CharacterBase* f = Fighter(0);
  auto* shadow = Engine::GameObject::Create("BlobShadow", f->Skeleton->GetTransform());
  // With the fighter at -70, the shadow lies at y -75 and z 1.
  shadow->GetTransform()->SetLocalPosition({0, -5, 1});
  f->Skeleton->BlobShadow = shadow;

  // Each print draws its next time, the print's own life, the foot offset
  // and the turn, in that order.
  struct Print {
    float timeRoll, offsetRoll, turnRoll;
    float nextTime, dy, turn;
  };
  // Time rolls of 0.5 and 1 give 0.25 s and 0.3 s until the next print. The first print lies 5
  // below the shadow, at y -80, and the second 3 above it, at -72; both lie at z 11.
  const Print steps[] = {{0.5f, 1, 0, 0.25f, -5, 1}, {1, 0, 1, 0.3f, 3, -3}};
  for (const Print& p : steps) {
    // The second value is used up by the print's own life, which is not checked. Leaving it out
    // would shift the offset and turn rolls by one.
    rolls->PushValues({p.timeRoll, 0, p.offsetRoll, p.turnRoll});
    // A timer at zero makes a print due on the very next step.
    f->timerToCreateFootStep = 0;
    const bool upper = f->isUpFoot;
    f->ButtonRight();
    // The loop variable refers into the array, so the pointer difference is the index of the step:
    // one print in use after the first, two after the second.
    ASSERT_EQ(Testing::FootprintsInUse(*prints), static_cast<size_t>(&p - steps + 1));
    EXPECT_FLOAT_EQ(f->timerToCreateFootStep, p.nextTime);
    EXPECT_NE(f->isUpFoot, upper);
    Engine::Transform* print = prints->Pool.at(static_cast<size_t>(&p - steps))->GetTransform();
    // The shadow moves with the fighter, so its place is read after the step that made the print.
    const Engine::Vector3 at = shadow->GetTransform()->Position();
    EXPECT_FLOAT_EQ(print->Position().x, at.x);
    EXPECT_FLOAT_EQ(print->Position().y, at.y + p.dy);
    EXPECT_FLOAT_EQ(print->Position().z, at.z + 10);
    EXPECT_FLOAT_EQ(print->EulerZ(), p.turn);
  }
  // Between times, and in the air, no print.
  f->ButtonRight();
  f->timerToCreateFootStep = 0;
  f->Skeleton->IsWhileJump = true;
  f->ButtonRight();
  EXPECT_EQ(Testing::FootprintsInUse(*prints), 2u);
}

TEST_F(FighterMovement, TheHerosKeysDriveItsInput) {
  auto keys = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
  auto* hero = Fighter<PlayerController>(0);
  // This fighter has the same controller but is not the fight's player, so its position must not
  // change however many keys are pressed.
  auto* benched = Fighter<PlayerController>(-200);
  // The keys drive the team's current hero only.
  fight->Player = hero;
  host.Step();

  keys->PressKey(Engine::KeyCode::D);
  host.Step(3);
  EXPECT_GT(LocalX(hero), 0);
  keys->ReleaseKey(Engine::KeyCode::D);
  keys->PressKey(Engine::KeyCode::LeftArrow);
  // Ten frames to the left outweigh three to the right even at the backward pace: 3 - 10 * 0.6 =
  // -3 steps, which ends left of the start.
  host.Step(10);
  EXPECT_LT(LocalX(hero), 0);
  keys->ReleaseKey(Engine::KeyCode::LeftArrow);

  keys->PressKey(Engine::KeyCode::J);
  host.Step();
  EXPECT_TRUE(hero->isButtonAttackHold);
  // The hold has to follow the key both ways, so the release is checked after a frame of its own.
  keys->ReleaseKey(Engine::KeyCode::J);
  host.Step();
  EXPECT_FALSE(hero->isButtonAttackHold);
  EXPECT_FLOAT_EQ(LocalX(benched), -200);

  // Without control the keys do nothing.
  hero->SetIsControlsAvailable(false);
  const float x = LocalX(hero);
  keys->PressKey(Engine::KeyCode::D);
  host.Step(3);
  EXPECT_FLOAT_EQ(LocalX(hero), x);
  keys->ReleaseKey(Engine::KeyCode::D);
}

}  // namespace
