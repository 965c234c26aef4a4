// The rig on the fight floor: standing, the jump with its refusals, double
// jumps and landing, turning with its delay, the shield block, hurt and
// knock-down with the stand-up, and who is vulnerable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/fight/GameManager.h"
#include "combat/items/ArmorController.h"
#include "tests/combat/rig/RigFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;

class RigMotion : public RigFixture {};

TEST_F(RigMotion, AFighterComesToRestOnTheGroundAtItsOrigin) {
  const auto f = Make(EnumSkeleton::HumanMale, 0, false, 30);
  host.StepSeconds(1.5);
  EXPECT_NEAR(f.fighter->GetTransform()->Position().y, -70, 0.01);
  EXPECT_NEAR(HeightOf(f), 0, 1e-4);
  EXPECT_FALSE(f.rig->IsWhileJump);
}

TEST_F(RigMotion, AJumpPeaksAtHeightPointSixAndLandsOnTheGround) {
  for (const EnumSkeleton body : {EnumSkeleton::HumanMale, EnumSkeleton::HumanFemale, EnumSkeleton::OrcBoss}) {
    SCOPED_TRACE(std::string(EnumName(body)));
    const auto f = Make(body, 0);
    host.Step(5);
    ASSERT_TRUE(f.rig->Jump());
    EXPECT_TRUE(f.rig->IsWhileJump);
    EXPECT_FALSE(f.rig->IsWhileAttack);
    EXPECT_FALSE(f.rig->IsWhileBlock);
    EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Jump);
    EXPECT_EQ(f.fighter->jumpsPerformed, 1);
    float peak = 0;
    const bool landed = host.RunUntil(
        [&] {
          peak = std::max(peak, HeightOf(f));
          return !f.rig->IsWhileJump;
        },
        200);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(peak, 0.6f, 0.02f);
    EXPECT_NEAR(f.fighter->GetTransform()->Position().y, -70, 0.5);
    EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Idle);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigMotion, TheBlobShadowStaysOnTheGroundDuringAJump) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  const float rest = f.rig->BlobShadow->GetTransform()->Position().y;
  ASSERT_TRUE(f.rig->Jump());
  ASSERT_TRUE(host.RunUntil([&] { return HeightOf(f) > 0.5f; }, 100));
  EXPECT_NEAR(f.rig->BlobShadow->GetTransform()->Position().y, rest, 1e-3);
  EXPECT_NEAR(f.rig->BlobShadow->GetTransform()->Position().x, f.fighter->GetTransform()->Position().x, 1e-3);
}

TEST_F(RigMotion, TheHeadSitsLowerUnderAHelmet) {
  const auto f = Make(EnumSkeleton::HumanMale);
  Engine::Transform* head = f.rig->HeadContainer->GetTransform();
  f.rig->RefreshHeadPosition();
  EXPECT_EQ(head->LocalPosition(), f.rig->headPositionDefault);
  auto* helmet = Engine::GameObject::Create("Helmet")->AddComponent<ArmorController>();
  f.fighter->SetItem(EnumItemType::Helmet, helmet);
  f.rig->RefreshHeadPosition();
  EXPECT_EQ(f.rig->headPosition, f.rig->headPositionWithHelmet);
  EXPECT_EQ(head->LocalPosition(), f.rig->headPositionWithHelmet);
  EXPECT_LT(f.rig->headPositionWithHelmet.y, f.rig->headPositionDefault.y);
}

