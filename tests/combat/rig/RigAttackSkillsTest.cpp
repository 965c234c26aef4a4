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

TEST_F(RigSkills, PostSetupMakesASkillForEachActiveSkillWithPoints) {
  const auto f = Make(EnumSkeleton::HumanMale);
  f.fighter->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{
      {EnumSkillType::Charge, 2},
      {EnumSkillType::PowerField, 1},
      {EnumSkillType::Earthquake, 0},
      {EnumSkillType::IncreasedHealth, 3},
      {EnumSkillType::A_Heal, 1},
  };
  SkeletonController& rig = *f.rig;
  rig.PostSetup();
  ASSERT_EQ(rig.Skills.size(), 3u);
  ASSERT_TRUE(rig.Skills.count(EnumSkillType::Charge));
  EXPECT_EQ(rig.Skills.at(EnumSkillType::Charge)->Points(), 2);
  EXPECT_FLOAT_EQ(rig.Skills.at(EnumSkillType::Charge)->FullCooldown, 8);
  EXPECT_FLOAT_EQ(rig.Skills.at(EnumSkillType::PowerField)->FullCooldown, 15);
  EXPECT_FLOAT_EQ(rig.Skills.at(EnumSkillType::Charge)->GetDuration(), 0);
  EXPECT_TRUE(rig.Skills.at(EnumSkillType::Charge)->IsSkillReady());
  EXPECT_EQ(rig.ActionListID.at(EnumSkillType::Charge), 0);
  EXPECT_EQ(rig.ActionListID.at(EnumSkillType::PowerField), 1);

  EXPECT_TRUE(rig.UseSkill1());
  EXPECT_FLOAT_EQ(rig.Skills.at(EnumSkillType::Charge)->Skill_CD_Timer, 8);
  EXPECT_EQ(rig.lastUsedSkill, EnumSkillType::Charge);
  EXPECT_EQ(rig.SkillsCountList[0], 1);
  EXPECT_FALSE(rig.UseSkill1());        // cooling down
  EXPECT_TRUE(rig.UseSkill1(true));     // forced
  EXPECT_EQ(rig.SkillsCountList[0], 2);
  EXPECT_FALSE(rig.UseSkill3());        // Earthquake has no points
  EXPECT_TRUE(rig.UseSkillX(1));        // the PowerField button
  EXPECT_EQ(rig.lastUsedSkill, EnumSkillType::PowerField);
  EXPECT_FALSE(rig.UseSkillX(1));

  host.StepSeconds(4);
  EXPECT_FALSE(rig.Skills.at(EnumSkillType::Charge)->IsSkillReady());
  host.StepSeconds(4.1);
  EXPECT_TRUE(rig.Skills.at(EnumSkillType::Charge)->IsSkillReady());

  rig.SetFullCDOnSkills();
  for (const auto& [type, skill] : rig.Skills) EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, skill->FullCooldown);
  rig.RefreshCDOnSkills();
  for (const auto& [type, skill] : rig.Skills) EXPECT_TRUE(skill->IsSkillReady());

  f.fighter->IsSkillsAvailable = false;
  EXPECT_FALSE(rig.UseSkill1());
  f.fighter->IsSkillsAvailable = true;

  // Set up again, the skills are made anew from the points.
  (*f.fighter->SkillsDistributedPoints)[EnumSkillType::Charge] = 0;
  (*f.fighter->SkillsDistributedPoints)[EnumSkillType::Earthquake] = 4;
  rig.PostSetup();
  EXPECT_FALSE(rig.Skills.count(EnumSkillType::Charge));
  ASSERT_TRUE(rig.Skills.count(EnumSkillType::Earthquake));
  EXPECT_EQ(rig.Skills.at(EnumSkillType::Earthquake)->Points(), 4);
  EXPECT_TRUE(rig.UseSkill3());
  EXPECT_FALSE(rig.UseSkill1());
}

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
