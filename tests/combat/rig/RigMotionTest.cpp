// The rig on the fight floor: standing and running, the jump with its
// refusals, the roll and the mage's blink, real-time presses, landing,
// turning, the shield block, the knock-backs of light and strong hits,
// stand-up, stun, freeze, death, and who is vulnerable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/fight/GameManager.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/RigEffectTemplates.h"
#include "combat/skills/SkillController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/CameraShakeProbe.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;
using A = EnumSkeletonAnimation;

// Counts what the rig asks of it.
class RecordingSkill : public SkillController {
 public:
  int hidden = 0;
  int stopped = 0;
  // Neither override calls the base class, so a request is counted and no skill behaviour runs
  // that could change the rig.
  void HideSkill() override { ++hidden; }
  void StopSkill() override { ++stopped; }
};

class RigMotion : public RigFixture {
 protected:
  // The effect templates are registered before a test body can make a rig, so that a rig finds its
  // dust and the mage's effects. They are unregistered before the base fixture, and with it the
  // host, is torn down.
  RigMotion() { RigEffectTemplates::Register(); }
  ~RigMotion() override { RigEffectTemplates::Unregister(); }

  // The force that one fixed step turned into the body's velocity, with
  // gravity taken out when the body feels it.
  static Engine::Vector2 ForceOfLastStep(const RigFighter& f) {
    // Turns the velocity gained in one step back into a force: F = m x v / dt. With a mass of 1
    // and a step of 0.02 s, a velocity of 250 reads as 12500. This holds only if the body was at
    // rest before the push and exactly one step has run, so callers step once and read at once.
    const float dt = Engine::Time::FixedDeltaTime();
    Engine::Vector2 v = f.body->Velocity();
    if (f.body->UseGravity()) v.y -= SkeletonController::FightGravity() * dt;
    return {v.x * f.body->Mass() / dt, v.y * f.body->Mass() / dt};
  }

  // The rig is a child of the fighter's object and goes with it. The extra frame lets the removal
  // settle before the next case builds its own fighter at the same place.
  void Destroy(const RigFighter& f) {
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }

  // Puts a counting skill into the rig's Skills under the given type, taking the place of an entry
  // already there. It hangs under the rig, so Destroy on the fighter removes it as well.
  static RecordingSkill* Give(const RigFighter& f, EnumSkillType type) {
    auto* skill = Engine::GameObject::Create("Skill", f.rig->GetTransform())->AddComponent<RecordingSkill>();
    skill->SkillType = type;
    f.rig->Skills[type] = skill;
    return skill;
  }

  // Both values are static and outlive the fighter. A test that calls this has to reset the
  // run-wide state before its next case, or the Sumo forces would carry over.
  static void Sumo() {
    GameManager::CurrentGameType = GameType::SpecialGameEvent;
    GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
  }
};

// ---- standing, running, jumping ----

TEST_F(RigMotion, AFighterComesToRestOnTheGroundAtItsOrigin) {
  // Starts at y 30, 100 above the ground's top at -70, so the fighter has to fall and settle
  // instead of being placed at rest.
  const auto f = Make(EnumSkeleton::HumanMale, 0, false, 30);
  host.StepSeconds(1.5);
  EXPECT_NEAR(f.fighter->GetTransform()->Position().y, -70, 0.01);
  EXPECT_NEAR(HeightOf(f), 0, 1e-4);
  EXPECT_FALSE(f.rig->IsWhileJump);
}

TEST_F(RigMotion, RunPlaysForwardOrBackwardByFacingAndSlowsBehindTheShield) {
  struct Case {
    const char* name;
    bool facesLeft;
    float direction;
    bool blocking;
    std::optional<A> clip;  // none: refused
    float speed;
  };
  // The direction is a side of the screen, not a sense of forward: 1 means right. The same 1 is
  // Run for a rig facing right and RunBackwards for one facing left.
  const Case cases[] = {
      {"no direction counts as forward", false, 0, false, A::Run, 1},
      {"forward, facing right", false, 1, false, A::Run, 1},
      {"back, facing right", false, -1, false, A::RunBackwards, 1},
      {"back, facing left", true, 1, false, A::RunBackwards, 1},
      {"forward, facing left", true, -1, false, A::Run, 1},
      {"back behind the shield", false, -1, true, A::RunBackwards, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    // Forced, so that the turn is not held up by the delay between turns and the facing is set
    // before Run reads it.
    f.rig->SetFlipX(c.facesLeft, true);
    if (c.blocking) f.rig->IsWhileBlock = true;
    f.rig->Run(c.direction);
    ASSERT_EQ(f.rig->CurrentAnimation, *c.clip);
    EXPECT_FLOAT_EQ(f.rig->Animation_component()->GetState(std::string(EnumName(*c.clip)))->Speed(), c.speed);
    Destroy(f);
  }
  // Busy rigs do not run.
  for (auto busy : {&SkeletonController::IsWhileHit, &SkeletonController::IsWhileJump,
                    &SkeletonController::IsWhileCharge, &SkeletonController::IsWhileMageCharge}) {
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    // One flag is set on a fresh rig each time, so each of the four must refuse the run by itself.
    f.rig->*busy = true;
    f.rig->Run(1);
    EXPECT_NE(f.rig->CurrentAnimation, A::Run);
    Destroy(f);
  }
}

// The same force must lift each of the three bodies to height 1, which is 270 units above the
// ground, or y 200. The larger boss is included because its scale must not change the jump.
TEST_F(RigMotion, AGroundJumpPushesUpWithItsForceAndPeaksAtHeightOne) {
  for (const EnumSkeleton body : {EnumSkeleton::HumanMale, EnumSkeleton::HumanFemale, EnumSkeleton::OrcBoss}) {
    SCOPED_TRACE(std::string(EnumName(body)));
    const auto f = Make(body, 0);
    host.Step(5);
    // Leftovers of an earlier action are set by hand so that the checks below show the jump
    // clearing them. A jump that kept them could still fire a shot or continue a swing chain in
    // the air.
    f.rig->isReadyToShot = f.rig->IsWhileAttack = f.rig->IsWhileAttackChain = true;
    f.rig->mageIsWhileJumpAttackPerformed = true;
    // The body is given a drift and a fall. If Jump kept them, the push would be added on top and
    // both the peak and the sideways position would depend on what the fighter did before.
    f.body->SetVelocity(Engine::Vector2{120, -30});
    ASSERT_TRUE(f.rig->Jump());
    EXPECT_EQ(f.body->Velocity(), (Engine::Vector2{0, 0})) << "emptied before the push";
    EXPECT_TRUE(f.rig->IsWhileJump);
    EXPECT_FALSE(f.rig->IsWhileAttack || f.rig->IsWhileAttackChain || f.rig->IsWhileBlock);
    EXPECT_FALSE(f.rig->isReadyToShot || f.rig->IsVulnurableToEarthquake || f.rig->mageIsWhileJumpAttackPerformed);
    EXPECT_EQ(f.rig->CurrentAnimation, A::Jump);
    EXPECT_EQ(f.fighter->jumpsPerformed, 1);
    host.Step(1);
    const Engine::Vector2 force = ForceOfLastStep(f);
    EXPECT_NEAR(force.x, 0, 1);
    EXPECT_NEAR(force.y, SkeletonController::JumpForceY, 5);
    float peak = 0;
    ASSERT_TRUE(host.RunUntil(
        [&] {
          // The height is sampled on each frame until the landing clears IsWhileJump, at most 200
          // frames or 4 s. The 0.02 allowed at the top equals 5.4 units.
          peak = std::max(peak, HeightOf(f));
          return !f.rig->IsWhileJump;
        },
        200));
    EXPECT_NEAR(peak, 1.0f, 0.02f);
    EXPECT_NEAR(f.fighter->GetTransform()->Position().y, -70, 0.5);
    // A jumper cannot be caught by an earthquake while in the air; the landing has to give that
    // back.
    EXPECT_TRUE(f.rig->IsVulnurableToEarthquake);
    Destroy(f);
  }
}

TEST_F(RigMotion, TheJumpAndLandingKickUpTheirDust) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  ASSERT_NE(f.rig->jumpDustEffect.Get(), nullptr);
  ASSERT_NE(f.rig->landDustEffect.Get(), nullptr);
  auto playing = [](const Engine::Handle<Engine::GameObject>& dust) {
    return dust->GetComponent<Engine::ParticleSystem>()->IsPlaying();
  };
  EXPECT_FALSE(playing(f.rig->jumpDustEffect));
  ASSERT_TRUE(f.rig->Jump());
  EXPECT_TRUE(playing(f.rig->jumpDustEffect));
  // The two effects are separate: the jump may start its own dust but not the landing's, which
  // waits until IsWhileJump is cleared.
  EXPECT_FALSE(playing(f.rig->landDustEffect));
  ASSERT_TRUE(host.RunUntil([&] { return !f.rig->IsWhileJump; }, 200));
  EXPECT_TRUE(playing(f.rig->landDustEffect));
  EXPECT_EQ(f.rig->CurrentAnimation, A::Land);
}

