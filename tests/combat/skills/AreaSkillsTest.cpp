// The area-damage skills: Infinite Gas's clouds (one more each use, each
// ticking on every opponent in reach, outliving their maker, the cast's
// lock) and the spinning axe (its flight out and back to wherever the owner
// is, its spin, its homing to the owner's height, its reach against large
// opponents, its stop, the computer opponent's answer), and their levels.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/widgets/behaviours/OperationMotion.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/skills/SkillController_A_SpinningAxe.h"
#include "combat/skills/SkillController_InfiniteGas.h"
#include "combat/skills/props/InfiniteGasController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// The tests place armed fighters at chosen x positions, play a skill, and step time while
// comparing health lost, positions and flags with worked-out values. A gas cloud is found by its
// name in the world, since it belongs to no parent, while the axe is reached through its skill.
// The axe tests follow two flags in order: isForward drops at the turn and IsWhileThrow at the
// catch or a stop. Damage arrives in ticks half a second apart, so the waits are chosen to fall
// between ticks and not on them.
class AreaSkills : public ShippedSkillFixture {
 protected:
  // A skill blow of the fixture (100 x 1.4) times the gas's 0.2.
  static constexpr float kGasTick = 28;
  // The distance covered in a frame of 1/60 s at 1000 units a second, about 16.7. It bounds how
  // far the axe may pass its owner in the frame of the catch.
  static constexpr float kFrameFlight = 1000.0f / 60;

  // Puts the fighter at x at once, keeping its height and depth. No time passes and no speed is
  // given, so what follows sees only the new place.
  static void MoveTo(CharacterBase* fighter, float x) {
    Engine::Vector3 p = fighter->GetTransform()->Position();
    p.x = x;
    fighter->GetTransform()->SetPosition(p);
  }
  static Engine::Transform* AxeOf(const SkillController_A_SpinningAxe* skill) {
    return skill->SpinningAxe->GetTransform();
  }
};

TEST_F(AreaSkills, LevelsRaiseOnlyTheDamageAndLeaveARunningCooldownAlone) {
  struct Case {
    T type;
    int32_t level;
    float damage, cooldown, delay, distance;
  };
  // Each level above the first adds 15 percent of the base damage: the gas at level 3 is 0.2 x 1.3
  // = 0.26, the axe at level 2 is 0.4 x 1.15 = 0.46. Levels 0 and -1 count as level 1, and the
  // other columns do not change with the level.
  const Case cases[] = {
      {T::InfiniteGas, 1, 0.2f, 16, 0.5f, 500},   {T::InfiniteGas, 3, 0.26f, 16, 0.5f, 500},
      {T::InfiniteGas, -1, 0.2f, 16, 0.5f, 500},  {T::A_SpinningAxe, 1, 0.4f, 15, 0.5f, 600},
      {T::A_SpinningAxe, 2, 0.46f, 15, 0.5f, 600}, {T::A_SpinningAxe, 0, 0.4f, 15, 0.5f, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    // The axe is read through the gas's type too, which has all the fields compared here.
    auto* skill = Give<SkillController_InfiniteGas>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    // The timer is set by hand and the level applied again, so a reset would show as a value other
    // than 3.
    skill->Skill_CD_Timer = 3;
    skill->SetAtLevel(c.level);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 3);
    EXPECT_FLOAT_EQ(skill->Skills_Delay, c.delay);
    EXPECT_FLOAT_EQ(skill->Skill_Distance, c.distance);
    const bool axe = c.type == T::A_SpinningAxe;
    // Both skills carry a Skills_Delay of 0.5, but only the axe reports it through GetDelay; the
    // gas reports 0.
    EXPECT_FLOAT_EQ(skill->GetDelay(), axe ? c.delay : 0);
    EXPECT_FLOAT_EQ(skill->GetDuration(), 0);
    EXPECT_EQ(skill->UseVO, !axe);
    EXPECT_EQ(EnumName(skill->RelatedSkeletonAnimation), "Skill_" + std::string(EnumName(c.type)));
    Clear({owner});
  }
}

