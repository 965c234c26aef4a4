// The basic attack chain run by its clips' events, the least skills with
// their cool-downs, and the mythic lightning look.

#include <gtest/gtest.h>

#include <map>

#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/rig/RigFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFixture;

class RigAttack : public RigFixture {};

TEST_F(RigAttack, PressesInTimeRunTheChainOneTwoThreeWithTheDamageWindowBetween) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  // During each swing the rig already names the chain's next step.
  const std::pair<EnumAttackType, EnumSkeletonAnimation> steps[] = {
      {EnumAttackType::AttackChain2, EnumSkeletonAnimation::Attack01},
      {EnumAttackType::AttackChain3, EnumSkeletonAnimation::Attack02},
      {EnumAttackType::AttackChain1, EnumSkeletonAnimation::Attack03},
  };
  rig.Attack();
  for (const auto& [type, clip] : steps) {
    SCOPED_TRACE(static_cast<int>(clip));
    // The press during the swing before starts this one when that swing ends.
    ASSERT_TRUE(host.RunUntil([&] { return rig.CurrentAnimation == clip; }, 50));
    EXPECT_TRUE(rig.IsWhileAttack);
    EXPECT_TRUE(rig.IsWhileAttackChain);
    EXPECT_EQ(rig.AttackType, type);
    EXPECT_EQ(rig.CurrentAnimation, clip);
    EXPECT_FALSE(rig.IsWhileAttackAnimationAndDamageDealEnabled);
    ASSERT_TRUE(host.RunUntil([&] { return rig.IsWhileAttackAnimationAndDamageDealEnabled; }, 50));
    ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttackAnimationAndDamageDealEnabled; }, 50));
    EXPECT_TRUE(rig.IsWhileAttack);
    rig.Attack();  // the next press, during the swing
  }
  // After the third swing the chain starts over.
  ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttack; }, 50));
  EXPECT_FALSE(rig.IsWhileAttackChain);
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain1);
  EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::Idle);
}

TEST_F(RigAttack, ThePressAfterASwingContinuesOnlyWithinTheWindow) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  rig.Attack();
  ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttack; }, 50));
  EXPECT_TRUE(rig.IsWhileAttackChain);
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain2);
  host.Step(2);
  rig.Attack();  // in time
  EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::Attack02);
  ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttack; }, 50));
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain3);
  host.StepSeconds(SkeletonController::ChainWindow + 0.05);
  EXPECT_FALSE(rig.IsWhileAttackChain);
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain1);
  rig.Attack();  // too late: the chain starts over
  EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::Attack01);
}

TEST_F(RigAttack, AttackIsRefusedWhenBusyAndOnceInTheAir) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  SkeletonController& rig = *f.rig;
  rig.Block();
  rig.Attack();
  EXPECT_FALSE(rig.IsWhileAttack);
  rig.ReleaseBlock();
  f.fighter->IsAttackAvailable = false;
  rig.Attack();
  EXPECT_FALSE(rig.IsWhileAttack);
  f.fighter->IsAttackAvailable = true;

  ASSERT_TRUE(rig.Jump());
  host.Step(3);
  rig.Attack();
  EXPECT_TRUE(rig.IsWhileAttack);
  EXPECT_FALSE(rig.IsWhileAttackChain);
  EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::AttackWhileJump);
  // The weapon reads a jump swing's kind from the rig.
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackFromJump);
  ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileAttack; }, 50));
  EXPECT_EQ(rig.AttackType, EnumAttackType::AttackChain1);
  rig.Attack();  // one swing per jump
  EXPECT_FALSE(rig.IsWhileAttack);
  ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileJump; }, 200));
  rig.Attack();
  EXPECT_EQ(rig.CurrentAnimation, EnumSkeletonAnimation::Attack01);
  rig.StopAttackFromDoubleMove();
  EXPECT_FALSE(rig.IsWhileAttack);
  EXPECT_FALSE(rig.IsWhileAttackChain);
}

class RigSkills : public RigFixture {};

TEST_F(RigSkills, AMythicHelmetOrArmourPutsLightningOnTheRigsOwnSprites) {
  struct Case {
    EnumItemType type;
    EnumItemRarity rarity;
    int32_t outfit;
    bool lit;
  };
  const Case cases[] = {
      {EnumItemType::Helmet, EnumItemRarity::Mythic, -1, true},
      {EnumItemType::Helmet, EnumItemRarity::Mythic, 0, false},
      {EnumItemType::Helmet, EnumItemRarity::Legendary, 3, false},
      {EnumItemType::Armor, EnumItemRarity::Mythic, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.outfit);
    const auto f = Make(EnumSkeleton::HumanMale);
    f.rig->OutfitID = c.outfit;
    auto* piece = Engine::GameObject::Create("Piece")->AddComponent<ArmorController>();
    piece->Rarity = c.rarity;
    f.fighter->SetItem(c.type, piece);
    if (c.type == EnumItemType::Helmet)
      f.rig->SetHelmetEffect();
    else
      f.rig->SetArmorEffect();
    const Engine::Transform* head = f.rig->HeadContainer->GetTransform();
    int lit = 0;
    for (const auto& sprite : f.rig->skinSprites) {
      const bool onHead = sprite->GetTransform() == head || sprite->GetTransform()->IsChildOf(head);
      const bool has = sprite->GetGameObject()->GetComponent<ArmorEffect_Lightning>() != nullptr;
      lit += has;
      if (c.lit && c.type == EnumItemType::Armor) {
        EXPECT_TRUE(has);
      }
      if (c.type == EnumItemType::Helmet) {
        EXPECT_EQ(has, c.lit && onHead);
      }
    }
    EXPECT_EQ(lit > 0, c.lit);
    Engine::Object::Destroy(piece->GetGameObject());
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

}  // namespace