TEST_F(RigMotion, TheBlobShadowStaysOnTheGroundDuringAJump) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  const float rest = f.rig->BlobShadow->GetTransform()->Position().y;
  ASSERT_TRUE(f.rig->Jump());
  // Height 0.5 is 135 units up, far enough for a shadow that merely followed its parent to show
  // it. The shadow has to keep its resting height against the rising fighter and still follow it
  // sideways.
  ASSERT_TRUE(host.RunUntil([&] { return HeightOf(f) > 0.5f; }, 100));
  EXPECT_NEAR(f.rig->BlobShadow->GetTransform()->Position().y, rest, 1e-3);
  EXPECT_NEAR(f.rig->BlobShadow->GetTransform()->Position().x, f.fighter->GetTransform()->Position().x, 1e-3);
}

TEST_F(RigMotion, TheHeadSitsLowerUnderAHelmet) {
  const auto f = Make(EnumSkeleton::HumanMale);
  Engine::Transform* head = f.rig->HeadContainer->GetTransform();
  f.fighter->SetItemsParameters();
  EXPECT_EQ(head->LocalPosition(), f.rig->headPositionDefault);
  auto* helmet = Engine::GameObject::Create("Helmet")->AddComponent<ArmorController>();
  // SetItem only puts the helmet on. The head moves when SetItemsParameters applies the items, so
  // the two calls belong in this order.
  f.fighter->SetItem(EnumItemType::Helmet, helmet);
  f.fighter->SetItemsParameters();
  EXPECT_EQ(f.rig->headPosition, f.rig->headPositionWithHelmet);
  EXPECT_EQ(head->LocalPosition(), f.rig->headPositionWithHelmet);
  EXPECT_LT(f.rig->headPositionWithHelmet.y, f.rig->headPositionDefault.y);

  // With armour too the head keeps the rig's own place under a helmet: the
  // helmet position table is tuned to other art than our drawn rigs.
  auto* armour = Engine::GameObject::Create("Armour")->AddComponent<ArmorController>();
  f.fighter->SetItem(EnumItemType::Armor, armour);
  f.fighter->SetItemsParameters();
  EXPECT_EQ(f.rig->headPosition, f.rig->headPositionWithHelmet);
  EXPECT_EQ(head->LocalPosition(), f.rig->headPositionWithHelmet);
}