TEST_F(RigMotion, JumpRefusesWhenUnavailableChargingHurtOrLying) {
  struct Case {
    const char* name;
    void (*set)(RigFighter&);
    bool forced;
    bool jumps;
  };
  const Case cases[] = {
      {"plain", [](RigFighter&) {}, false, true},
      {"fighter's jump off", [](RigFighter& f) { f.fighter->IsJumpAvailable = false; }, false, false},
      {"fighter's jump off, forced", [](RigFighter& f) { f.fighter->IsJumpAvailable = false; }, true, true},
      {"rig's jump off", [](RigFighter& f) { f.rig->IsJumpAvailable = false; }, false, false},
      {"charging", [](RigFighter& f) { f.rig->IsWhileCharge = true; }, false, false},
      {"charging, forced", [](RigFighter& f) { f.rig->IsWhileCharge = true; }, true, true},
      {"hurt", [](RigFighter& f) { f.rig->IsWhileHit = true; }, true, false},
      {"lying", [](RigFighter& f) { f.rig->CurrentAnimation = EnumSkeletonAnimation::Lay; }, true, false},
      {"standing up", [](RigFighter& f) { f.rig->CurrentAnimation = EnumSkeletonAnimation::Stand; }, true, false},
      {"real-time, not forced", [](RigFighter&) { GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime; },
       false, false},
      {"real-time, forced", [](RigFighter&) { GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime; }, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Make(EnumSkeleton::HumanMale);
    host.Step(2);
    c.set(f);
    EXPECT_EQ(f.rig->Jump(c.forced), c.jumps);
    EXPECT_EQ(f.rig->IsWhileJump, c.jumps);
    EXPECT_EQ(f.fighter->jumpsPerformed, c.jumps ? 1 : 0);
    EXPECT_EQ(f.body->Velocity().y > 0, c.jumps);
    Engine::RunWideState::Reset();
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigMotion, InTheAirJumpIsTheClassesDoubleJumpOnce) {
  // Every class but the mage rolls (the sword and shield too); the mage
  // blinks ahead.
  {
    const auto archer = Make(EnumSkeleton::HumanFemale);
    host.Step(2);
    ASSERT_TRUE(archer.rig->Jump());
    host.Step(15);  // near the top
    const float before = archer.body->Velocity().y;
    EXPECT_FALSE(archer.rig->Jump());
    EXPECT_TRUE(archer.rig->IsWhileRoll);
    EXPECT_EQ(archer.rig->CurrentAnimation, EnumSkeletonAnimation::JumpRoll);
    EXPECT_GT(archer.body->Velocity().y, before);
    host.Step(1);
    const float after = archer.body->Velocity().y;
    EXPECT_FALSE(archer.rig->Jump());  // once per jump
    EXPECT_LT(archer.body->Velocity().y, after + 1);
    ASSERT_TRUE(host.RunUntil([&] { return !archer.rig->IsWhileJump; }, 300));
    EXPECT_FALSE(archer.rig->IsWhileRoll);
    Engine::Object::Destroy(archer.fighter->GetGameObject());
  }
  {
    const auto mage = Make(EnumSkeleton::HumanMale2, 100);
    host.Step(2);
    mage.rig->SetFlipX(true, true);
    ASSERT_TRUE(mage.rig->Jump());
    host.Step(3);
    EXPECT_FALSE(mage.rig->Jump());
    EXPECT_NEAR(mage.fighter->GetTransform()->Position().x, 100 - SkeletonController::BlinkDistance, 1e-3);
    EXPECT_FALSE(mage.rig->IsWhileRoll);
    Engine::Object::Destroy(mage.fighter->GetGameObject());
  }
  {
    const auto knight = Make(EnumSkeleton::HumanMale, 300);
    host.Step(2);
    ASSERT_TRUE(knight.rig->Jump());
    host.Step(15);  // near the top
    const float vy = knight.body->Velocity().y;
    EXPECT_FALSE(knight.rig->Jump());
    EXPECT_TRUE(knight.rig->IsWhileRoll);
    EXPECT_EQ(knight.rig->CurrentAnimation, EnumSkeletonAnimation::JumpRoll);
    EXPECT_GT(knight.body->Velocity().y, vy);
    EXPECT_EQ(knight.fighter->jumpsPerformed, 1) << "a roll is no second jump";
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
  EXPECT_EQ(enemy.fighter->opponentJumps, 1);
  // A computer-controlled jumper tells nobody.
  enemy.fighter->IsAI = true;
  ASSERT_TRUE(enemy.rig->Jump());
  EXPECT_EQ(enemy.fighter->opponentJumps, 1);
  EXPECT_EQ(hero.fighter->opponentJumps, 0);
  EXPECT_EQ(enemy.fighter->jumpsPerformed, 1);
}

TEST_F(RigMotion, TurningWaitsForItsDelayUnlessForcedAndAWorldBossNeverTurns) {
  const auto f = Make(EnumSkeleton::HumanMale);
  const float scale = f.rig->GetTransform()->LocalScale().x;
  const Engine::Transform* face = f.rig->HeadContainer->GetTransform()->Find("Face");
  ASSERT_NE(face, nullptr);
  EXPECT_GT(face->Position().x, 0);  // faces right
  f.rig->SetFlipX(true);
  EXPECT_TRUE(f.rig->IsFlipped);
  EXPECT_FALSE(f.rig->IsDirectedRight());
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalScale().x, -scale);
  EXPECT_LT(face->Position().x, 0);
  f.rig->SetFlipX(false);  // within the delay
  EXPECT_TRUE(f.rig->IsFlipped);
  host.StepSeconds(f.rig->flipSideDelay + 0.02);
  f.rig->SetFlipX(false);
  EXPECT_FALSE(f.rig->IsFlipped);
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalScale().x, scale);
  f.rig->SetFlipX(true, true);  // forced, within the delay
  EXPECT_TRUE(f.rig->IsFlipped);
  f.rig->SetFlipX(true, true);  // forced the same way keeps the mirror
  EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalScale().x, -scale);

  const auto boss = Make(EnumSkeleton::RedDragon, 400, true);
  const float bossScale = boss.rig->GetTransform()->LocalScale().x;
  boss.rig->SetFlipX(true, true);
  EXPECT_FALSE(boss.rig->IsFlipped);
  EXPECT_FLOAT_EQ(boss.rig->GetTransform()->LocalScale().x, bossScale);
}

