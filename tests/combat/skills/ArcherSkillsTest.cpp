// Super Shot and Jump Back: their cool-downs per level, the leap's push
// and volley (with the mythic archer's extra freezing arrows), the take-off
// puff, the end at landing, and Super Shot's firing phase with its stun
// arrows and its immunity to hurt clips.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_JumpBack.h"
#include "combat/skills/SkillController_SuperShot.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {
namespace {

using A = EnumSkeletonAnimation;

// Each test builds fighters, gives the archer a skill through Give, plays it and steps the host's
// clock, then reads the results from the archer, its rig and the arrows in flight. Archer wires a
// bow to both the fighter and its rig, and FlyingArrows later finds the arrows through that rig.
// Run advances time in whole host steps, so checks on phases bracket a moment instead of naming it
// exactly. Most tests loop over cases with new fighters in each round and clear them at its end,
// so no arrows or flags carry over.
class ArcherSkills : public DashFixture {
 protected:
  // The template lasts exactly as long as the fixture: it is registered before a test makes its
  // first bow and taken out again by the destructor.
  ArcherSkills() {
    Engine::Templates::Register(WeaponController::ArrowTemplatePath, [] {
      Engine::GameObject* root = Engine::GameObject::Create("Arrow");
      root->AddComponent<WeaponController>()->IsSecondary = true;
      return root;
    });
  }
  ~ArcherSkills() override { Engine::Templates::Unregister(WeaponController::ArrowTemplatePath); }

  // An archer standing at x (the archer's body and clips) with a bow and its
  // quiver.
  CharacterBase* Archer(float x, bool isEnemy = false) {
    CharacterBase* archer = Fighter(x, isEnemy, EnumSkeleton::HumanFemale);
    archer->IS_FORCED_DAMAGE = true;
    archer->FORCED_DAMAGE = kDamage;
    SkeletonController& rig = *archer->Skeleton;
    // The skeleton type alone decides the rig's class here. The bow below is given the same class
    // by hand, so a mismatch would show at this line first.
    EXPECT_EQ(rig.Type, EnumClass::Archer);
    Engine::GameObject* object = Engine::GameObject::Create("Bow", rig.RightWeaponContainer->GetTransform());
    object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{20, 20}, true);
    auto* bow = object->AddComponent<WeaponController>();
    bow->ItemType = EnumItemType::Weapon;
    bow->ItemClass = EnumClass::Archer;
    bow->Parent = archer;
    // Fighter and rig each hold their own reference to the bow, and both are set before the arrows
    // are made. FlyingArrows goes through the rig's MainWeapon and would dereference null without
    // the second one.
    archer->Weapon = bow;
    rig.MainWeapon = bow;
    bow->InitArrows(nullptr);
    bow->initProjectiles();
    return archer;
  }

  // The skill as the factory makes it, with its clip on the rig.
  template <class T>
  T* Give(CharacterBase* archer, EnumSkillType type, int32_t level = 1) {
    // The clip to load is named by the skill itself, so the skill has to exist first. A null
    // result is passed on to the caller without touching the rig.
    T* skill = GiveDash<T>(archer, type, level);
    if (skill) archer->Skeleton->loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // Gives the arrows in use at this moment, skipping empty slots in the bow's list. An arrow that
  // has finished its flight is not included, so a caller who wants all the arrows of a period must
  // collect them step by step.
  static std::vector<WeaponController*> FlyingArrows(const CharacterBase* archer) {
    std::vector<WeaponController*> flying;
    for (const auto& arrow : archer->Skeleton->MainWeapon->arrows)
      if (arrow && arrow->isArrowInUse) flying.push_back(arrow.Get());
    return flying;
  }

  // Steps until the clock has reached the asked time. The small tolerance keeps float rounding
  // from adding a step: at 60 steps a second, 0.05 s is three steps, even if the third ends a hair
  // early.
  void Run(float seconds) {
    const float end = Engine::Time::CurrentTime() + seconds;
    while (Engine::Time::CurrentTime() + 1e-4f < end) host.Step();
  }
};

TEST_F(ArcherSkills, CooldownsFallPerLevelAndDoubleForADefaultSkillWithoutPoints) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    float cooldown;
    bool maxLevel;
  };
  // From level 1 on, each level takes a twentieth of the base off: Super Shot at level 3 is 10 - 2
  // x 0.5 = 9, Jump Back 6 - 2 x 0.3 = 5.4. At level 40 the sum would be negative (10 - 39 x 0.5 =
  // -9.5), so the floor of 0.1 holds. Level -1 doubles the base, and level 0 counts as level 1.
  const Case cases[] = {
      {EnumSkillType::SuperShot, -1, 20, false},  {EnumSkillType::SuperShot, 0, 10, false},
      {EnumSkillType::SuperShot, 1, 10, false},   {EnumSkillType::SuperShot, 2, 9.5f, false},
      {EnumSkillType::SuperShot, 3, 9, true},     {EnumSkillType::SuperShot, 40, 0.1f, true},
      {EnumSkillType::JumpBack, -1, 12, false},   {EnumSkillType::JumpBack, 1, 6, false},
      {EnumSkillType::JumpBack, 3, 5.4f, true},   {EnumSkillType::JumpBack, 40, 0.1f, true},
  };
  CharacterBase* owner = Archer(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    SkillController* skill = GiveDash<SkillController>(owner, c.type, c.level);
    EXPECT_NEAR(skill->Skill_CD, c.cooldown, 1e-5f);
    EXPECT_EQ(skill->IsMaxLevel, c.maxLevel);
    // Setting the level gives the length of the cool-down but does not start one, so a new skill
    // is ready at once.
    EXPECT_EQ(skill->Skill_CD_Timer, 0);
  }
  auto* superShot = Give<SkillController_SuperShot>(owner, EnumSkillType::SuperShot, 2);
  EXPECT_FLOAT_EQ(superShot->Skill_Time, 3);
  EXPECT_FLOAT_EQ(superShot->Skill_IncreasedAttackSpeed, 50);
  EXPECT_FLOAT_EQ(superShot->Skill_DamagePercent, 1.2f);
}