TEST_F(RigMotion, AGroundJumpIsRefusedWhenUnavailableOrChargingUnlessForced) {
  struct Case {
    const char* name;
    void (*set)(RigFighter&);
    // Passed as the first argument of Jump. It overrides an unavailable jump and a charge, and in
    // real-time mode it is the one way to leave the ground, but it does not start a second jump in
    // the air.
    bool forced;
    bool jumps;
  };
  const Case cases[] = {
      {"plain", [](RigFighter&) {}, false, true},
      {"fighter's jump off", [](RigFighter& f) { f.fighter->IsJumpAvailable = false; }, false, false},
      {"fighter's jump off, forced", [](RigFighter& f) { f.fighter->IsJumpAvailable = false; }, true, true},
      {"rig's jump off", [](RigFighter& f) { f.rig->IsJumpAvailable = false; }, false, false},
      {"charging", [](RigFighter& f) { f.rig->IsWhileCharge = true; }, false, false},
      {"mage-charging", [](RigFighter& f) { f.rig->IsWhileMageCharge = true; }, false, false},
      {"charging, forced", [](RigFighter& f) { f.rig->IsWhileCharge = true; }, true, true},
      // A press while hurt or down is a second press; nothing to roll on the ground.
      {"hurt", [](RigFighter& f) { f.rig->IsWhileHit = true; }, false, false},
      {"lying", [](RigFighter& f) { f.rig->SetAnimation(A::Lay); }, false, false},
      {"standing up", [](RigFighter& f) { f.rig->SetAnimation(A::Stand); }, false, false},
      {"real-time, not forced", [](RigFighter&) { GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime; },
       false, false},
      {"real-time, forced", [](RigFighter&) { GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime; }, true,
       true},
      {"real-time, forced while jumping",
       [](RigFighter& f) {
         GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
         f.rig->IsWhileJump = true;
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    // The comma runs the row's set-up first and reads the flag after it. The last row sets
    // IsWhileJump itself, so there the flag is true although Jump returns false, and the check
    // below must allow for that.
    const bool wasJumping = (c.set(f), f.rig->IsWhileJump);
    EXPECT_EQ(f.rig->Jump(c.forced), c.jumps);
    EXPECT_EQ(f.rig->IsWhileJump, c.jumps || wasJumping);
    EXPECT_EQ(f.fighter->jumpsPerformed, c.jumps ? 1 : 0);
    host.Step(1);
    // The return value and the flags could be right without a push, so the body is checked after
    // one step: it moves up exactly when the jump was accepted.
    EXPECT_EQ(f.body->Velocity().y > 0, c.jumps);
    // The real-time rows change a static game mode. Without the reset, each later row would run in
    // that mode and have its unforced jump refused.
    Engine::RunWideState::Reset();
    Destroy(f);
  }
}

TEST_F(RigMotion, ASecondPressRollsOrBlinksByClassAndPose) {
  enum class Then { Nothing, Rolls, Blinks };
  struct Case {
    const char* name;
    EnumSkeleton body;
    void (*set)(RigFighter&);
    bool forcedRoll;
    // What the second press must lead to. Both real outcomes set IsWhileRoll; a blink also sets
    // IsWhileShadowJump, which is how the checks tell them apart.
    Then then;
  };
  const auto none = [](RigFighter&) {};
  const Case cases[] = {
      {"a knight rolls", EnumSkeleton::HumanMale, none, false, Then::Rolls},
      {"an archer rolls", EnumSkeleton::HumanFemale, none, false, Then::Rolls},
      {"once per jump", EnumSkeleton::HumanMale, [](RigFighter& f) { f.rig->IsWhileRoll = true; }, false,
       Then::Nothing},
      {"no roll when the roll is off", EnumSkeleton::HumanMale,
       [](RigFighter& f) { f.rig->IsJumpRollAvailable = false; }, false, Then::Nothing},
      {"lying in the air, no roll", EnumSkeleton::HumanMale, [](RigFighter& f) { f.rig->SetAnimation(A::Lay); },
       false, Then::Nothing},
      {"lying in the air, a forced roll", EnumSkeleton::HumanMale,
       [](RigFighter& f) { f.rig->SetAnimation(A::Lay); }, true, Then::Rolls},
      {"attacking, no roll", EnumSkeleton::HumanMale, [](RigFighter& f) { f.rig->IsWhileAttack = true; }, false,
       Then::Nothing},
      {"a mage blinks", EnumSkeleton::HumanMale2, none, false, Then::Blinks},
      {"a mage blinks when forced", EnumSkeleton::HumanMale2, none, true, Then::Blinks},
      {"a mage standing up in the air neither blinks nor rolls", EnumSkeleton::HumanMale2,
       [](RigFighter& f) { f.rig->SetAnimation(A::Stand); }, false, Then::Nothing},
      {"a mage standing up in the air blinks when forced", EnumSkeleton::HumanMale2,
       [](RigFighter& f) { f.rig->SetAnimation(A::Stand); }, true, Then::Blinks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Make(c.body);
    host.Step(2);
    ASSERT_TRUE(f.rig->Jump());
    // Ten frames, 0.2 s, bring the rig well off the ground before the row's pose is set, so the
    // next press counts as one in the air.
    host.Step(10);
    c.set(f);
    // In the row "once per jump" the set-up has already set the flag. It must stay true although
    // nothing happens, so the expectation below takes the earlier value into account.
    const bool rolledBefore = f.rig->IsWhileRoll;
    EXPECT_FALSE(f.rig->Jump(false, c.forcedRoll));
    EXPECT_EQ(f.fighter->jumpsPerformed, 1) << "a second press is no jump";
    EXPECT_EQ(f.rig->IsWhileShadowJump, c.then == Then::Blinks);
    EXPECT_EQ(f.rig->IsWhileRoll, c.then != Then::Nothing || rolledBefore);
    if (c.then == Then::Rolls) {
      EXPECT_EQ(f.rig->CurrentAnimation, A::JumpRoll);
      // As with the ground jump, the old speed is emptied before the push. The roll thus gets the
      // same lift whether it is pressed while rising or while falling.
      EXPECT_EQ(f.body->Velocity(), (Engine::Vector2{0, 0}));
      host.Step(1);
      EXPECT_NEAR(ForceOfLastStep(f).y, SkeletonController::RollForceY, 5);
    }
    // Ends a blink's slide while its fighter still exists, before Destroy removes the object it
    // moves.
    Engine::Tweens::KillAll();
    Destroy(f);
  }
  // A mage on the ground does nothing with a forced roll.
  const auto mage = Make(EnumSkeleton::HumanMale2);
  host.Step(2);
  EXPECT_FALSE(mage.rig->Jump(false, true));
  EXPECT_FALSE(mage.rig->IsWhileRoll || mage.rig->IsWhileShadowJump || mage.rig->IsWhileJump);
}

TEST_F(RigMotion, AMageBlinksItsSpeedsDistanceAndComesBackInSteps) {
  struct Case {
    float baseSpeed;
    float facing;  // +1 right, -1 left
    float distance;
  };
  // Speed x 1.1 x 75, within 300 to 350.
  const Case cases[] = {{3, 1, 300}, {4, 1, 330}, {4, -1, 330}, {6, 1, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.baseSpeed << " facing " << c.facing);
    const auto mage = Make(EnumSkeleton::HumanMale2, 100);
    mage.fighter->Stats.emplace();
    // Speed 3 gives 3 x 1.1 x 75 = 247.5, raised to 300. Speed 4 gives 330, which is inside the
    // range, and speed 6 gives 495, cut to 350. The rows thus cover both limits and the plain
    // product.
    mage.fighter->Stats->baseMovementSpeed = c.baseSpeed;
    host.Step(2);
    mage.rig->SetFlipX(c.facing < 0, true);
    ASSERT_NE(mage.rig->mageAdditionalEffects.Get(), nullptr);
    ASSERT_TRUE(mage.rig->Jump());
    host.Step(5);
    // Read just before the second press, as the blink's distance is counted from where it begins
    // and not from the start at x 100.
    const float from = mage.fighter->GetTransform()->LocalPosition().x;
    // False here does not mean that nothing happened: Jump returns true for a ground jump only,
    // and the blink it has just started shows in the flags below.
    EXPECT_FALSE(mage.rig->Jump());
    EXPECT_TRUE(mage.rig->IsWhileShadowJump);
    EXPECT_FALSE(mage.fighter->isControlsAvailable);
    EXPECT_FALSE(mage.rig->isVulnerable);
    EXPECT_FALSE(mage.fighter->Body()->UseGravity());
    EXPECT_TRUE(Engine::Tweens::IsTweening(SkeletonController::BlinkTweenId));
    EXPECT_TRUE(mage.rig->mageAdditionalEffects->GetTransform()->Find("TileParticle")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mage.rig->CurrentAnimation, A::InAir);

    // The blink ends in stages. After the slide the mage has arrived but still has no controls;
    // after the return delay controls, gravity and vulnerability come back; after the shadow tail
    // IsWhileShadowJump clears. IsWhileRoll lasts until the landing, which prevents a second blink
    // in the same jump.
    host.StepSeconds(SkeletonController::BlinkSlideTime);
    EXPECT_NEAR(mage.fighter->GetTransform()->LocalPosition().x, from + c.facing * c.distance, 1e-2);
    EXPECT_FALSE(mage.fighter->isControlsAvailable) << "controls come back a moment after";
    // The additional 0.02 s is one frame, so that the check falls after the delay and not on its
    // edge.
    host.StepSeconds(SkeletonController::BlinkReturnDelay + 0.02);
    EXPECT_TRUE(mage.fighter->isControlsAvailable);
    EXPECT_TRUE(mage.rig->isVulnerable);
    EXPECT_TRUE(mage.fighter->Body()->UseGravity());
    EXPECT_FALSE(mage.rig->mageAdditionalEffects->GetTransform()->Find("TileParticle")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(mage.rig->IsWhileShadowJump);
    EXPECT_TRUE(mage.rig->IsWhileRoll) << "until the landing";
    host.StepSeconds(SkeletonController::BlinkShadowTail);
    EXPECT_FALSE(mage.rig->IsWhileShadowJump);
    ASSERT_TRUE(host.RunUntil([&] { return !mage.rig->IsWhileJump; }, 200));
    EXPECT_FALSE(mage.rig->IsWhileRoll);
    Destroy(mage);
  }
}

TEST_F(RigMotion, InRealTimeALocalSecondPressOnlySendsItsInput) {
  struct Case {
    const char* name;
    EnumSkeleton body;
    bool local;
    // Written to continousRunningDirectionHelper. For the mage its sign picks the input: 1 sends
    // JumpRollR and -1 sends JumpRollL. The knight's row sends JumpRollL although its direction is
    // 1.
    float keptDirection;
    std::optional<CharacterInputFlags> sent;
  };
  const Case cases[] = {
      {"a knight's roll", EnumSkeleton::HumanMale, true, 1, CharacterInputFlags::JumpRollL},
      {"a mage blinking right", EnumSkeleton::HumanMale2, true, 1, CharacterInputFlags::JumpRollR},
      {"a mage blinking left", EnumSkeleton::HumanMale2, true, -1, CharacterInputFlags::JumpRollL},
      {"the remote fighter sends nothing", EnumSkeleton::HumanMale, false, 1, std::nullopt},
  };
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recording for each row, so the number of inputs sent is that of this row's press
    // alone.
    const Testing::RecordingConnection room;
    GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
    const auto f = Make(c.body, 0, !c.local);
    const auto other = Make(EnumSkeleton::HumanMale, 400, c.local);
    // The manager decides who is local: its Player is. Swapping the two fighters makes the tested
    // rig the remote one, whose press must send nothing.
    manager->Player = c.local ? f.fighter : other.fighter;
    manager->Enemy = c.local ? other.fighter : f.fighter;
    f.fighter->continousRunningDirectionHelper = c.keptDirection;
    host.Step(2);
    ASSERT_TRUE(f.rig->Jump(true));  // the room's confirmed jump
    host.Step(10);
    // No frame runs between this reading and the comparison, so gravity cannot change the speed
    // and any difference would be a push.
    const float vy = f.body->Velocity().y;
    EXPECT_FALSE(f.rig->Jump());
    EXPECT_FALSE(f.rig->IsWhileRoll || f.rig->IsWhileShadowJump);
    EXPECT_FLOAT_EQ(f.body->Velocity().y, vy) << "no push of its own";
    const auto& sent = room.inputs;
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent.back().flags, *c.sent);
    }
    // The room's echo of the roll rolls (or blinks) for real.
    f.rig->forcedJumpBlinkDirection = c.keptDirection < 0 ? -1 : 1;
    // Both arguments are true: the first marks a confirmed action, the second asks for the roll.
    // The direction must be stored before the call, because a mage's blink takes its side from it.
    // The result is false, since a roll is not a jump.
    EXPECT_FALSE(f.rig->Jump(true, true));
    EXPECT_TRUE(f.rig->IsWhileRoll);
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
    Destroy(f);
    Destroy(other);
  }
}

TEST_F(RigMotion, AMeleeSwingInTheAirLandsAMomentLater) {
  struct Case {
    EnumSkeleton body;
    bool delayed;
  };
  // Knight and spearman wait; archer and mage land at once.
  const Case cases[] = {{EnumSkeleton::HumanMale, true},
                        {EnumSkeleton::HumanMale3, true},
                        {EnumSkeleton::HumanFemale, false},
                        {EnumSkeleton::HumanMale2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.body)));
    const auto f = Make(c.body);
    host.Step(2);
    ASSERT_TRUE(f.rig->Jump());
    host.Step(3);
    f.rig->IsWhileAttack = true;
    f.rig->AttackType = EnumAttackType::AttackFromJump;
    f.rig->isMageJumpAttackPerformed = true;
    // For a melee class the landing is only scheduled here. The rig stays in its jump and its
    // swing until the delay is over, while the mark of the mage's jump attack is cleared at once
    // for each class.
    f.rig->Land();
    f.rig->Land();  // the ground keeps touching
    EXPECT_FALSE(f.rig->isMageJumpAttackPerformed);
    EXPECT_EQ(f.rig->IsWhileJump, c.delayed);
    EXPECT_EQ(f.rig->IsWhileAttack, c.delayed);
    if (c.delayed) {
      // The first check is 0.04 s before the delay ends and the next 0.02 s after it. The second
      // Land call must neither bring the landing forward nor start the wait again.
      host.StepSeconds(SkeletonController::AirSwingLandingDelay - 0.04);
      EXPECT_TRUE(f.rig->IsWhileJump);
      host.StepSeconds(0.06);
    }
    EXPECT_FALSE(f.rig->IsWhileJump || f.rig->IsWhileAttack || f.rig->IsWhileRoll);
    EXPECT_EQ(f.rig->AttackType, EnumAttackType::AttackChain1);
    if (c.delayed) {
      EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
    }
    Destroy(f);
  }
}

