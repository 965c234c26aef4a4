// Power Field and Electric Field: their levels from the data files and the
// floors of their times, the shots (the first on the frame after the raise,
// the interval, the reach, the targets each field takes or skips), Power
// Field's protection and its brief loss of control, the two ways a field
// comes down, the voice of a use, and both fields in a fight from the rig's
// use to their end, with the computer shield's answer to a Charge.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/presentation/HUDController.h"
#include "combat/skills/SkillController_Charge.h"
#include "combat/skills/SkillController_ElectricField.h"
#include "combat/skills/SkillController_PowerField.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Fixture for both fields: it puts a real skill on a fighter's rig and drives it with whole
// frames. The constructor registers the effect templates before it adds the factory, then steps
// one frame, so each test body starts with that frame behind it. gtest builds a new fixture per
// test, and the destructor takes the template registrations down again so that none reaches the
// next test.
class FieldSkills : public DashFixture {
 protected:
  // A skill blow of the fixture: 100 x 1.4.
  static constexpr float kSkillBlow = 140;
  // Seconds counts on host.Step moving the clock by this much, and the tests use it to stop one
  // frame short of an event or one past it.
  static constexpr float kFrame = 1.0f / 60;

  FieldSkills() {
    RegisterEffectTemplates();
    factory = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    host.Step();
  }
  ~FieldSkills() override {
    SkillTemplates::Unregister();
    UnregisterEffectTemplates();
  }

  // The type's skill made from its shipped template under the owner's rig,
  // at that level.
  template <class Skill>
  Skill* Field(CharacterBase* owner, T type, int32_t level) {
    // The owner must already have its rig: the skill is created under the rig's container and
    // entered in the rig's map.
    SkeletonController& rig = *owner->Skeleton;
    auto* skill = dynamic_cast<Skill*>(SkillsFactory::Instance().CreateSkill(owner, type, rig.SkillsContainer.Get()));
    // An EXPECT with an early return, because gtest's ASSERT macros cannot be used in a function
    // that returns a value. Callers that may get null check it themselves.
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    skill->SetAtLevel(level);
    // Replaces the rig's earlier entry for this type, so after a second call with the same type
    // the rig refers to the newer skill.
    rig.Skills[type] = skill;
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }
  SkillController_Field* AnyField(CharacterBase* owner, T type, int32_t level) {
    // One arm is cast to the base by hand: two sibling pointer types have no common type for the
    // conditional operator, and it would not compile without the cast.
    return type == T::PowerField ? static_cast<SkillController_Field*>(Field<SkillController_PowerField>(owner, type, level))
                                 : Field<SkillController_ElectricField>(owner, type, level);
  }
  // Raises the field as the rig's handler does, against the fight's enemies.
  void Raise(SkillController* skill, CharacterBase* owner, CharacterBase* target, int32_t skillID = 0,
             SkillController::Callback done = {}) {
    // The last argument is the force flag. It is false here, so a skill whose cool-down is still
    // running would not rise; tests that need it to rise regardless call PlaySkill themselves.
    skill->PlaySkill(owner, target, &fight->Enemies, skillID, false, true, std::move(done), false);
  }
  // Steps whole frames and never goes past the time asked for, so a time between two frames is cut
  // down: 0.19 s gives 11 frames (0.183 s), 0.02 s gives 1. The small tolerance keeps float
  // rounding from losing the last frame of an exact multiple, such as the sixth of 0.1 s.
  void Seconds(float seconds) {
    const float start = Engine::Time::CurrentTime();
    while (Engine::Time::CurrentTime() - start + kFrame <= seconds + 1e-4f) host.Step();
  }
  static bool Protected(const CharacterBase* f) { return f->Skeleton->IsProtectedByShield; }

  EffectsFactory* factory = nullptr;
};