TEST_F(AreaSkills, EachGasUseLeavesACloudThatTicksOnEveryOpponentInItsReachAndOutlivesItsMaker) {
  CharacterBase* owner = Armed(-300, false);
  // Reach 500: the first only near the first cloud, the middle one near
  // both, the last only near the second.
  CharacterBase* west = Armed(-700, true);
  CharacterBase* middle = Armed(0, true);
  // With the clouds at -300 and 300, west is 400 and 1000 away, the middle one 300 from both, and
  // east 1050 and 450.
  CharacterBase* east = Armed(750, true);
  auto* skill = Give<SkillController_InfiniteGas>(owner, T::InfiniteGas);
  Play(skill, owner, middle);
  Engine::GameObject* first = Engine::GameObject::Find("InfiniteGasCloud");
  ASSERT_NE(first, nullptr);
  // Renaming the first cloud lets the later search by the same name find the second one.
  first->SetName("FirstCloud");
  EXPECT_EQ(first->GetTransform()->Parent(), nullptr);
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().x, -300);
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().z, middle->Position().z - 5);
  // The cast holds the owner for half a second; the cloud grows for one.
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_InfiniteGas);
  // The cast's lock is bracketed: still held at 0.45 s, released by 0.55 s. The cloud is then
  // under half grown, so its growth does not wait for the cast to end.
  Seconds(0.45f);
  EXPECT_FALSE(owner->isControlsAvailable);
  const float grown = first->GetTransform()->LocalScale().x;
  EXPECT_GT(grown, 0.3f);
  EXPECT_LT(grown, 0.9f);
  Seconds(0.1f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);

  // This brings the clock to 0.75 s, which is when the second cloud is made; its ticks are counted
  // from there.
  Seconds(0.2f);
  MoveTo(owner, 300);
  Play(skill, owner, middle);
  Engine::GameObject* second = Engine::GameObject::Find("InfiniteGasCloud");
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->GetTransform()->Position().x, 300);
  // The maker goes (a rebuilt skill set); its clouds stay.
  Engine::Object::Destroy(skill->GetGameObject());
  // 2.1 s after the first cloud: its ticks at 0.5, 1, 1.5 and 2 s, the
  // second's at 1.25 and 1.75 s.
  Seconds(1.35f);
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 1);
  // The middle opponent takes four ticks from the first cloud and two from the second, 6 x 28 =
  // 168. The others take only those of the cloud in reach: west 112, east 56.
  EXPECT_FLOAT_EQ(Lost(west), 4 * kGasTick);
  EXPECT_FLOAT_EQ(Lost(middle), 6 * kGasTick);
  EXPECT_FLOAT_EQ(Lost(east), 2 * kGasTick);
  EXPECT_FLOAT_EQ(Lost(owner), 0);
  // The second cast was still holding the owner when its skill was destroyed, so this also shows
  // that the lock was released.
  EXPECT_TRUE(owner->isControlsAvailable);
}

TEST_F(AreaSkills, ASkillSetRebuiltDuringTheCastGivesTheOwnerItsControlsBack) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  auto* skill = Give<SkillController_InfiniteGas>(owner, T::InfiniteGas);
  Play(skill, owner, target);
  ASSERT_FALSE(owner->isControlsAvailable);
  // The lock is on the owner while the skill that set it goes away. One step later it must be off,
  // and the skill pointer is no longer valid.
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_TRUE(owner->isControlsAvailable);
}