TEST_F(RigMotion, AJumpOfThePlayersFighterTellsTheOpponent) {
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  const auto hero = Make(EnumSkeleton::HumanMale, -200);
  const auto enemy = Make(EnumSkeleton::OrcMale, 200, true);
  manager->Player = hero.fighter;
  manager->Enemy = enemy.fighter;
  host.Step(2);
  ASSERT_TRUE(hero.rig->Jump());
  // The rig reaches the opponent through the manager's Player and Enemy, so both must be set
  // before the jump.
  EXPECT_EQ(enemy.fighter->opponentJumps, 1);
  // A computer-controlled jumper tells nobody.
  enemy.fighter->IsAI = true;
  ASSERT_TRUE(enemy.rig->Jump());
  EXPECT_EQ(enemy.fighter->opponentJumps, 1);
  EXPECT_EQ(hero.fighter->opponentJumps, 0);
  // Being silent towards the opponent does not silence the jump itself: the computer's own fighter
  // is still told that it jumped.
  EXPECT_EQ(enemy.fighter->jumpsPerformed, 1);
}

TEST_F(RigMotion, TurningIsAHalfTurnAndAWorldBossNeverTurns) {
  const auto f = Make(EnumSkeleton::HumanMale);
  // The fighter stands at x 0, so the sign of the face's world x shows which way the drawn rig
  // looks, independently of the IsFlipped flag.
  const Engine::Transform* face = f.rig->HeadContainer->GetTransform()->Find("Face");
  ASSERT_NE(face, nullptr);
  EXPECT_GT(face->Position().x, 0);  // faces right
  f.rig->SetFlipX(true);
  EXPECT_TRUE(f.rig->IsFlipped);
  EXPECT_FALSE(f.rig->IsDirectedRight());
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalEulerY(), 180);
  EXPECT_LT(face->Position().x, 0);
  f.rig->SetFlipX(false);  // within the delay, but off the fight scene
  EXPECT_FALSE(f.rig->IsFlipped);
  f.rig->SetFlipX(true, true);
  // Waits until the delay between turns has run out, so the unforced turn that follows is accepted
  // on its own merits.
  host.StepSeconds(f.rig->flipSideDelay + 0.02);
  f.rig->SetFlipX(false);
  EXPECT_FALSE(f.rig->IsFlipped);
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalEulerY(), 0);
  f.rig->SetFlipX(true, true);
  f.rig->SetFlipX(true, true);  // forced the same way keeps the turn
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalEulerY(), 180);

  const auto boss = Make(EnumSkeleton::RedDragon, 400, true);
  boss.rig->SetFlipX(true, true);
  // Even a forced turn, which passes the delay, is ignored by a world boss: neither the flag nor
  // the transform changes.
  EXPECT_FALSE(boss.rig->IsFlipped);
  EXPECT_FLOAT_EQ(boss.rig->GetTransform()->LocalEulerY(), 0);
}