// Per level above the first, Power Field gains 0.5 s, so level 5 lasts 4 + 4 x 0.5 = 6 s. Electric
// Field's interval loses 0.03 s and its damage gains 0.04, so level 4 has 0.5 - 0.09 = 0.41 s and
// 0.25 + 0.12 = 0.37. At level -1 Power Field's cool-down is half as long again (22.5 s for 15 s),
// while Electric Field keeps the values of level 1.
TEST_F(FieldSkills, LevelsScaleTheDataFilesValuesAndTheTimesKeepTheirFloor) {
  // One row: the level asked for and the values it must give. Time, cool-down and delay are in
  // seconds, and damage is a share of the owner's skill blow.
  struct Case {
    T type;
    int32_t level;
    float time, cooldown, delay, distance, damage;
    bool maxLevel;
  };
  const Case cases[] = {
      {T::PowerField, -1, 4, 22.5f, 0.5f, 300, 0.2f, false},  // present without points
      {T::PowerField, 1, 4, 15, 0.5f, 300, 0.2f, false},
      {T::PowerField, 2, 4.5f, 15, 0.5f, 300, 0.2f, false},
      {T::PowerField, 3, 5, 15, 0.5f, 300, 0.2f, true},
      {T::PowerField, 5, 6, 15, 0.5f, 300, 0.2f, true},
      {T::ElectricField, -1, 4, 12, 0.5f, 350, 0.25f, false},  // no rule for a skill without points
      {T::ElectricField, 1, 4, 12, 0.5f, 350, 0.25f, false},
      {T::ElectricField, 2, 4, 12, 0.47f, 350, 0.29f, false},
      {T::ElectricField, 4, 4, 12, 0.41f, 350, 0.37f, false},
  };
  // One owner serves all the rows, since each new skill takes the earlier one's place in the rig's
  // map.
  CharacterBase* owner = Armed(0, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    SkillController_Field* skill = AnyField(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->GetDuration(), c.time);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_NEAR(skill->GetDelay(), c.delay, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_Distance, c.distance);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_EQ(skill->IsMaxLevel, c.maxLevel);
    EXPECT_EQ(skill->Skill_Timer, 0);
  }

  // Upgrades that would take the time or the interval to nothing or below.
  auto* power = Field<SkillController_PowerField>(owner, T::PowerField, 1);
  // Two steps of -3 s would already take the 4 s to -2, so the result must land on the floor of
  // 0.1 s.
  power->PerUpgradeIncrease({{"Time_Increase_Value", std::string("-3")}}, 4);
  EXPECT_FLOAT_EQ(power->Skill_Time, 0.1f);
  auto* electric = Field<SkillController_ElectricField>(owner, T::ElectricField, 1);
  // Steps of 0.2 s take the interval from 0.5 to 0.3, 0.1 and then -0.1, where the floor of 0.1 s
  // holds it. The damage step is zero, so only the interval changes.
  electric->PerUpgradeIncrease({{"DamagePercent_Increase_Value", std::string("0")},
                                {"Delay_Decrease_Value", std::string("0.2")}},
                               3);
  EXPECT_FLOAT_EQ(electric->Skills_Delay, 0.1f);
}

// Runs the same timeline for both types: the raise, the first shot, the interval, a stay out of
// reach and the return.
TEST_F(FieldSkills, ShotsComeTheFrameAfterTheRaiseThenAtTheIntervalWhileInReach) {
  for (const T type : {T::PowerField, T::ElectricField}) {
    SCOPED_TRACE(EnumName(type));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(200, true);
    // Level 3, because Power Field does not shoot below it; Electric Field then has an interval of
    // 0.44 s and a damage share of 0.33.
    SkillController_Field* skill = AnyField(owner, type, 3);
    // Damage is cut down to whole points: Electric Field's 140 x 0.33 = 46.2 takes 46, Power
    // Field's 140 x 0.2 takes 28.
    const float shot = std::floor(kSkillBlow * skill->Skill_DamagePercent);
    Raise(skill, owner, target);
    EXPECT_FLOAT_EQ(target->HP, kMaxHP) << "nothing at the raise itself";
    host.Step();
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - shot) << "the first shot on the next frame";
    EXPECT_TRUE(skill->SpriteAnimator_Shot->GetGameObject()->ActiveSelf());

    // Stops just short of the interval counted from the first shot. For Power Field that is 29
    // frames of the 30 in 0.5 s; for Electric Field it is 25 frames, with 0.44 s falling between
    // the 26th and the 27th.
    Seconds(skill->GetDelay() - kFrame);
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - shot);
    // Two frames rather than one, since 0.44 s is no whole number of frames and the shot comes on
    // the first frame at or past it.
    Seconds(2 * kFrame);
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - 2 * shot) << "the second at the interval";

    // Out of reach the timer keeps running: back in reach, the shot is due.
    target->GetTransform()->SetPosition({skill->Skill_Distance + 50, -70, 0});
    // Longer than one interval and shorter than two, so just one shot is due when the target
    // returns.
    Seconds(skill->GetDelay() + 0.1f);
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - 2 * shot);
    target->GetTransform()->SetPosition({200, -70, 0});
    host.Step();
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - 3 * shot);
    skill->StopSkill();
    Clear({owner, target});
  }
}

