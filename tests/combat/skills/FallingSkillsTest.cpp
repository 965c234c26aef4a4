// The falling and bombarding skills: the levels of the three drops, the
// row of items (places, height, timing, scale by type), their landings on a
// fighter and on the floor with the owner's controls and facing, the
// talisman's computer reaction, and Item Bombard's leave, creatures and
// return.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/skills/SkillController_ItemBombard.h"
#include "combat/skills/SkillController_ItemFall.h"
#include "combat/skills/props/BombardingItemController.h"
#include "combat/skills/props/FallingItemController.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/support/CameraShakeProbe.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Tests give a skill with Give, start it with Use and then step the host, watching the items
// themselves and the owner's locks. A plain blow of Item Fall costs 140 * 1.3 = 182.
class FallingSkills : public ShippedSkillFixture {
 protected:
  // The fixture's skill roll of 140 times Item Fall's 1.3.
  static constexpr float kFallBlow = 182;

  // An empty handle counts as not shown. Otherwise the object's active state decides, not whether
  // particles are being emitted.
  static bool Shown(const Engine::Handle<Engine::ParticleSystem>& particles) {
    return particles.Get() && particles->GetGameObject()->ActiveSelf();
  }
};

// Both item drops gain 0.15 a level from 1.3, so level 2 gives 1.45 and level 3 gives 1.6; the
// talisman gains 0.2 from 1.5.
TEST_F(FallingSkills, LevelsLooksAndClipsFollowTheType) {
  struct Case {
    T type;
    int32_t level;
    float damage;
    float cooldown;
    EnumSkeletonAnimation clip;
    bool critical;
  };
  const Case cases[] = {
      {T::ItemFall, 1, 1.3f, 15, EnumSkeletonAnimation::Skill_ItemFall, false},
      {T::ItemFall, 3, 1.6f, 15, EnumSkeletonAnimation::Skill_ItemFall, false},
      {T::ItemFall2, 2, 1.45f, 15, EnumSkeletonAnimation::Skill_ItemFall2, false},
      {T::A_ZombieFall, 1, 1.5f, 18, EnumSkeletonAnimation::Skill_A_ZombieFall, true},
      {T::A_ZombieFall, 3, 1.9f, 18, EnumSkeletonAnimation::Skill_A_ZombieFall, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, true);
    auto* skill = Give<SkillController_ItemFall>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_EQ(skill->RelatedSkeletonAnimation, c.clip);
    EXPECT_EQ(skill->UseCriticalHits, c.critical);
    // In these types voice and criticals exclude each other, so one column of the table serves
    // both checks.
    EXPECT_EQ(skill->UseVO, !c.critical);
    EXPECT_EQ(skill->ItemsToFall.size(), 5u);
    EXPECT_EQ(skill->SpriteAnimators_Skill.size(), 2u) << "the dust clouds";
    Clear({owner});
  }
}