// ---- blocking ----

TEST_F(RigMotion, OnlyShieldClassesBlockAndTheBlockHoldsThroughItsClipEvent) {
  const std::pair<EnumSkeleton, bool> cases[] = {
      {EnumSkeleton::HumanMale, true},    {EnumSkeleton::HumanMale3, true},  {EnumSkeleton::HumanMale5, true},
      {EnumSkeleton::HumanFemale, false}, {EnumSkeleton::HumanMale2, false}, {EnumSkeleton::HumanFemale2, false},
      {EnumSkeleton::HumanMale4, false},  {EnumSkeleton::HumanMale6, false},
  };
  for (const auto& [body, blocks] : cases) {
    SCOPED_TRACE(std::string(EnumName(body)));
    const auto f = Make(body);
    host.Step(2);
    f.rig->Block();
    EXPECT_EQ(f.rig->IsWhileBlock, blocks);
    EXPECT_EQ(f.rig->CurrentAnimation, blocks ? A::Block : A::Idle);
    if (blocks) {
      // 0.3 s is enough for the Block clip to reach the event that hands over to BlockLoop. From
      // there the pose holds until ReleaseBlock.
      host.StepSeconds(0.3);
      EXPECT_EQ(f.rig->CurrentAnimation, A::BlockLoop);
      f.rig->ReleaseBlock();
      EXPECT_FALSE(f.rig->IsWhileBlock);
      EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
    }
    Destroy(f);
  }
}

TEST_F(RigMotion, TheShieldTurnsToTheFrontToBlockAndBackToJumpOrStagger) {
  const auto f = Make(EnumSkeleton::HumanMale);
  Engine::GameObject* gear = Engine::GameObject::Create("Shield", f.fighter->GetTransform());
  auto* shield = gear->AddComponent<ShieldController>();
  Engine::Sprite* picture = gear->AddComponent<Engine::Sprite>();
  // The shield hangs on the fighter and not on the rig, and it is linked by hand here. The
  // mirrored picture stands for the shield held in front.
  shield->ShieldSprite = picture;
  f.fighter->Shield = shield;
  host.Step(2);
  f.rig->Block();
  EXPECT_TRUE(picture->FlipX());
  f.rig->ReleaseBlock();
  EXPECT_FALSE(picture->FlipX());
  f.rig->Block();
  f.rig->Stun();
  EXPECT_FALSE(picture->FlipX());
  // Leaves the stun first, with the forced form of Idle, so that the following Block starts from a
  // free rig.
  f.rig->Idle(true);
  f.rig->Block();
  ASSERT_TRUE(f.rig->IsWhileBlock);
  // Unlike an attack or a hit, a block does not refuse the jump. It gives way to it, and the
  // shield has to turn back with it.
  ASSERT_TRUE(f.rig->Jump());
  EXPECT_FALSE(f.rig->IsWhileBlock);
  EXPECT_FALSE(picture->FlipX());
}