// The loss of hit points is the same in each pose; only IsWhileHit tells the rows apart. The Idle
// row shows that this owner's shots can start a hurt clip at all, so the false rows are down to
// the pose.
TEST_F(FieldSkills, AShotHurtsAFighterOnTheFloorWithoutAHurtClip) {
  struct Case {
    T type;
    EnumSkeletonAnimation pose;
    bool hurtClip;
  };
  const Case cases[] = {
      {T::PowerField, EnumSkeletonAnimation::Lay, false},
      {T::ElectricField, EnumSkeletonAnimation::Lay, false},
      {T::ElectricField, EnumSkeletonAnimation::Stand, false},
      {T::ElectricField, EnumSkeletonAnimation::Idle, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " on " << EnumName(c.pose));
    // An archer owner: the game's switch that spares hurt clips to blows of
    // fighters in close combat leaves its shots alone.
    CharacterBase* owner = Fighter(0, false, EnumSkeleton::HumanFemale);
    // This owner does not come from Armed, so its blow is set by hand: the fifth factor, 1.4, on
    // the forced damage gives the 140 of kSkillBlow.
    owner->Stats->PercentDamagePerAttack = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    owner->IS_FORCED_DAMAGE = true;
    owner->FORCED_DAMAGE = kDamage;
    CharacterBase* target = Armed(200, true);
    SkillController_Field* skill = AnyField(owner, c.type, 3);
    Raise(skill, owner, target);
    // The pose is set after the raise and just before the update, with no frame between, so the
    // rig cannot change it before the shot reads it. The update is called through the base class
    // and serves both fields, whatever its name says.
    target->Skeleton->CurrentAnimation = c.pose;
    // The shot due right after the raise, read before the rig's next frame.
    skill->updateElectricField();
    EXPECT_FLOAT_EQ(target->HP, kMaxHP - std::floor(kSkillBlow * skill->Skill_DamagePercent));
    EXPECT_EQ(target->Skeleton->IsWhileHit, c.hurtClip);
    skill->StopSkill();
    Clear({owner, target});
  }
}

