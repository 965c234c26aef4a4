// The passive skill objects made through the factory: the value each
// writes into its fighter at a level, the class's own health and damage
// files, and the spear that the spear-length passive resizes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/items/WeaponController.h"
#include "combat/skills/PassiveSkillControllers.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "combat/skills/props/SpearSizeController.h"
#include "engine/core/GameObject.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/combat/items/HandWeapon.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Each test puts a fighter in the team-fight fixture, has the factory make a passive in its
// skeleton's skills container, and reads back what set-up left in the fighter's fields. Holder
// builds the fighter with its class and spear; SetUp then gives it points, creates the passive and
// runs PostSetup, so the class has to be chosen first. No skill is played: the value is in place
// once PostSetup returns. The spear pointer follows the latest Holder call, and the destructor
// drops the template registration, which is static and would outlive the test.
class PassiveSkills : public TeamFightFixture {
 protected:
  // What a fighter's own loading leaves in a field before a passive object
  // replaces it.
  static constexpr float kOwnValue = 0.77f;

  ~PassiveSkills() override { SkillTemplates::Unregister(); }

  // A fighter of that class holding a weapon with a spear part.
  CharacterBase* Holder(EnumClass cls) {
    CharacterBase* fighter = Fighter(0, false);
    // Set before the factory runs, because the health and damage passives pick their file by this
    // class.
    fighter->Skeleton->Type = cls;
    WeaponController* weapon = HandWeapon(fighter, fighter->GetTransform(), {40, 200}, {0, 0});
    spear = weapon->GetGameObject()->AddComponent<SpearSizeController>();
    spear->Pike = Engine::GameObject::Create("Pike", weapon->GetTransform());
    return fighter;
  }

  // The passive made by the factory and set up for the fighter's points.
  PassiveSkillController* SetUp(CharacterBase* fighter, T type, int32_t level) {
    // Replaces the whole map, so a second SetUp on the same fighter drops the points of the first
    // type. It has to precede PostSetup, which takes the level from here.
    fighter->SkillsDistributedPoints = std::map<T, int32_t>{{type, level}};
    SkillController* made =
        SkillsFactory::Instance().CreateSkill(fighter, type, fighter->Skeleton->EnsureSkillsContainer());
    auto* passive = dynamic_cast<PassiveSkillController*>(made);
    // EXPECT rather than ASSERT, since gtest's fatal checks need a void function. Callers
    // therefore have to check for null themselves.
    EXPECT_NE(passive, nullptr) << EnumName(type);
    if (!passive) return nullptr;
    passive->PostSetup(fighter);
    return passive;
  }

  SpearSizeController* spear = nullptr;
};

TEST_F(PassiveSkills, EachWritesItsLevelTimesItsFilesIncreaseIntoItsFieldAndNothingBelowLevel1) {
  struct Case {
    T type;
    // A pointer to member lets one loop check a different field for each passive.
    float CharacterBase::* field;
    // Level 3 of a WeaponShield, from the shipped files.
    float atLevel3;
  };
  const Case cases[] = {
      {T::IncreasedHealth, &CharacterBase::Passive_Increased_HP_Percent, 0.18f},
      {T::HealthRegeneration, &CharacterBase::Passive_Increased_HP_Regen_Value, 0.015f},
      // A length, not a percentage.
      {T::IncreasedSpearLength, &CharacterBase::Passive_Increased_SpearLength, 0.3f},
      {T::ChanceToStunOnHit, &CharacterBase::Passive_Chance_To_Stun, 0.06f},
      {T::IncreasedDamage, &CharacterBase::Passive_Increased_Damage_Percent, 0.12f},
      {T::IncreasedMovementSpeed, &CharacterBase::Passive_Increased_Movement_Speed, 0.09f},
  };
  for (const Case& c : cases) {
    // Level 3 gives three times the per-level increase, such as 3 x 0.06 = 0.18 for health. Levels
    // 0 and -1 must both write 0 over the old 0.77 instead of leaving it.
    for (const int32_t level : {3, 0, -1}) {
      SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << level);
      CharacterBase* fighter = Holder(EnumClass::WeaponShield);
      fighter->*c.field = kOwnValue;
      // Neither 1.3 nor 1, the sizes the spear passive gives at these levels, so an untouched
      // spear can be told from a resized one.
      spear->Size = 5;
      PassiveSkillController* passive = SetUp(fighter, c.type, level);
      ASSERT_NE(passive, nullptr);
      const float expected = level > 0 ? c.atLevel3 : 0;
      EXPECT_NEAR(passive->Skill_Passive_Value, expected, 1e-6f);
      EXPECT_NEAR(fighter->*c.field, expected, 1e-6f);
      EXPECT_TRUE(passive->IsPassive);
      EXPECT_FLOAT_EQ(passive->Skill_CD, 0);
      EXPECT_TRUE(passive->IsSkillReady());
      if (c.type == T::IncreasedSpearLength)
        EXPECT_NEAR(spear->Size, 1 + expected, 1e-6f);
      else
        EXPECT_FLOAT_EQ(spear->Size, 5) << "only the spear passive touches the spear";
      // The fight's pointers are cleared along with the fighter, so the next pass does not meet a
      // destroyed one; the step lets a frame pass before the next fighter is built.
      Engine::Object::Destroy(fighter->GetGameObject());
      fight->Players.clear();
      fight->Player = nullptr;
      host.Step();
    }
  }
}

TEST_F(PassiveSkills, HealthAndDamageReadTheFileOfTheFightersClass) {
  struct Case {
    EnumClass cls;
    const char* health;
    float healthAt2;
    float damageAt2;
  };
  // The archer gains less health but more damage than the shield, so reading the other class's
  // file fails on either value.
  const Case cases[] = {
      {EnumClass::WeaponShield, "DefaultJSON/default_json_skill_p_increased_health_ws", 0.12f, 0.08f},
      {EnumClass::Archer, "DefaultJSON/default_json_skill_p_increased_health_ar", 0.08f, 0.10f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    CharacterBase* fighter = Holder(c.cls);
    PassiveSkillController* health = SetUp(fighter, T::IncreasedHealth, 2);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->DataFilePath(), c.health);
    EXPECT_NEAR(fighter->Passive_Increased_HP_Percent, c.healthAt2, 1e-6f);
    PassiveSkillController* damage = SetUp(fighter, T::IncreasedDamage, 2);
    ASSERT_NE(damage, nullptr);
    EXPECT_NEAR(fighter->Passive_Increased_Damage_Percent, c.damageAt2, 1e-6f);
  }
}

TEST_F(PassiveSkills, TheSpearPassiveOnAWeaponWithoutASpearSaysSoAndStillSetsTheLength) {
  Quenthal::Testing::LogCapture log;
  // Made without Holder, which would add the spear whose absence is tested here.
  CharacterBase* fighter = Fighter(0, false);
  HandWeapon(fighter, fighter->GetTransform(), {40, 40}, {0, 0});
  ASSERT_NE(SetUp(fighter, T::IncreasedSpearLength, 2), nullptr);
  EXPECT_NEAR(fighter->Passive_Increased_SpearLength, 0.2f, 1e-6f);
  EXPECT_TRUE(log.Contains("no spear"));
}

}  // namespace
}  // namespace Quenthal::Testing