// Records the first frame in which each item is active and checks its place before a step can move
// it.
TEST_F(FallingSkills, TheRowAppearsHighAboveOneItemAfterTheOtherScaledByType) {
  struct Case {
    const char* name;
    T type;
    bool fromBack;
    bool facesLeft;
    float shift;
    float minScale, maxScale;
  };
  const Case cases[] = {
      {"ItemFall", T::ItemFall, false, false, 0, 3, 3.5f},
      {"from the back", T::ItemFall, true, false, 0, 3, 3.5f},
      {"facing left, shifted", T::ItemFall, false, true, 20, 3, 3.5f},
      {"ItemFall2", T::ItemFall2, false, false, 0, 3, 3},
      {"A_ZombieFall", T::A_ZombieFall, false, false, 0, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, true);
    // Facing is set before the use because the row runs to the side the owner faces.
    owner->Skeleton->IsFlipped = c.facesLeft;
    // Far behind the row: nothing is hit.
    CharacterBase* target = Armed(c.facesLeft ? 800 : -800, false);
    auto* skill = Give<SkillController_ItemFall>(owner, c.type);
    skill->IsFromBack = c.fromBack;
    skill->shift = c.shift;
    const float x0 = skill->GetTransform()->Position().x;
    const float top = owner->Y() + 650;
    const float start = Engine::Time::CurrentTime();
    // The previous case also shook the camera; waiting until it is still keeps that shake out of
    // this case's probe.
    Testing::CameraShakeProbe::WaitTillStill(host, *camera);
    Testing::CameraShakeProbe shake(*camera);
    Use(skill, owner, target);
    EXPECT_FALSE(owner->IsControlsAvailable());
    EXPECT_TRUE(owner->IsUpdateFlipSideLocked);
    std::vector<float> shown(5, -1);
    // The last item is due 4 * 0.12 = 0.48 s after the first and the shake ends at 0.5 s, so the
    // loop has to outlast both.
    for (int frame = 0; frame < 40; ++frame) {
      if (frame == 1) {
        EXPECT_FLOAT_EQ(shake.Strength(), 50) << "the skill shakes the camera";
      }
      for (size_t i = 0; i < 5; ++i) {
        const FallingItemController& item = *skill->ItemsToFall[i];
        // An item is measured once, when first seen; afterwards it is falling and its height would
        // no longer match.
        if (shown[i] >= 0 || !item.GetGameObject()->ActiveSelf()) continue;
        shown[i] = Engine::Time::CurrentTime() - start;
        const Engine::Vector3 at = item.GetTransform()->Position();
        // Counted from the owner, places 1 to 5 lie 35 apart. From the back the order turns round:
        // item 0 takes place 5, at 175, and item 4 takes place 1, at 35.
        const float place = c.fromBack ? static_cast<float>(5 - i) : static_cast<float>(i + 1);
        const float side = c.facesLeft ? -1.0f : 1.0f;
        // The shift works against the facing. Facing left with shift 20, the first item appears at
        // x0 + 20 - 35 = x0 - 15.
        EXPECT_NEAR(at.x, x0 + (c.facesLeft ? c.shift : -c.shift) + 35 * side * place, 1e-3f) << i;
        EXPECT_NEAR(at.y, top, 1e-3f) << i;
        EXPECT_FLOAT_EQ(at.z, 140);
        // Only ItemFall has a spread of scales; where both limits are equal the scale must match
        // exactly.
        const float k = item.GetTransform()->LocalScale().x;
        EXPECT_GE(k, c.minScale) << i;
        EXPECT_LE(k, c.maxScale) << i;
        EXPECT_EQ(item.isFlipped, c.facesLeft);
      }
      host.Step();
    }
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      ASSERT_GE(shown[i], 0) << "never dropped";
      // Items appear on whole frames, so each delay may be off by one frame.
      EXPECT_NEAR(shown[i] - shown[0], 0.12f * static_cast<float>(i), 1.0f / 60 + 1e-4f);
    }
    EXPECT_FLOAT_EQ(shake.Strength(), 0) << "for 0.5 s";
    Clear({owner, target});
  }
}