// Normally the owner's points decide, and shots need at least 3 of them. Only a field that is both
// additional and owned by a mythic fighter takes the remote level instead: with 4 points and a
// remote level of 2 it stays silent, and with 1 point and no remote value it shoots.
TEST_F(FieldSkills, PowerFieldShootsOnlyAtItsTopLevelsAndTheMythicExtraFieldTakesTheRemoteLevel) {
  struct Case {
    const char* name;
    int32_t points;
    bool mythic, additional;
    const char* remoteLevel;
    bool shoots;
  };
  const Case cases[] = {
      {"level 2", 2, false, false, nullptr, false},
      {"level 3", 3, false, false, nullptr, true},
      {"mythic extra field, remote default", 1, true, true, nullptr, true},
      {"mythic extra field, remote level 2", 4, true, true, "2", false},
      {"mythic fighter's own field", 1, true, false, nullptr, false},
      {"extra field of a plain fighter", 1, false, true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The remote values outlive a row, so the key is erased first; otherwise the level 2 of one
    // row would still stand in the rows after it.
    remote.remote.erase("_GAME_MYTHIC_SKILL_POWER_FIELD_LEVEL");
    if (c.remoteLevel) remote.remote["_GAME_MYTHIC_SKILL_POWER_FIELD_LEVEL"] = c.remoteLevel;
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(150, true);
    owner->isMythic = c.mythic;
    owner->SkillsDistributedPoints = std::map<T, int32_t>{{T::PowerField, c.points}};
    // Built at level 1 in every row, so a field that shoots owes it to what PostSetup reads and
    // not to the level given here.
    auto* skill = Field<SkillController_PowerField>(owner, T::PowerField, 1);
    skill->isAdditionalSkill = c.additional;
    // PostSetup picks the level, so the points, the mythic flag and the additional flag must all
    // be set before it.
    skill->PostSetup(owner);
    Raise(skill, owner, target);
    // Two intervals of 0.5 s fit in here and the target stands well within the reach of 300, so an
    // unhurt target means no shots, not a shot still to come.
    Seconds(1);
    EXPECT_EQ(target->HP < kMaxHP, c.shoots);
    EXPECT_TRUE(Protected(owner)) << "every level shields";
    skill->StopSkill();
    Clear({owner, target});
  }
}

TEST_F(FieldSkills, OnlyPowerFieldSparesATargetInsideItsOwnField) {
  for (const T type : {T::PowerField, T::ElectricField}) {
    SCOPED_TRACE(EnumName(type));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(150, true);
    // Only the flag is set and no field is raised on the target, so the test isolates what the
    // shooter makes of the flag. The field is raised at level 3 so that Power Field would shoot an
    // open target.
    target->Skeleton->IsProtectedByShield = true;
    SkillController_Field* skill = AnyField(owner, type, 3);
    Raise(skill, owner, target);
    Seconds(1);
    EXPECT_EQ(target->HP < kMaxHP, type == T::ElectricField);
    skill->StopSkill();
    Clear({owner, target});
  }
}

// The raise names the far fighter as its target, yet the near one is hit, so the choice is made
// among the fight's enemies. The far one stands at 300, inside the reach of 350, so it is not
// distance that spares it.
TEST_F(FieldSkills, ElectricFieldShootsTheNearestOpponent) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* far = Armed(300, true);
  CharacterBase* near = Armed(-120, true);
  auto* skill = Field<SkillController_ElectricField>(owner, T::ElectricField, 1);
  Raise(skill, owner, far);
  host.Step();
  EXPECT_FLOAT_EQ(far->HP, kMaxHP);
  EXPECT_LT(near->HP, kMaxHP);
  // The shot points back to the left, where its target stands.
  EXPECT_FLOAT_EQ(skill->calculateShotRotation(), 180);
  skill->StopSkill();
}

// Angles are in degrees and compared as raw numbers, not modulo a turn. Flipped, they are mirrored
// with full turns added: 45 becomes -45 + 360 = 315, and 135 becomes -135 + 720 = 585. An aim
// straight above has no horizontal distance and gives 0, not 90.
TEST_F(FieldSkills, TheShotAngleFollowsTheAimAndTheFacing) {
  struct Case {
    float aimX, aimY;
    bool flipped;
    float angle;
  };
  // The height the owner stands at, so an aim of 100 across and y + 100 up lies at 45 degrees from
  // it.
  const float y = -70;
  const Case cases[] = {
      {100, y + 100, false, 45},  {100, y - 100, false, -45}, {-100, y + 100, false, 135},
      {100, y + 100, true, 315},  {-100, y + 100, true, 585},  {0, y + 50, false, 0},
  };
  CharacterBase* owner = Armed(0, false);
  auto* skill = Field<SkillController_ElectricField>(owner, T::ElectricField, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aimX << "," << c.aimY << (c.flipped ? " flipped" : ""));
    owner->Skeleton->IsFlipped = c.flipped;
    // The aim is written straight into the skill, so the angle can be checked without raising the
    // field or placing a target.
    skill->closestEnemyPosition = {c.aimX, c.aimY};
    EXPECT_NEAR(skill->calculateShotRotation(), c.angle, 1e-3f);
  }
}

TEST_F(FieldSkills, APowerFieldShieldsItsOwnerAndTakesItsControlsForAMoment) {
  for (const bool jumping : {false, true}) {
    SCOPED_TRACE(jumping ? "cast in a jump" : "cast on the ground");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(600, true);
    SkeletonController* rig = owner->Skeleton.Get();
    // Set before the raise, which reads it: in a jump the field still shields and still takes the
    // controls, but its clip does not play over the rig.
    rig->IsWhileJump = jumping;
    auto* skill = Field<SkillController_PowerField>(owner, T::PowerField, 1);
    Raise(skill, owner, target);
    EXPECT_TRUE(Protected(owner));
    EXPECT_TRUE(skill->SpriteTransform->GetGameObject()->ActiveSelf());
    EXPECT_EQ(skill->SpriteTransform->LocalScale().x, 0) << "it grows from nothing";
    EXPECT_FALSE(owner->isControlsAvailable);
    auto* clips = rig->GetGameObject()->GetComponent<Engine::Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->IsPlaying("Skill_PowerField"), !jumping);
    // Cut down to 11 frames, 0.183 s after the raise; the next wait adds one frame and reaches 0.2
    // s, when the controls must be back.
    Seconds(0.19f);
    EXPECT_FALSE(owner->isControlsAvailable);
    Seconds(0.02f);
    EXPECT_TRUE(owner->isControlsAvailable);
    // Adds 18 frames to the 12 already run, which makes the 0.5 s of growth.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(skill->SpriteTransform->LocalScale().x, 1) << "fully up after 0.5 s";
    skill->StopSkill();
    Clear({owner, target});
  }
}