TEST_F(RigMotion, OnlyShieldClassesBlock) {
  const std::pair<EnumSkeleton, bool> cases[] = {
      {EnumSkeleton::HumanMale, true},    {EnumSkeleton::HumanMale3, true},  {EnumSkeleton::HumanMale5, true},
      {EnumSkeleton::HumanFemale, false}, {EnumSkeleton::HumanMale2, false}, {EnumSkeleton::HumanFemale2, false},
      {EnumSkeleton::HumanMale4, false},  {EnumSkeleton::HumanMale6, false},
  };
  for (const auto& [body, blocks] : cases) {
    SCOPED_TRACE(std::string(EnumName(body)));
    const auto f = Make(body);
    f.rig->Block();
    EXPECT_EQ(f.rig->IsWhileBlock, blocks);
    EXPECT_EQ(f.rig->CurrentAnimation, blocks ? EnumSkeletonAnimation::Block : EnumSkeletonAnimation::Idle);
    if (blocks) {
      host.StepSeconds(0.3);
      EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::BlockLoop);
    }
    f.rig->ReleaseBlock();
    EXPECT_FALSE(f.rig->IsWhileBlock);
    EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Idle);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigMotion, HurtKnocksBackAndRecovers) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->Attack();
  f.rig->Hurt(-1, 2, 1);
  EXPECT_TRUE(f.rig->IsWhileHit);
  EXPECT_FALSE(f.rig->IsWhileAttack);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Hurt01);
  EXPECT_FLOAT_EQ(f.body->Velocity().x, -2 * SkeletonController::HurtVelocityX);
  f.rig->Attack();  // refused while hit
  EXPECT_FALSE(f.rig->IsWhileAttack);
  host.StepSeconds(SkeletonController::HurtTime + 0.04);
  EXPECT_FALSE(f.rig->IsWhileHit);
  EXPECT_FLOAT_EQ(f.body->Velocity().x, 0);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Idle);
}

TEST_F(RigMotion, AKnockBackCutShortByIdleStillStops) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->Hurt(1, 1, 1);
  f.rig->Idle();
  host.StepSeconds(SkeletonController::HurtTime + 0.04);
  EXPECT_FLOAT_EQ(f.body->Velocity().x, 0);
  const float x = f.fighter->GetTransform()->Position().x;
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(f.fighter->GetTransform()->Position().x, x);
}

TEST_F(RigMotion, HurtStrongKnocksDownLaysAndStandsUnlessHeldDown) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->HurtStrong(1, 1, 1);
  EXPECT_TRUE(f.rig->IsWhileHit);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Hurt02);
  EXPECT_FLOAT_EQ(f.body->Velocity().x, SkeletonController::HurtStrongVelocityX);
  EXPECT_FLOAT_EQ(f.body->Velocity().y, SkeletonController::HurtStrongVelocityY);
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == EnumSkeletonAnimation::Lay; }, 100));
  EXPECT_FALSE(f.rig->Jump(true));
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == EnumSkeletonAnimation::Stand; }, 100));
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == EnumSkeletonAnimation::Idle; }, 100));
  EXPECT_FALSE(f.rig->IsWhileHit);

  // Held down, it stays lying until stood up.
  f.rig->PreventStandAutomatically = true;
  f.rig->HurtStrong(-1, 1, 1);
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == EnumSkeletonAnimation::Lay; }, 100));
  host.StepSeconds(3);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Lay);
  f.rig->ForcedStand();
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Stand);
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->CurrentAnimation == EnumSkeletonAnimation::Idle; }, 100));
}

TEST_F(RigMotion, HurtStrongOnARigImmuneToItIsALightHurt) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  f.rig->IsVulnerableToHurtStrong = false;
  f.rig->HurtStrong(1, 1, 1);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Hurt01);
  EXPECT_FLOAT_EQ(f.body->Velocity().x, SkeletonController::HurtVelocityX);
  EXPECT_LT(f.body->Velocity().y, SkeletonController::HurtStrongVelocityY);
  host.StepSeconds(1);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Idle);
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
    f.fighter->IsMainCharacter = true;
    c.set(f, other, *manager);
    EXPECT_EQ(f.rig->IsVulnerable(), c.vulnerable);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    Engine::Object::Destroy(other.fighter->GetGameObject());
    host.Step(1);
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
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Idle);

  // A stun holding the rig makes its pose the resting one.
  f.rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Stun;
  f.rig->Idle();
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Stun);
  f.rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Idle;

  // A dying rig keeps its death.
  f.rig->Die(1, false, false);
  f.rig->IsWhileHit = true;
  f.rig->Idle();
  EXPECT_TRUE(f.rig->IsWhileHit);
  EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::Die01);
}

}  // namespace