TEST_F(RigMotion, BlockIsRefusedWhileBusyOrWithoutControls) {
  struct Case {
    const char* name;
    void (*set)(RigFighter&);
  };
  const Case cases[] = {
      {"charging", [](RigFighter& f) { f.rig->IsWhileCharge = true; }},
      {"jumping", [](RigFighter& f) { f.rig->IsWhileJump = true; }},
      {"attacking", [](RigFighter& f) { f.rig->IsWhileAttack = true; }},
      {"hit", [](RigFighter& f) { f.rig->IsWhileHit = true; }},
      {"lying", [](RigFighter& f) { f.rig->SetAnimation(A::Lay); }},
      {"no controls", [](RigFighter& f) { f.fighter->isControlsAvailable = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    // Set after the frames have run and right before Block. An idling rig ends its hit on the next
    // frame, so a flag set earlier could be gone by the time the block is asked for.
    c.set(f);
    f.rig->Block();
    EXPECT_FALSE(f.rig->IsWhileBlock);
    EXPECT_NE(f.rig->CurrentAnimation, A::Block);
    Destroy(f);
  }
}

// ---- hit reactions ----

TEST_F(RigMotion, KnockBacksPushWithTheHitsForceForItsKindGuardAndEvent) {
  struct Case {
    const char* name;
    bool strong;
    bool blocking;
    bool sumo;
    bool facesLeft;
    Engine::Vector2 force;
    bool hurtClip;  // a light hurt's clip
    bool lays;
    float damageFactor;
  };
  // A light hit pushes with (12500, 25000), times 0.64 on the shield and 1.25 in Sumo. A strong
  // one pushes with (20000, 20000), times 0.7 on the shield and 1.5 in Sumo. The shield also keeps
  // a strongly hit rig on its feet, so its damage factor stays 1.
  const Case cases[] = {
      {"hurt", false, false, false, false, {12500, 25000}, true, false, 1},
      {"hurt on the shield", false, true, false, false, {8000, 16000}, false, false, 1},
      {"hurt in Sumo", false, false, true, false, {15625, 31250}, true, false, 1},
      {"hurt facing left", false, false, false, true, {-12500, 25000}, true, false, 1},
      {"strong", true, false, false, false, {20000, 20000}, false, true, 0.6f},
      {"strong on the shield", true, true, false, false, {14000, 14000}, false, false, 1},
      {"strong in Sumo", true, false, true, false, {30000, 30000}, false, true, 0.6f},
      {"strong facing left", true, false, false, true, {-20000, 20000}, false, true, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.sumo) Sumo();
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    // The hit's direction is relative to the facing. The same argument of 1 pushes a rig facing
    // right to the right and one facing left to the left, hence the negative x in the rows facing
    // left.
    f.rig->SetFlipX(c.facesLeft, true);
    host.StepSeconds(f.rig->flipSideDelay + 0.02);
    if (c.blocking) f.rig->Block();
    ASSERT_EQ(f.rig->IsWhileBlock, c.blocking);
    // Without gravity the step's velocity comes from the push alone. The speed given on the next
    // line must be gone after the hit, or it would be measured as part of the force.
    f.body->SetUseGravity(false);
    f.body->SetVelocity(Engine::Vector2{-300, 40});
    if (c.strong)
      f.rig->HurtStrong(1);
    else
      f.rig->Hurt(1);
    EXPECT_EQ(f.body->Velocity(), (Engine::Vector2{0, 0})) << "emptied before the push";
    EXPECT_TRUE(f.rig->IsWhileHit);
    EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, c.damageFactor);
    const A clip = f.rig->CurrentAnimation;
    EXPECT_EQ(clip == A::Hurt01 || clip == A::Hurt02, c.hurtClip);
    EXPECT_EQ(clip == A::Lay, c.lays);
    // A strong hit from the front turns the rig to face it.
    if (c.strong) {
      // The push keeps the direction worked out from the facing before this turn. If the turn came
      // first, the x force of each strong row would have the opposite sign.
      EXPECT_EQ(f.rig->IsFlipped, !c.facesLeft);
    }
    host.Step(1);
    const Engine::Vector2 force = ForceOfLastStep(f);
    EXPECT_NEAR(force.x, c.force.x, 5);
    EXPECT_NEAR(force.y, c.force.y, 5);
    Engine::RunWideState::Reset();
    Destroy(f);
  }
}

TEST_F(RigMotion, AKnockedBackFighterSlidesToAStopOnTheGround) {
  for (const bool strong : {false, true}) {
    SCOPED_TRACE(strong ? "strong" : "light");
    const auto f = Make(EnumSkeleton::HumanFemale);
    host.Step(2);
    if (strong)
      f.rig->HurtStrong(-1);
    else
      f.rig->Hurt(1);
    // After 1.5 s the fighter must have stopped between 10 and 150 units from its start. One more
    // second must not move it, which rules out a slow creep that a single speed check could miss.
    host.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(f.body->Velocity().x, 0);
    const float x = f.fighter->GetTransform()->Position().x;
    EXPECT_GT(std::fabs(x), 10) << "it was pushed";
    EXPECT_LT(std::fabs(x), 150) << "and the ground held it";
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(f.fighter->GetTransform()->Position().x, x);
    Destroy(f);
  }
}

TEST_F(RigMotion, TheMultipliersScaleEachAxisOfTheKnockBack) {
  const auto f = Make(EnumSkeleton::HumanFemale);
  host.Step(2);
  f.body->SetUseGravity(false);
  // The second and third arguments scale x and y separately: 12500 x 2 = 25000, negative for
  // direction -1, and 25000 x 0.5 = 12500.
  f.rig->Hurt(-1, 2, 0.5f);
  host.Step(1);
  EXPECT_NEAR(ForceOfLastStep(f).x, -25000, 5);
  EXPECT_NEAR(ForceOfLastStep(f).y, 12500, 5);
}

TEST_F(RigMotion, HurtWhileJumpingOnlyChangesTheFaceTimerAndTheShot) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  ASSERT_TRUE(f.rig->Jump());
  host.Step(5);
  f.rig->isReadyToShot = true;
  f.rig->IsWhileAttack = true;
  const Engine::Vector2 velocity = f.body->Velocity();
  const A clip = f.rig->CurrentAnimation;
  // In the air the hit loses the prepared shot and sets the face timer to 0.3 s. The jump's speed,
  // clip and swing go on, and IsWhileHit stays false, so the fighter is not held after landing.
  f.rig->Hurt(1);
  EXPECT_FALSE(f.rig->isReadyToShot);
  EXPECT_FLOAT_EQ(f.rig->restoreDefaultFaceTimer, 0.3f);
  EXPECT_FALSE(f.rig->IsWhileHit);
  EXPECT_TRUE(f.rig->IsWhileAttack);
  EXPECT_EQ(f.rig->CurrentAnimation, clip);
  EXPECT_EQ(f.body->Velocity(), velocity);
}

TEST_F(RigMotion, HurtWhileDownSetsTheFlagsWithoutAPushOrAClip) {
  for (const A down : {A::Lay, A::Stand}) {
    SCOPED_TRACE(std::string(EnumName(down)));
    const auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    f.rig->SetAnimation(down);
    f.rig->IsWhileAttack = true;
    f.body->SetUseGravity(false);
    // A small speed with gravity off. It must come through the hit unchanged, which shows that the
    // velocity was neither emptied nor pushed.
    f.body->SetVelocity(Engine::Vector2{40, 0});
    f.rig->Hurt(1);
    EXPECT_TRUE(f.rig->IsWhileHit);
    EXPECT_FALSE(f.rig->IsWhileAttack);
    EXPECT_EQ(f.rig->CurrentAnimation, down);
    EXPECT_EQ(f.body->Velocity(), (Engine::Vector2{40, 0}));
    Destroy(f);
  }
}

TEST_F(RigMotion, AHitThatAvoidsItsAnimationChangesNothing) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->isReadyToShot = true;
  // The fourth argument makes the call leave before it touches anything. Even the prepared shot
  // survives, which a hit in the air would have cleared.
  f.rig->Hurt(1, 1, 1, true);
  EXPECT_TRUE(f.rig->isReadyToShot);
  EXPECT_FALSE(f.rig->IsWhileHit);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
}

TEST_F(RigMotion, TheHurtClipsEndReturnsToIdleAndClearsTheHit) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->Hurt(-1);
  EXPECT_TRUE(f.rig->IsWhileHit);
  f.rig->Attack();  // refused while hit
  EXPECT_FALSE(f.rig->IsWhileAttack);
  // Nothing asks the rig to idle here. The hurt clip's own end has to do it, within 60 frames or
  // 1.2 s, and the hit flag goes with it.
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == A::Idle; }, 60));
  EXPECT_FALSE(f.rig->IsWhileHit);
}

TEST_F(RigMotion, AStrongHitLaysTheRigDownUntilTheClipStandsItUpUnlessHeldDown) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  // All these flags are set at once, an unlikely mix, to show that a strong hit clears each of
  // them. One left over would keep the rig busy after it has stood up.
  f.rig->IsWhileJump = f.rig->IsWhileRoll = f.rig->IsWhileCharge = f.rig->IsWhilePreciseHit = true;
  f.rig->IsWhileAttackAnimationAndDamageDealEnabled = true;
  f.rig->HurtStrong(-1);
  EXPECT_FALSE(f.rig->IsWhileJump || f.rig->IsWhileRoll || f.rig->IsWhileCharge || f.rig->IsWhilePreciseHit ||
               f.rig->IsWhileAttackAnimationAndDamageDealEnabled);
  EXPECT_FLOAT_EQ(f.rig->restoreDefaultFaceTimer, 0.8f);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Lay);
  EXPECT_FALSE(f.rig->IsFlipped) << "a hit from behind does not turn";
  // The way up has two stages, each ended by its clip: Lay leads to Stand, and Stand leads to
  // Idle, where the hit is over. Each stage has 100 frames, or 2 s.
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == A::Stand; }, 100));
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == A::Idle; }, 100));
  EXPECT_FALSE(f.rig->IsWhileHit);

  // Held down, it stays lying until stood up.
  f.rig->PreventStandAutomatically = true;
  f.rig->HurtStrong(-1);
  // 3 s is longer than the 2 s within which a rig that is not held down had to begin standing up.
  host.StepSeconds(3);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Lay);
  f.rig->ForcedStand();
  // ForcedStand also lifts the hold, so the next strong hit stands up by its clip again.
  EXPECT_FALSE(f.rig->PreventStandAutomatically);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Stand);
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == A::Idle; }, 100));
}