// The skill is destroyed 0.1 s into the 0.2 s without controls. Their return must therefore not
// depend on the skill object, or the fighter would stay locked for good.
TEST_F(FieldSkills, ThePowerFieldOwnersControlsComeBackAlsoWhenTheSkillIsGoneMeanwhile) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(600, true);
  auto* skill = Field<SkillController_PowerField>(owner, T::PowerField, 1);
  Raise(skill, owner, target);
  Seconds(0.1f);
  Engine::Object::Destroy(skill->GetGameObject());
  // The rig's entry goes together with the object, so the rig's later frames find no destroyed
  // skill in the map.
  owner->Skeleton->Skills.erase(T::PowerField);
  Seconds(0.15f);
  EXPECT_TRUE(owner->isControlsAvailable);
}

// The callback tells the user of the skill that the field ran its time; a StopSkill from outside
// brings the field down without it.
TEST_F(FieldSkills, OnlyTheNaturalEndCallsTheUsesCallback) {
  struct Case {
    T type;
    bool stoppedFromOutside;
  };
  const Case cases[] = {{T::PowerField, false}, {T::PowerField, true}, {T::ElectricField, false},
                        {T::ElectricField, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.stoppedFromOutside ? " stopped" : " ran out"));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(600, true);
    SkillController_Field* skill = AnyField(owner, c.type, 1);
    int called = 0;
    // The callback holds a reference to a counter that lives for this pass only, so the field has
    // to be down before the pass ends.
    Raise(skill, owner, target, 0, [&called] { ++called; });
    Seconds(1);
    ASSERT_TRUE(skill->IsFieldUp());
    if (c.stoppedFromOutside) {
      skill->StopSkill();
      // Waits a whole duration after the stop, so an end still pending from the raise would show
      // up as a call.
      Seconds(skill->GetDuration());
    } else {
      // One second has already run, so this leads up to one frame before the end, and the two
      // frames further down cross it.
      Seconds(skill->GetDuration() - 1 - kFrame);
      EXPECT_TRUE(skill->IsFieldUp()) << "still up a frame before its time";
      EXPECT_EQ(called, 0);
      Seconds(2 * kFrame);
    }
    EXPECT_FALSE(skill->IsFieldUp());
    EXPECT_EQ(called, c.stoppedFromOutside ? 0 : 1);
    EXPECT_FALSE(Protected(owner));
    // Gives the scaling down time to finish; the callback count is then read again to catch a
    // second call at the end of the fall.
    Seconds(0.6f);
    // The two fields keep their visual in different members, and the row's type makes each
    // static_cast valid.
    Engine::Transform* visual = c.type == T::PowerField
                                    ? static_cast<SkillController_PowerField*>(skill)->SpriteTransform.Get()
                                    : static_cast<SkillController_ElectricField*>(skill)->SpriteAnimator_Field->GetTransform();
    EXPECT_EQ(visual->LocalScale().x, 0) << "scaled away";
    EXPECT_EQ(called, c.stoppedFromOutside ? 0 : 1) << "once";
    Clear({owner, target});
  }
}