TEST_F(AreaSkills, TheAxeFliesOutTheWayItsOwnerFacesStopsAfterOneSecondAndIsCaughtAtTheOwnersX) {
  struct Case {
    const char* name;
    bool facesLeft;
    float opponentX;
    float ownerMovesTo;  // during the outward flight
  };
  // The third row separates facing from aim: the axe flies right as its owner faces, although the
  // opponent is on the left. The fourth moves the owner, so the catch has to follow its present x
  // and not the place of the throw.
  const Case cases[] = {
      {"facing right, the opponent ahead", false, 900, 0},
      {"facing left, the opponent ahead", true, -900, 0},
      {"facing right, the opponent behind", false, -900, 0},
      {"facing right, then stepping forward", false, 900, 150},
  };
  SkillSounds sounds(host, {"AxeLoop"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Multiplying by this sign turns each flight into one that goes out along positive x, so the
    // same comparisons serve both facings: an axe at -500 thrown to the left reads as 500.
    const float ahead = c.facesLeft ? -1.0f : 1.0f;
    CharacterBase* owner = Armed(0, false);
    owner->Skeleton->IsFlipped = c.facesLeft;
    CharacterBase* opponent = Armed(c.opponentX, true);
    auto* skill = Give<SkillController_A_SpinningAxe>(owner, T::A_SpinningAxe);
    skill->skillAudioClip = "AxeLoop";
    ASSERT_NE(skill->SpinningAxe.Get(), nullptr);
    ASSERT_NE(skill->SpinningAxeRotate.Get(), nullptr);
    Play(skill, owner, opponent);
    Engine::Transform* axe = AxeOf(skill);
    EXPECT_EQ(axe->Parent(), nullptr);
    EXPECT_TRUE(skill->SpinningAxe->Enabled());
    EXPECT_TRUE(skill->SpinningAxeIcons->ActiveSelf());
    EXPECT_TRUE(skill->WeaponTrail->Emitting());
    EXPECT_TRUE(skill->Particles.at(0)->IsEmitting());
    EXPECT_TRUE(sounds.StoppableIsPlaying(true));
    // The spin's sense follows the opponent's side, and turns on the way back.
    const float outSpin = owner->X() < c.opponentX ? -1.0f : 1.0f;
    EXPECT_EQ(std::copysign(1.0f, skill->SpinningAxeRotate->Rotation.z), outSpin);

    float farthest = 0;
    float turnedAt = -1;
    const float start = Engine::Time::CurrentTime();
    // The bound of 80 frames, a third of a second more than the flight needs at 60 a second, ends
    // the loop if the axe never turns; the assertion after it then reports the failure.
    for (int frame = 0; frame < 80 && skill->isForward; ++frame) {
      host.Step();
      const float x = axe->Position().x * ahead;
      EXPECT_GE(x + 1e-3f, farthest) << "outward only";
      farthest = std::max(farthest, x);
      // The owner has no hold on the axe in flight, so moving it here leaves the outward path as
      // it was and changes only where the return ends.
      if (c.ownerMovesTo != 0) MoveTo(owner, c.ownerMovesTo);
    }
    turnedAt = Engine::Time::CurrentTime() - start;
    ASSERT_FALSE(skill->isForward);
    EXPECT_NEAR(turnedAt, 1, 1.0f / 60 + 1e-3f);
    // A speed that falls evenly from 1000 to nothing in one second averages 500. The margin of 15
    // allows for moving in whole frames.
    EXPECT_NEAR(farthest, 500, 15) << "the mean of the slowing speed";
    EXPECT_FLOAT_EQ(skill->Direction, -ahead);
    EXPECT_EQ(std::copysign(1.0f, skill->SpinningAxeRotate->Rotation.z), -outSpin);
    EXPECT_FALSE(skill->Particles.at(0)->IsEmitting());

    float last = axe->Position().x * ahead;
    for (int frame = 0; frame < 80 && skill->IsWhileThrow; ++frame) {
      // Read before the step, so that after the loop it holds the axe's place one frame before the
      // catch.
      last = axe->Position().x * ahead;
      host.Step();
      EXPECT_LE(axe->Position().x * ahead, last + 1e-3f) << "back only";
    }
    ASSERT_FALSE(skill->IsWhileThrow) << "never caught";
    const float caughtAt = axe->Position().x * ahead;
    const float ownerAt = owner->X() * ahead;
    // The catch must be the first frame at or past the owner. With the owner at 150, an axe going
    // from 160 to 145 passes: 160 was still ahead, and 145 is not below 150 - 16.7 = 133.3.
    EXPECT_LE(caughtAt, ownerAt + 1e-3f);
    EXPECT_GT(last, ownerAt) << "caught on first reaching the owner";
    EXPECT_GT(caughtAt, ownerAt - kFrameFlight - 1e-3f);
    EXPECT_FALSE(skill->SpinningAxe->Enabled()) << "no more ticks";
    EXPECT_FALSE(skill->SpinningAxeIcons->ActiveSelf());
    EXPECT_FALSE(skill->WeaponTrail->Emitting());
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_A_SpinningAxe) << "the catch";
    // The loop and the axe outlast the catch by 0.2 s.
    Seconds(0.15f);
    EXPECT_TRUE(sounds.StoppableIsPlaying(true));
    EXPECT_TRUE(skill->SpinningAxe->GetGameObject()->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(sounds.StoppableIsPlaying(true));
    EXPECT_FALSE(skill->SpinningAxe->GetGameObject()->ActiveSelf());
    Seconds(0.3f);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);
    Clear({owner, opponent});
  }
}