// The hit effect plays for every landing, the dust only on the floor, so the dust tells the two
// kinds of landing apart.
TEST_F(FallingSkills, AnItemOnAFighterPlaysItsHitOnlyAndOneOnTheFloorAlsoItsDust) {
  CharacterBase* owner = Armed(0, true);
  // Under the first item of the row.
  CharacterBase* target = Armed(35, false);
  auto* skill = Give<SkillController_ItemFall>(owner, T::ItemFall);
  Use(skill, owner, target);
  // Long enough for all five items to have landed, which the ASSERT below relies on.
  for (int frame = 0; frame < 70; ++frame) host.Step();
  EXPECT_TRUE(owner->IsControlsAvailable()) << "the first landing gave them back";
  EXPECT_FALSE(owner->IsUpdateFlipSideLocked);
  int onFighter = 0, onFloor = 0;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const FallingItemController& item = *skill->ItemsToFall[i];
    ASSERT_TRUE(item.IsExploded);
    EXPECT_FALSE(item.spriteObject->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(item.collider->Enabled());
    EXPECT_TRUE(Shown(item.ParticleSystem));
    (Shown(item.ParticleSystem2) ? onFloor : onFighter) += 1;
  }
  // At least one of each kind, or the counts below would leave one branch untested.
  EXPECT_GE(onFighter, 1);
  EXPECT_GE(onFloor, 1);
  // Each item on the fighter deals one blow: two of them would cost 2 * 182 = 364.
  EXPECT_FLOAT_EQ(Lost(target), kFallBlow * static_cast<float>(onFighter)) << "the drop's one blow each";
  // The effects need time to play out before the items and their particles are put away.
  Seconds(2.1f);
  for (size_t i = 0; i < 5; ++i) {
    const FallingItemController& item = *skill->ItemsToFall[i];
    EXPECT_FALSE(item.GetGameObject()->ActiveSelf()) << i;
    EXPECT_FALSE(Shown(item.ParticleSystem)) << i;
    EXPECT_FALSE(Shown(item.ParticleSystem2)) << i;
  }
  // A second drop reuses the items.
  skill->Skill_CD_Timer = 0;
  Use(skill, owner, target);
  Seconds(0.05f);
  // The second use must undo what the explosion left: the flag cleared and the sprite shown again.
  EXPECT_FALSE(skill->ItemsToFall[0]->IsExploded);
  EXPECT_TRUE(skill->ItemsToFall[0]->spriteObject->GetGameObject()->ActiveSelf());
}

// Chances of 1 and 0 take the luck out of the roll, so each outcome needs one use only.
TEST_F(FallingSkills, AZombieFallMakesAComputerOpponentReactByItsChance) {
  for (const float chance : {1.0f, 0.0f}) {
    SCOPED_TRACE(chance);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    // The reaction is a state of the fighter's FSM and its chance is read from AIValues, so the
    // target needs both before the use.
    target->MakeFSM();
    target->AIValues = std::make_shared<AIProbabilities>();
    target->AIValues->ChanceToReactWhileZombieFall = chance;
    auto* skill = Give<SkillController_ItemFall>(owner, T::A_ZombieFall);
    Use(skill, owner, target);
    // Without this check, a use that never started would look the same as a chance of 0.
    EXPECT_FALSE(owner->IsControlsAvailable()) << "the drop has begun";
    EXPECT_EQ(target->FSMController->CurrentStateID() == StateID::ReactToSkill, chance > 0);
    Clear({owner, target});
  }
}