// A rig that is up again before its lying clip has played out (idled, then
// blocking, as the computer does) is not stood up by the clip's end, which
// would hold it in the stand-up pose, unable to move.
TEST_F(RigMotion, TheLyingClipsEndStandsUpOnlyARigStillLying) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->HurtStrong(-1);
  ASSERT_EQ(f.rig->CurrentAnimation, A::Lay);
  host.StepSeconds(0.2);
  f.rig->Idle(true);
  // The rig is watched frame by frame for a second after the early Idle, because a short visit to
  // the Stand pose would not show in a single check at the end.
  for (int frame = 0; frame < 50; ++frame) {
    host.Step();
    ASSERT_NE(f.rig->CurrentAnimation, A::Stand) << frame;
  }
  EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
}

TEST_F(RigMotion, AStrongHitOnARigImmuneToItIsALightHurt) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.body->SetUseGravity(false);
  f.rig->IsVulnerableToHurtStrong = false;
  f.rig->HurtStrong(1);
  const A clip = f.rig->CurrentAnimation;
  EXPECT_TRUE(clip == A::Hurt01 || clip == A::Hurt02);
  EXPECT_FALSE(f.rig->IsFlipped);
  host.Step(1);
  // Reads 12500 and not 20000: the immune rig gets the light hit's push as well as its clip, and
  // it is not turned.
  EXPECT_NEAR(ForceOfLastStep(f).x, 12500, 5);
}

TEST_F(RigMotion, StunHoldsTheRigVulnerableAndOffTheShield) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->Block();
  // Vulnerability and the damage factor are put to other values first. Stun has to restore both,
  // so a rig knocked down earlier does not carry its 0.6 factor into the stun.
  f.rig->isVulnerable = false;
  f.rig->ReceivedDamageFactor = 0.6f;
  f.rig->Stun();
  EXPECT_FALSE(f.rig->IsWhileBlock);
  EXPECT_TRUE(f.rig->isVulnerable);
  EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, 1);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Stun);
}

TEST_F(RigMotion, FreezingADownedRigIdlesFirstAndFreezesAMomentOfRealTimeLater) {
  struct Case {
    A before;
    bool waits;
  };
  const Case cases[] = {{A::Lay, true}, {A::Stand, true}, {A::Stun, true}, {A::Run, false}, {A::Idle, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.before)));
    const auto f = Make(EnumSkeleton::HumanFemale);
    host.Step(2);
    f.rig->SetAnimation(c.before, true);
    f.rig->ReceivedDamageFactor = 0.6f;
    // Moves the Container away from its place, as a clip can do. A downed rig goes through Idle
    // and must come back to 0, while a rig that freezes at once keeps the 30 and stays in the pose
    // in which it was caught.
    f.rig->Container->GetTransform()->SetLocalPosition({30, 5, 1});
    f.fighter->IsWhileFreeze = true;
    f.rig->Freeze();
    EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, 1);
    if (c.waits) {
      EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
      EXPECT_FLOAT_EQ(f.rig->Container->GetTransform()->LocalPosition().x, 0);
      // Slow motion does not stretch the wait.
      Engine::Time::SetTimeScale(0.1f);
      // The freeze must come between 0.06 and 0.12 s of stepped frames. At a time scale of 0.1, a
      // wait on scaled time would have counted about 0.012 s by then and would still be idling.
      host.StepSeconds(0.06);
      EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);
      host.StepSeconds(0.06);
      Engine::Time::SetTimeScale(1);
    }
    EXPECT_EQ(f.rig->CurrentAnimation, A::Freeze);
    EXPECT_FLOAT_EQ(f.rig->Container->GetTransform()->LocalPosition().x, c.waits ? 0 : 30);
    // Nothing the rig waited for plays over the ice.
    host.StepSeconds(1);
    EXPECT_EQ(f.rig->CurrentAnimation, A::Freeze);
    Destroy(f);
  }
}

TEST_F(RigMotion, FreezeStopsASwingsPendingLandingAndTheRigLandsLater) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  ASSERT_TRUE(f.rig->Jump());
  host.Step(3);
  f.rig->IsWhileAttack = true;
  // With a swing under way this call only schedules the landing. Freeze then cancels that step, so
  // 0.3 s later the rig is still in its jump and needs another Land, which takes effect at once.
  f.rig->Land();
  f.rig->Freeze();
  host.StepSeconds(0.3);
  EXPECT_TRUE(f.rig->IsWhileJump) << "the landing step was stopped";
  f.rig->Land();
  EXPECT_FALSE(f.rig->IsWhileJump);
}

TEST_F(RigMotion, DeathPicksItsClipByHowTheRigDiedAndShakesForAnEnemy) {
  struct Case {
    const char* name;
    bool jumping;
    bool isStrong;
    bool isDistance;
    bool finished;
    std::set<A> clips;
  };
  const Case cases[] = {
      {"plain", false, false, false, false, {A::Die02}},
      {"from afar", false, false, true, false, {A::Die02, A::Die03}},
      {"strong", false, true, false, false, {A::Die01}},
      {"in the air", true, false, false, false, {A::Die01, A::Die02}},
      {"strong in the air", true, true, true, false, {A::Die01}},
      {"after the fight's end", true, false, true, true, {A::Die01}},
  };
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<A> seen;
    // Where two clips are possible the choice is random, so each row is played many times and the
    // clips seen are collected. The set must match exactly: a clip outside the row fails it just
    // as a missing one does.
    for (int i = 0; i < 32; ++i) {
      manager->IsGameFinished = c.finished;
      const auto f = Make(EnumSkeleton::HumanMale, 0, true);
      auto* camera = Engine::GameObject::Create("FightCamera")->AddComponent<GamePlayCameraManager>();
      Testing::CameraShakeProbe shake(*camera);
      host.Step(2);
      // Set after the frames and right before Die, so that the ground contact of a standing
      // fighter cannot end the jump first.
      f.rig->IsWhileJump = c.jumping;
      f.rig->Die(-1, c.isStrong, c.isDistance);
      EXPECT_TRUE(f.rig->IsWhileDying);
      seen.insert(f.rig->CurrentAnimation);
      EXPECT_FLOAT_EQ(f.rig->GetTransform()->Position().z, SkeletonController::DeathDepth);
      EXPECT_FLOAT_EQ(f.rig->restoreDefaultFaceTimer, 10);
      host.Step();
      // An enemy's death shakes the camera with strength 40, but not once the fight is finished.
      // The camera and its probe are made anew for each draw, so a shake cannot run on into the
      // next one.
      EXPECT_FLOAT_EQ(shake.Strength(), c.finished ? 0 : 40);
      host.StepSeconds(0.4);
      EXPECT_FLOAT_EQ(shake.Strength(), 0) << "over in 0.4 s";
      Destroy(f);
      Engine::Object::Destroy(camera->GetGameObject());
    }
    // Thirty-two draws show both clips of an even chance (about 1 in 2 billion
    // to miss one); twelve missed one in a few hundred whole runs.
    EXPECT_EQ(seen, c.clips);
  }
}