// The second raise comes 0.2 s into the fall. The end of that fall lies within the wait that
// follows, and it must neither drop the new field's protection nor shrink its sprite.
TEST_F(FieldSkills, APowerFieldRaisedAgainWhileFallingKeepsItsProtection) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(600, true);
  auto* skill = Field<SkillController_PowerField>(owner, T::PowerField, 1);
  Raise(skill, owner, target);
  Seconds(0.6f);
  skill->StopSkill();
  Seconds(0.2f);
  // Forced, so the readiness of the skill plays no part, and with the id -1, so no slot's voice is
  // counted.
  skill->PlaySkill(owner, target, &fight->Enemies, -1, false, true, {}, true);
  Seconds(0.5f);
  EXPECT_TRUE(Protected(owner)) << "the earlier fall's end leaves the new field alone";
  EXPECT_FLOAT_EQ(skill->SpriteTransform->LocalScale().x, 1);
  skill->StopSkill();
}

// The count goes up only when UseVO is on and the use names a slot; the id -1 stands for a use
// without one and must not be taken as an index into the list.
TEST_F(FieldSkills, AUseCountsItsSlotsVoiceUnlessItHasNone) {
  struct Case {
    T type;
    int32_t skillID;
    bool useVO;
    bool voiced;
  };
  const Case cases[] = {
      {T::PowerField, 0, true, true},     {T::PowerField, -1, true, false},   {T::PowerField, 0, false, false},
      {T::ElectricField, 0, true, true},  {T::ElectricField, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " id " << c.skillID << (c.useVO ? "" : " without voice"));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(600, true);
    // One slot at zero, the only one the rows with the id 0 address.
    owner->Skeleton->SkillsCountList = {0};
    SkillController_Field* skill = AnyField(owner, c.type, 1);
    skill->UseVO = c.useVO;
    skill->PlaySkill(owner, target, &fight->Enemies, c.skillID, false, true, {}, true);
    EXPECT_EQ(owner->Skeleton->SkillsCountList[0], c.voiced ? 1 : 0);
    skill->StopSkill();
    Clear({owner, target});
  }
}

TEST_F(FieldSkills, AFieldThatIsNotReadyRisesOnlyWhenForced) {
  for (const bool forced : {false, true}) {
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(600, true);
    auto* skill = Field<SkillController_ElectricField>(owner, T::ElectricField, 1);
    // Three seconds of cool-down left make the skill not ready; the forced use has to ignore them.
    skill->Skill_CD_Timer = 3;
    skill->PlaySkill(owner, target, &fight->Enemies, 0, false, true, {}, forced);
    EXPECT_EQ(skill->IsFieldUp(), forced);
    skill->StopSkill();
    Clear({owner, target});
  }
}

// The chance is 0.5, so the roll 0.1 sends the computer running and 0.9 leaves it. No frame is
// stepped after the raise, so the decision falls within PlaySkill itself.
TEST_F(FieldSkills, AComputerTargetMayRunForAsLongAsTheFieldLasts) {
  for (const float roll : {0.1f, 0.9f}) {
    SCOPED_TRACE(roll);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* npc = Armed(300, true);
    npc->Skeleton->Type = EnumClass::Archer;
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToRunFromElectricField = 0.5f;
    auto* skill = Field<SkillController_ElectricField>(owner, T::ElectricField, 1);
    // Queued right before the raise, which must draw just this one value; the check for no pending
    // values fails if the roll is never asked for.
    rolls->PushValue(roll);
    Raise(skill, owner, npc);
    EXPECT_EQ(npc->FSMController->CurrentStateID() == StateID::RunAway, roll <= 0.5f);
    EXPECT_EQ(rolls->PendingValues(), 0u);
    skill->StopSkill();
    Clear({owner, npc});
  }
}