// Using the skill moves the owner off the stage and freezes its body; at the end its position,
// constraints, controls and flags must all be as they were.
TEST_F(FallingSkills, TheBombarderWaitsOutsideWhileCreaturesFlyInAndThenStandsWhereItWas) {
  CharacterBase* owner = Armed(-200, true);
  CharacterBase* target = Armed(300, false);
  // Turned left first, so that the turn to the right made by the skill can be seen.
  target->Skeleton->IsFlipped = true;
  auto* skill = Give<SkillController_ItemBombard>(owner, T::ItemBombard);
  ASSERT_NE(skill->SpriteAnimator.Get(), nullptr) << "the shadow puff";
  // Shortens the time away to 1 s, which the waits below are built around.
  skill->Skill_Time = 1;
  Engine::Rigidbody* body = owner->Body();
  // Kept to prove that the body gets its own constraints back, not a fixed set.
  const uint32_t constraints = body->Constraints();

  // Asked of every skill when its fighter dies: an idle bombard moves nobody.
  const float x = owner->X();
  // Called before any use, when there is no stored place to go back to.
  skill->StopSkill();
  EXPECT_EQ(owner->X(), x);

  const Engine::Vector3 before = owner->GetTransform()->Position();
  Use(skill, owner, target);
  EXPECT_FLOAT_EQ(owner->X(), -1000 - 2000);
  EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::FreezeAll);
  EXPECT_FALSE(owner->IsControlsAvailable());
  EXPECT_TRUE(owner->IsWhileBombarding);
  EXPECT_TRUE(owner->ForcePreventClamp);
  EXPECT_FALSE(target->Skeleton->IsFlipped) << "the opponent faces right";
  EXPECT_TRUE(target->IsUpdateFlipSideLocked);
  EXPECT_TRUE(skill->SpriteAnimator->GetGameObject()->ActiveSelf());
  ASSERT_EQ(skill->spawnedItems.size(), 1u) << "the first at once";

  // Just inside the 1 s set above: the owner is still away and further creatures have been
  // released.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(owner->X(), -3000) << "still away";
  const size_t released = skill->spawnedItems.size();
  EXPECT_GE(released, 2u);
  // Handles of our own, because creatures may be destroyed before the end; a destroyed one then
  // reads as null.
  std::vector<Engine::Handle<BombardingItemController>> creatures;
  const float heights[] = {-120, -20, 80, 180};
  for (size_t i = 0; i < released; ++i) {
    SCOPED_TRACE(i);
    BombardingItemController* creature = skill->spawnedItems[i].Get();
    ASSERT_NE(creature, nullptr);
    creatures.emplace_back(creature);
    // A negative direction and sign mean flight to the left, in from the right edge.
    EXPECT_FLOAT_EQ(creature->Direction.x, -500);
    EXPECT_EQ(creature->Sign, -1);
    const float y = creature->GetTransform()->Position().y;
    // The index of the height also gives the shadow's size, 0.1 smaller per row: at 180 the index
    // is 3 and the scale 0.7. A height not in the list yields 4 and fails the ASSERT.
    const auto k = std::find(std::begin(heights), std::end(heights), y) - std::begin(heights);
    ASSERT_LT(k, 4) << "at one of the four heights: " << y;
    EXPECT_NEAR(creature->Shadow->GetTransform()->LocalScale().x, 1 - 0.1f * static_cast<float>(k), 1e-5f);
  }
  // Entered from the right edge, whichever side the opponent is on.
  EXPECT_GT(creatures.back()->GetTransform()->Position().x, 1000);

  // The loop allows a few frames past the end of the time away and stops as soon as the skill
  // reports its finish.
  for (int frame = 0; frame < 12 && !skill->isFinished; ++frame) host.Step();
  ASSERT_TRUE(skill->isFinished);
  // No creature may outlive the skill unexploded; one already destroyed counts as done.
  for (const auto& creature : creatures) EXPECT_TRUE(!creature.Get() || creature->isExploded);
  EXPECT_FLOAT_EQ(owner->GetTransform()->Position().x, before.x);
  EXPECT_FLOAT_EQ(owner->GetTransform()->Position().y, before.y);
  EXPECT_EQ(body->Constraints(), constraints);
  EXPECT_TRUE(owner->IsControlsAvailable());
  EXPECT_FALSE(owner->IsWhileBombarding);
  EXPECT_FALSE(owner->ForcePreventClamp);
  EXPECT_FALSE(target->IsUpdateFlipSideLocked);
}

// The skill holds the way back, so destroying it while the owner is away must return the owner, or
// the fighter would stay frozen outside.
TEST_F(FallingSkills, ABombardersSkillRebuiltWhileAwayBringsItBack) {
  CharacterBase* owner = Armed(-200, true);
  CharacterBase* target = Armed(300, false);
  auto* skill = Give<SkillController_ItemBombard>(owner, T::ItemBombard);
  const Engine::Vector3 before = owner->Position();
  Use(skill, owner, target);
  host.Step();
  Engine::Object::Destroy(skill->GetGameObject());
  // The destruction is given one step to take effect before the owner is checked.
  host.Step();
  EXPECT_FLOAT_EQ(owner->X(), before.x);
  EXPECT_TRUE(owner->IsControlsAvailable());
  EXPECT_FALSE(owner->IsWhileBombarding);
}

}  // namespace
}  // namespace Quenthal::Testing