TEST_F(RigMotion, AHitFromTheFrontTurnsADyingRigAndItsVelocityStops) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.body->SetVelocity(Engine::Vector2{200, 100});
  // Direction 1 is a hit from the front, so the rig turns to face it as it does for a strong hit.
  // The body's old speed is dropped, and a running fighter does not slide on while dying.
  f.rig->Die(1, false, false);
  EXPECT_TRUE(f.rig->IsFlipped);
  EXPECT_EQ(f.body->Velocity(), (Engine::Vector2{0, 0}));
  // A dying rig ignores requests.
  f.rig->Idle();
  EXPECT_EQ(f.rig->CurrentAnimation, A::Die02);
  // The refusal sits in SetAnimation too, not just in Idle, so a direct request cannot replace the
  // death clip either.
  f.rig->SetAnimation(A::Hurt01);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Die02);
}

TEST_F(RigMotion, DeathHidesTheFieldsAndStopsTheRushAndTheAxe) {
  struct Case {
    EnumSkillType type;
    int hidden, stopped;
  };
  const Case cases[] = {{EnumSkillType::Whirldwind, 1, 0},  {EnumSkillType::ElectricField, 1, 0},
                        {EnumSkillType::PowerField, 1, 0},  {EnumSkillType::SpidersRush, 0, 1},
                        {EnumSkillType::A_SpinningAxe, 0, 1}, {EnumSkillType::Charge, 0, 0}};
  const auto f = Make(EnumSkeleton::HumanMale);
  std::vector<RecordingSkill*> skills;
  // The skills are created in the order of the table, so index i means the same skill in both
  // lists below. Charge is included as one that death must leave alone.
  for (const Case& c : cases) skills.push_back(Give(f, c.type));
  host.Step(2);
  f.rig->Die(-1, false, false);
  for (size_t i = 0; i < skills.size(); ++i) {
    SCOPED_TRACE(std::string(EnumName(cases[i].type)));
    EXPECT_EQ(skills[i]->hidden, cases[i].hidden);
    EXPECT_EQ(skills[i]->stopped, cases[i].stopped);
  }
}

TEST_F(RigMotion, LandingAndStandingUpStopAJumpBackInFlight) {
  struct Case {
    const char* name;
    void (*act)(SkeletonController&);
  };
  const Case cases[] = {
      {"landing", [](SkeletonController& rig) { rig.Land(); }},
      {"standing up by the clip",
       [](SkeletonController& rig) {
         // The clip's stand-up acts on a lying rig only, so the pose has to be set before the
         // call. ForcedStand in the next row needs no such preparation.
         rig.SetAnimation(A::Lay);
         rig.stand();
       }},
      {"standing up forced", [](SkeletonController& rig) { rig.ForcedStand(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto f = Make(EnumSkeleton::HumanFemale);
    RecordingSkill* jumpBack = Give(f, EnumSkillType::JumpBack);
    host.Step(2);
    // The same action runs twice, first without and then with a jump-back in flight. The first run
    // shows that the skill is not stopped without cause, so the count of 1 below belongs to the
    // second.
    c.act(*f.rig);
    EXPECT_EQ(jumpBack->stopped, 0) << "no jump-back in flight";
    f.rig->IsWhileJumpBack = true;
    c.act(*f.rig);
    EXPECT_EQ(jumpBack->stopped, 1);
    Destroy(f);
  }
}

TEST_F(RigMotion, VulnerableOnlyWhenFlaggedUnchargedUnshieldedActiveAndInTheArena) {
  struct Case {
    const char* name;
    void (*set)(RigFighter&, RigFighter&, GameManager&);
    bool vulnerable;
  };
  const Case cases[] = {
      {"active", [](RigFighter&, RigFighter&, GameManager&) {}, true},
      {"flag off", [](RigFighter& f, RigFighter&, GameManager&) { f.rig->isVulnerable = false; }, false},
      {"charging", [](RigFighter& f, RigFighter&, GameManager&) { f.rig->IsWhileCharge = true; }, false},
      {"shielded", [](RigFighter& f, RigFighter&, GameManager&) { f.rig->IsProtectedByShield = true; }, false},
      {"walking in", [](RigFighter& f, RigFighter&, GameManager&) { f.fighter->GoIntoScreen = true; }, false},
      {"walking out", [](RigFighter& f, RigFighter&, GameManager&) { f.fighter->GoOutOfScreen = true; }, false},
      {"not the active one", [](RigFighter& f, RigFighter&, GameManager&) { f.fighter->IsMainCharacter = false; }, false},
      // A survival tower's wave: every enemy on the arena is active, not only the fight's Enemy.
      {"an active enemy beside the fight's Enemy",
       [](RigFighter&, RigFighter& other, GameManager& m) {
         // Here the manager names neither the tested fighter nor its rig, and it is still
         // vulnerable. What counts is the fighter's own IsMainCharacter, not its place as Player
         // or Enemy.
         m.Player = nullptr;
         m.Enemy = other.fighter;
       },
       true},
  };
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Make(EnumSkeleton::HumanMale);
    auto other = Make(EnumSkeleton::HumanMale, 300);
    manager->Player = f.fighter;
    manager->Enemy = nullptr;
    // Each row starts from the vulnerable state and its set-up then changes one thing, so a
    // refusal can be put down to that one condition.
    f.fighter->IsMainCharacter = true;
    c.set(f, other, *manager);
    EXPECT_EQ(f.rig->IsVulnerable(), c.vulnerable);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    Destroy(other);
  }
}

TEST_F(RigMotion, IdleClearsTheBusyFlagsUnlessDying) {
  const auto f = Make(EnumSkeleton::HumanMale);
  f.rig->Attack();
  f.rig->IsWhileHit = true;
  f.rig->isVulnerable = false;
  f.rig->ReceivedDamageFactor = 0.5f;
  f.rig->Idle();
  EXPECT_FALSE(f.rig->IsWhileAttack);
  EXPECT_FALSE(f.rig->IsWhileAttackChain);
  EXPECT_FALSE(f.rig->IsWhileHit);
  EXPECT_TRUE(f.rig->isVulnerable);
  EXPECT_FLOAT_EQ(f.rig->ReceivedDamageFactor, 1);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Idle);

  // A stun holding the rig makes its pose the resting one.
  f.rig->DefaultSkeletonAnimation = A::Stun;
  // Idle goes to whatever DefaultSkeletonAnimation names, so code that sets it must put it back
  // when the hold ends. Otherwise each later Idle would return to the stun.
  f.rig->Idle();
  EXPECT_EQ(f.rig->CurrentAnimation, A::Stun);
  f.rig->DefaultSkeletonAnimation = A::Idle;

  // A dying rig keeps its death.
  f.rig->Die(-1, true, false);
  // Set after the death so that the following Idle has something to clear. The flag staying true
  // shows that Idle leaves a dying rig before it touches the busy flags, not just before it
  // changes the clip.
  f.rig->IsWhileHit = true;
  f.rig->Idle();
  EXPECT_TRUE(f.rig->IsWhileHit);
  EXPECT_EQ(f.rig->CurrentAnimation, A::Die01);
}

}  // namespace