// Here the rig builds the skill from the fighter's class and points, and the use goes through the
// rig's own action list instead of the helpers of the fixture.
TEST_F(FieldSkills, BothFieldsPlayInAFightFromTheRigsUseToTheirEnd) {
  struct Case {
    T type;
    EnumClass cls;
  };
  const Case cases[] = {{T::PowerField, EnumClass::WeaponShield}, {T::ElectricField, EnumClass::Spearman}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    CharacterBase* enemy = Armed(200, true);
    enemy->IsAI = false;  // no machine of its own: it only takes the shots
    CharacterBase* hero = Armed(0, false);
    hero->Skeleton->Type = c.cls;
    // Class and points must be in place before PostSetup, which makes the skills from them. Three
    // points let Power Field shoot too, so both rows can expect a hurt enemy.
    hero->SkillsDistributedPoints = std::map<T, int32_t>{{c.type, 3}};
    hero->Skeleton->PostSetup();
    auto* skill = dynamic_cast<SkillController_Field*>(hero->Skeleton->SkillOf(c.type));
    ASSERT_NE(skill, nullptr) << "the rig's set makes the real skill";
    // The map gives the slot of this type, and the same number picks the handler and is passed to
    // it.
    const int32_t slot = hero->Skeleton->ActionListID.at(c.type);
    hero->Skeleton->SkillsActionsList.at(static_cast<size_t>(slot))(false, slot);
    if (!skill->IsFieldUp()) Seconds(0.5f);  // a warned skill starts after its warning
    ASSERT_TRUE(skill->IsFieldUp());
    EXPECT_GT(skill->Skill_CD_Timer, 0) << "the cool-down started";
    EXPECT_EQ(Protected(hero), c.type == T::PowerField);
    // Electric Field also shows as an effect on its owner's HUD, for as long as the field itself
    // lasts.
    if (c.type == T::ElectricField) {
      const HUDController& hud = *hero->ReferencedHUD;
      ASSERT_EQ(hud.EffectsTypes.size(), 1u);
      EXPECT_EQ(hud.EffectsTypes[0], EnumEffect::ElectricField);
      EXPECT_FLOAT_EQ(hud.EffectsList[0]->EffectTime, skill->GetDuration());
    }
    Seconds(skill->GetDuration() + 0.1f);
    EXPECT_FALSE(skill->IsFieldUp());
    EXPECT_FALSE(Protected(hero));
    EXPECT_LT(enemy->HP, kMaxHP);
    const float hp = enemy->HP;
    // More than two intervals of either field at this level, so hit points that stay the same mean
    // that the shots have ended.
    Seconds(1);
    EXPECT_FLOAT_EQ(enemy->HP, hp) << "no shots once down";
    Clear({hero, enemy});
  }
}

// One pass has the computer raise its field in time for the charge, the other leaves it open, and
// the hit points tell whether the blow came through.
TEST_F(FieldSkills, AComputerShieldAnswersAChargeWithItsRealPowerField) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "raises its field" : "stays open");
    CharacterBase* hero = Armed(0, false);
    // Beyond the close-range strike, within the dash's reach.
    CharacterBase* npc = Armed(300, true);
    npc->Skeleton->Type = EnumClass::WeaponShield;
    npc->SkillsDistributedPoints = std::map<T, int32_t>{{T::PowerField, 1}};
    npc->Skeleton->PostSetup();
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    // A chance of 1 or 0 settles the answer without depending on a roll; the jump, the other
    // answer to a charge, is ruled out with a chance of 0.
    npc->AIValues->ChanceToUseDefensiveSkillOnCharge = answers ? 1.0f : 0.0f;
    npc->AIValues->ChanceToJumpWhileCharge = 0;
    npc->AIValues->BetweenSkillsDelay = 0;
    auto* field = dynamic_cast<SkillController_PowerField*>(npc->Skeleton->SkillOf(T::PowerField));
    ASSERT_NE(field, nullptr);
    auto* charge = GiveDash<SkillController_Charge>(hero, T::Charge, 1);
    Dash(charge, hero, npc);
    // Read before any frame is stepped, so the computer has to react to the start of the dash
    // itself.
    EXPECT_EQ(npc->FSMController->CurrentStateID() == StateID::UseDefensiveSkill, answers);
    // The computer's frames as its per-frame step runs them, through the
    // dash; one that does not answer stands still (its machine would go
    // on to decisions of its own).
    for (int frame = 0; frame < 30; ++frame) {
      FSMSystem* machine = npc->FSMController.get();
      if (!answers) {
        host.Step();
        continue;
      }
      // When Reason moves the machine to another state, Act is left out for that frame, and the
      // new state first acts on the next one.
      const StateID before = machine->CurrentStateID();
      machine->CurrentState()->Reason(hero, npc);
      if (machine->CurrentStateID() == before) machine->CurrentState()->Act(hero, npc);
      host.Step();
    }
    EXPECT_EQ(field->isWhilePowerField, answers);
    EXPECT_EQ(Protected(npc), answers);
    EXPECT_EQ(npc->HP == kMaxHP, answers) << "the field turns the charge's blow away";
    if (answers) field->StopSkill();
    Clear({hero, npc});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