TEST_F(ArcherSkills, JumpBackLoosesOneArrowMorePerLevelAndAMythicArcherMoreFreezingOnes) {
  struct Case {
    int32_t level;
    bool mythic;
    size_t arrows;
  };
  // The count is the level held between 1 and 3, plus one for a mythic archer: level 6 gives 3, or
  // 4 when mythic, and level -1 still gives 1.
  const Case cases[] = {
      {-1, false, 1}, {0, false, 1}, {1, false, 1}, {2, false, 2}, {3, false, 3}, {6, false, 3},
      {1, true, 2},   {2, true, 3},  {3, true, 4},  {6, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.mythic ? " mythic" : ""));
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(900, true);
    archer->isMythic = c.mythic;
    // Give makes the skill at its default level 1, so a count that follows the case's level comes
    // from these points. They have to be on the archer before PostSetup runs.
    archer->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::JumpBack, c.level}};
    auto* skill = Give<SkillController_JumpBack>(archer, EnumSkillType::JumpBack);
    skill->PostSetup(archer);
    EXPECT_EQ(skill->ArrowCount(), static_cast<int32_t>(c.arrows));
    Dash(skill, archer, enemy);
    // The count below needs the whole volley loosed and still in flight, hence the short wait and
    // the distant enemy.
    Run(0.2f);
    const std::vector<WeaponController*> flying = FlyingArrows(archer);
    EXPECT_EQ(flying.size(), c.arrows);
    for (const WeaponController* arrow : flying) {
      EXPECT_TRUE(arrow->isFromSkill);
      EXPECT_FALSE(arrow->IsStunArrow);
      // A mythic archer's whole volley freezes, not just the added arrow, and none of it is forced
      // strong. An ordinary archer's arrows are the reverse on both counts.
      EXPECT_EQ(arrow->freezeEffect, c.mythic);
      ASSERT_TRUE(arrow->ForcedStrong.has_value());
      EXPECT_EQ(*arrow->ForcedStrong, !c.mythic);
    }
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, TheLeapPushesBackwardsAndUpAndTheLandingEndsIt) {
  struct Case {
    bool facingLeft;
    float forceX;
  };
  // The push goes against the facing: an archer facing left is thrown to the right, so its force
  // is positive.
  for (const Case c : {Case{true, 62500}, Case{false, -62500}}) {
    SCOPED_TRACE(c.facingLeft ? "facing left" : "facing right");
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(c.facingLeft ? -900 : 900, true);
    archer->Skeleton->SetFlipX(c.facingLeft);
    auto* skill = Give<SkillController_JumpBack>(archer, EnumSkillType::JumpBack);
    Engine::Rigidbody* body = archer->Body();
    // A starting speed makes the reset visible. From rest, the zero checked after the leap would
    // prove nothing.
    body->SetVelocity(Engine::Vector2{300, 0});
    Dash(skill, archer, enemy);
    SkeletonController& rig = *archer->Skeleton;
    EXPECT_EQ(rig.CurrentAnimation, A::Skill_JumpBack);
    EXPECT_TRUE(rig.IsWhileJump && rig.IsWhileJumpBack);
    EXPECT_FALSE(archer->isControlsAvailable);
    EXPECT_TRUE(archer->UpdateClamp);
    EXPECT_GT(skill->Skill_CD_Timer, 0) << "the cool-down starts with the leap";
    // The old velocity is dropped; one push of (forceX, 43750) acts at the
    // next physics step.
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);
    ASSERT_TRUE(host.RunUntil([&] { return body->Velocity().y != 0; }, 5));
    // A force acting for one physics step changes the speed by force x step / mass. Gravity works
    // during that same step, so it is added to the vertical part only.
    const float perForce = Engine::Time::FixedDeltaTime() / body->Mass();
    EXPECT_NEAR(body->Velocity().x, c.forceX * perForce, 1);
    EXPECT_NEAR(body->Velocity().y, 43750 * perForce + SkeletonController::FightGravity() * Engine::Time::FixedDeltaTime(),
                1);

    ASSERT_TRUE(host.RunUntil([&] { return !rig.IsWhileJumpBack; }, 300)) << "the landing ends the leap";
    EXPECT_TRUE(archer->isControlsAvailable);
    // The archer started at x 0, so the sign of its x after landing tells which way it went.
    EXPECT_EQ(archer->X() > 0, c.facingLeft);
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, ATakeOffPuffShowsOnlyForALeapFromTheGround) {
  struct Case {
    bool inTheAir;
    bool flipX;
  };
  for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << (c.inTheAir ? "in the air" : "on the ground") << " flipX " << c.flipX);
    CharacterBase* archer = Archer(100);
    CharacterBase* enemy = Armed(900, true);
    auto* skill = Give<SkillController_JumpBack>(archer, EnumSkillType::JumpBack);
    ASSERT_NE(skill->SpriteAnimator_Skill.Get(), nullptr);
    // Only the rig's flag says that the archer is in the air; its body has not left the ground.
    archer->Skeleton->IsWhileJump = c.inTheAir;
    // Both places are read before the skill plays, because the leap moves the archer while the
    // puff stays behind.
    const float skillX = skill->GetTransform()->Position().x;
    const float ownerY = archer->GetTransform()->Position().y;
    // PlaySkill is called directly so that flipX can be chosen freely, whatever way the rig faces.
    skill->PlaySkill(archer, enemy, &fight->Enemies, 0, c.flipX, true, {}, false);
    Engine::GameObject* puff = skill->SpriteAnimator_Skill->GetGameObject();
    EXPECT_EQ(puff->ActiveSelf(), !c.inTheAir);
    if (!c.inTheAir) {
      const Engine::Vector3 p = puff->GetTransform()->Position();
      // With the skill at x 100 the puff appears at 120 when flipped and at 80 when not, and its
      // sprite is mirrored the opposite way to the flag.
      EXPECT_FLOAT_EQ(p.x, skillX + (c.flipX ? 20 : -20));
      EXPECT_FLOAT_EQ(p.y, ownerY - 30);
      EXPECT_EQ(puff->GetComponent<Engine::Sprite>()->FlipX(), !c.flipX);
      EXPECT_EQ(puff->GetTransform()->Parent(), nullptr) << "left in the world";
    }
    EXPECT_TRUE(archer->Skeleton->IsWhileJumpBack) << "it leaps all the same";
    Run(0.1f);
    EXPECT_EQ(FlyingArrows(archer).size(), 1u);
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, SuperShotFiresFromTheRigWithStunArrowsFromLevelThreeThenGivesTheControlsBack) {
  // The fight's start hands out the controls: past it, only the skill moves them.
  Run(3);
  for (const int32_t level : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(700, true);
    // It takes every arrow of the phase and stays alive.
    enemy->FORCED_MAX_HP = enemy->HP = 1e6f;
    auto* skill = Give<SkillController_SuperShot>(archer, EnumSkillType::SuperShot, level);
    SkeletonController& rig = *archer->Skeleton;
    Dash(skill, archer, enemy);
    EXPECT_EQ(rig.CurrentAnimation, A::Skill_SuperShot);
    EXPECT_TRUE(rig.IsWhileSuperShoot);
    EXPECT_FALSE(archer->isControlsAvailable);
    EXPECT_TRUE(archer->IsImmuneToHurtAnimations);
    EXPECT_FLOAT_EQ(archer->SkillIncreasedAttackSpeed, 50);
    // The two waits bracket the wind-up: firing has not begun after 0.15 s but has after 0.2 s.
    Run(0.15f);
    EXPECT_FALSE(skill->IsWhileSuperShot) << "still winding up";
    Run(0.05f);
    ASSERT_TRUE(skill->IsWhileSuperShot);

    // Every arrow that leaves during the firing phase.
    std::set<WeaponController*> shot;
    std::set<WeaponController*> stunning;
    const float end = Engine::Time::CurrentTime() + skill->Skill_Time;
    while (Engine::Time::CurrentTime() < end) {
      host.Step();
      ASSERT_FALSE(archer->isControlsAvailable);
      for (WeaponController* arrow : FlyingArrows(archer)) {
        // The set holds arrow objects, so an arrow seen on many steps counts once and its stun
        // flag is read only on first sight. One that is used again for a later shot is not counted
        // twice either.
        if (shot.insert(arrow).second && arrow->IsStunArrow) stunning.insert(arrow);
      }
    }
    EXPECT_GE(shot.size(), 3u);
    EXPECT_EQ(stunning.size(), level >= 3 ? shot.size() : 0u);

    // The end comes in two stages. The firing, the speed bonus and the stun flag go first, while
    // the controls and the immunity to hurt clips are given back within the next 0.1 s.
    Run(0.05f);
    EXPECT_FALSE(skill->IsWhileSuperShot);
    EXPECT_FLOAT_EQ(archer->SkillIncreasedAttackSpeed, 0);
    EXPECT_FALSE(rig.EveryShotApplyStun);
    EXPECT_FALSE(archer->isControlsAvailable) << "the wind-down holds the controls";
    Run(0.1f);
    EXPECT_TRUE(archer->isControlsAvailable);
    EXPECT_FALSE(archer->IsImmuneToHurtAnimations);
    EXPECT_FALSE(rig.IsWhileSuperShoot);
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, AHitDuringSuperShotDealsDamageButPlaysNoHurtClip) {
  for (const bool superShot : {true, false}) {
    SCOPED_TRACE(superShot ? "during Super Shot" : "without it");
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(700, true);
    auto* skill = Give<SkillController_SuperShot>(archer, EnumSkillType::SuperShot, 1);
    if (superShot) {
      Dash(skill, archer, enemy);
      // Half a second is well past the wind-up, so the hit falls in the firing phase.
      Run(0.5f);
      ASSERT_TRUE(skill->IsWhileSuperShot);
    }
    GotDamageOptions strong;
    strong.isStrong = true;
    archer->GotDamage(enemy, 50, strong);
    EXPECT_FLOAT_EQ(Lost(archer), 50);
    EXPECT_EQ(archer->Skeleton->IsWhileHit, !superShot);
    // In the round without Super Shot the skill was given but never played, so this reads false
    // there.
    EXPECT_EQ(skill->IsWhileSuperShot, superShot) << "the hit does not end the firing";
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, ASuperShotWhoseSkillIsGoneMidUseStillGivesTheControlsBack) {
  Run(3);
  // The first time falls in the wind-up and the second in the three seconds of firing, so both
  // phases are cut short.
  for (const float goneAt : {0.1f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "gone after " << goneAt << " s");
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(700, true);
    enemy->FORCED_MAX_HP = enemy->HP = 1e6f;
    auto* skill = Give<SkillController_SuperShot>(archer, EnumSkillType::SuperShot, 3);
    Dash(skill, archer, enemy);
    Run(goneAt);
    // From here on the skill pointer must not be used. The checks read only the archer and its
    // rig, where the lock, the immunity and the bonus would stay set if nothing undid them.
    Engine::Object::Destroy(skill->GetGameObject());
    Run(0.2f);
    EXPECT_TRUE(archer->isControlsAvailable);
    EXPECT_FALSE(archer->IsImmuneToHurtAnimations);
    EXPECT_FALSE(archer->Skeleton->IsWhileSuperShoot);
    EXPECT_FALSE(archer->Skeleton->EveryShotApplyStun);
    EXPECT_FLOAT_EQ(archer->SkillIncreasedAttackSpeed, 0);
    Clear({archer, enemy});
  }
}

TEST_F(ArcherSkills, ASuperShotStoppedDuringItsWindUpNeverFires) {
  Run(3);
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "the archer killed" : "the skill stopped");
    CharacterBase* archer = Archer(0);
    CharacterBase* enemy = Armed(700, true);
    auto* skill = Give<SkillController_SuperShot>(archer, EnumSkillType::SuperShot, 3);
    Dash(skill, archer, enemy);
    // This is still inside the wind-up, and the half second after the stop runs past the moment
    // when firing would have begun.
    Run(0.05f);
    if (killed)
      archer->Die(1, false, false, false);
    else
      skill->StopSkill();
    Run(0.5f);
    EXPECT_FALSE(skill->IsWhileSuperShot);
    EXPECT_FALSE(archer->Skeleton->EveryShotApplyStun);
    EXPECT_TRUE(FlyingArrows(archer).empty());
    // An arrow that had already struck would no longer be in flight, so the enemy's health is
    // checked as well as the list.
    EXPECT_FLOAT_EQ(Lost(enemy), 0);
    Clear({archer, enemy});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