TEST_F(AreaSkills, TheReturningAxeHomesInOnTheOwnersHeightWithoutEverPassingIt) {
  struct Case {
    const char* name;
    float lift;        // the axe above (+) or below (-) the owner at the turn
    bool ownerUnderIt;  // the owner steps to the axe's very x
  };
  const Case cases[] = {
      {"from above", 300, false},
      {"from below", -200, false},
      {"with the owner right under it", 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* opponent = Armed(-900, true);
    auto* skill = Give<SkillController_A_SpinningAxe>(owner, T::A_SpinningAxe);
    Play(skill, owner, opponent);
    Engine::Transform* axe = AxeOf(skill);
    for (int frame = 0; frame < 80 && skill->isForward; ++frame) host.Step();
    ASSERT_FALSE(skill->isForward);
    const float height = owner->Y();
    Engine::Vector3 p = axe->Position();
    // The axe is lifted or lowered only after the turn, so the whole gap has to be closed on the
    // way back.
    p.y = height + c.lift;
    axe->SetPosition(p);
    // With the owner at the axe's own x no horizontal distance is left. A climb worked out by
    // dividing by that distance would not be finite, which the loop checks on each frame.
    if (c.ownerUnderIt) MoveTo(owner, p.x);
    float gap = c.lift;
    for (int frame = 0; frame < 80 && skill->IsWhileThrow; ++frame) {
      host.Step();
      const float now = axe->Position().y - owner->Y();
      ASSERT_TRUE(std::isfinite(now)) << "frame " << frame;
      // The product stays positive while the axe is on its starting side: from below, -50 x -200
      // is positive, but 5 x -200 is negative and fails. The next check makes the gap shrink or
      // hold, never grow.
      EXPECT_GE(now * c.lift, -1e-3f) << "passed the owner's height";
      EXPECT_LE(std::fabs(now), std::fabs(gap) + 1e-3f) << "drifted away";
      gap = now;
    }
    EXPECT_FALSE(skill->IsWhileThrow);
    if (c.ownerUnderIt) {
      EXPECT_FLOAT_EQ(axe->Position().y, owner->Y()) << "taken at once";
    }
    EXPECT_NEAR(axe->Position().y, owner->Y(), 1);
    Clear({owner, opponent});
  }
}

TEST_F(AreaSkills, TheAxesReachGrowsWithTheOpponentsRigAndItHurtsTheWholeOpposingTeam) {
  for (const float scale : {0.2f, 0.4f, 0.35f}) {
    SCOPED_TRACE(scale);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* opponent = Armed(900, true);
    CharacterBase* other = Armed(-900, true);
    opponent->Skeleton->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* skill = Give<SkillController_A_SpinningAxe>(owner, T::A_SpinningAxe);
    // The roll is queued before Play, which may draw from it, and the values below are those of a
    // blow that is not critical.
    rolls->PushValue(0.9f);
    Play(skill, owner, opponent);
    const InfiniteGasController& area = *skill->SpinningAxe;
    // The reach of 600 belongs to a rig scale of 0.2 and grows in proportion: 1200 at 0.4 and 1050
    // at 0.35.
    EXPECT_NEAR(area.Distance, 600 * scale / 0.2f, 1e-3f);
    // The fixture's skill blow of 100 x 1.4 times the axe's 0.4 at level 1.
    EXPECT_FLOAT_EQ(area.Damage, 56);
    EXPECT_FLOAT_EQ(area.Delay, 0.5f);
    EXPECT_TRUE(area.HandleEffects);
    EXPECT_TRUE(area.isInfinite);
    EXPECT_FALSE(area.isCritical);
    EXPECT_EQ(area.Target.Get(), opponent);
    // The axe is played at one opponent but carries the whole team, including the one on the other
    // side of the owner.
    ASSERT_EQ(area.Targets.size(), 2u);
    EXPECT_EQ(area.Targets[0].Get(), opponent);
    EXPECT_EQ(area.Targets[1].Get(), other);
    Clear({owner, opponent, other});
  }
}

TEST_F(AreaSkills, TheOwnersDeathStopsTheAxeAndARebuiltSetTakesItAlong) {
  SkillSounds sounds(host, {"AxeLoop"});
  CharacterBase* owner = Armed(0, false);
  CharacterBase* opponent = Armed(250, true);
  auto* skill = Give<SkillController_A_SpinningAxe>(owner, T::A_SpinningAxe);
  skill->skillAudioClip = "AxeLoop";
  Play(skill, owner, opponent);
  // Just past the first tick at half a second, with the axe still on its way out.
  Seconds(0.6f);
  ASSERT_GT(Lost(opponent), 0) << "it ticks while it flies";
  // The stop is called directly on the rig, so the owner itself stays alive and the same skill can
  // be played again below.
  owner->Skeleton->StopSkill_SpinningAxe();
  const float lost = Lost(opponent);
  EXPECT_FALSE(skill->IsWhileThrow);
  Seconds(0.25f);
  EXPECT_FALSE(sounds.StoppableIsPlaying(true));
  EXPECT_FALSE(skill->SpinningAxe->GetGameObject()->ActiveSelf());
  // Long enough for two more ticks, had the area still been working.
  Seconds(1);
  EXPECT_FLOAT_EQ(Lost(opponent), lost);

  Play(skill, owner, opponent);
  // A handle is kept because it reads as null once its object is gone, where a raw pointer would
  // dangle. The flying axe has no parent, so it does not go merely by being a child of the skill's
  // object.
  const Engine::Handle<InfiniteGasController> axe = skill->SpinningAxe;
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_EQ(axe.Get(), nullptr);
}

TEST_F(AreaSkills, AComputerOpponentMayAnswerTheAxe) {
  // The two rolls lie on either side of the chance to react: 0.2 is under it and 0.3 is not.
  for (const auto& [roll, reacts] : {std::pair{0.2f, true}, std::pair{0.3f, false}}) {
    SCOPED_TRACE(roll);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(-600, true);
    // The opponent needs both its state machine and its probabilities before the throw, since the
    // answer is decided while the skill is being played.
    target->MakeFSM();
    target->AIValues = std::make_shared<AIProbabilities>();
    auto* skill = Give<SkillController_A_SpinningAxe>(owner, T::A_SpinningAxe);
    rolls->PushValue(roll);
    Play(skill, owner, target);
    EXPECT_EQ(target->FSMController->CurrentStateID() == StateID::ReactToSkill, reacts);
    // The answer changes only the opponent's state; the axe is in flight either way.
    EXPECT_TRUE(skill->IsWhileThrow);
    Clear({owner, target});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
