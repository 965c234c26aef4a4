/*
 * Checks the distance, movement, skill-class and text-colour helpers of GameUtils. The distance
 * cases build bare fighters, each a character wired to a rig on its own object, place them on the
 * plane and probe a limit at the last value that reaches and just beyond it. The movement rule
 * needs no more than a rig, set flag by flag from a table. The skill and text cases use no engine
 * host, since they pass plain values and compare what comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/GameUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Quenthal {
namespace {

using Anim = EnumSkeletonAnimation;
using Skill = EnumSkillType;

// The host is a member, so it exists before SetUp runs and lasts through the test body; objects
// made by Fighter live inside it. The tests hold raw pointers to them and never delete them.
class FightChecks : public ::testing::Test {
 protected:
  // The class sits on the rig and not on the character, so the link through Skeleton has to be set
  // before a helper is asked about weapon reach.
  CharacterBase* Fighter(float x, float y, EnumClass type = EnumClass::WeaponShield, float speed = 1) {
    auto* object = Engine::GameObject::Create("fighter");
    auto* fighter = object->AddComponent<CharacterBase>();
    auto* rig = object->AddComponent<SkeletonController>();
    rig->Type = type;
    fighter->Skeleton = rig;
    // A speed the step formula leaves as it stands at 60 frames a second:
    // base / 1.1 with no bonus.
    fighter->Stats.emplace();
    // Speed 4, for example, is stored as about 3.636, and the factor 1.1 brings it back to 4.
    // Stats starts out empty, so it has to be filled before this write.
    fighter->Stats->baseMovementSpeed = speed / 1.1f;
    object->GetTransform()->SetPosition({x, y, 0});
    return fighter;
  }
  void SetUp() override {
    // One frame of 1/60 s, so the per-frame step factor is 1.
    host.SetFrameTime(1.0f / 60);
    // Comes after the frame time is set, so that the frame in which the test body runs already has
    // that length.
    host.Step();
  }
  Engine::TestHost host;
};

TEST_F(FightChecks, DistancesCountBothAxesUnlessOnlyTheHorizontalGapIsAsked) {
  CharacterBase* from = Fighter(100, 50);
  CharacterBase* to = Fighter(400, 450);
  // The gap is 300 across and 400 up, so the straight distance is sqrt(90000 + 160000) = 500. A
  // limit equal to the distance counts as reached. With the last argument true, the 400 up drops
  // out and 300 is enough.
  EXPECT_TRUE(GameUtils::IsMinimumDistanceReached(*from, *to, 500, false));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceReached(*from, *to, 499, false));
  EXPECT_TRUE(GameUtils::IsMinimumDistanceReached(*from, *to, 300, true));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceReached(*from, *to, 299, true));
}

TEST_F(FightChecks, WeaponDistancesFollowTheClassOfTheRig) {
  // Archer: 225 close, 500 far; the jump attack takes 90 % of the far one,
  // horizontally.
  CharacterBase* archer = Fighter(0, 0, EnumClass::Archer);
  // The row 450, 300 tells the two measures apart: its straight distance is about 541, too far for
  // the attack, but its horizontal gap is exactly 90 % of 500, so the jump attack alone reaches.
  // At 451, 0 the plain attack still reaches, while the one scaled to 450 and the jump attack do
  // not.
  struct Case {
    float x, y;
    bool close, attack, attackScaled, jumpAttack;
  } cases[] = {
      {225, 0, true, true, true, true},
      {226, 0, false, true, true, true},
      {450, 300, false, false, false, true},
      {451, 0, false, true, false, false},
      {500, 0, false, true, false, false},
      {501, 0, false, false, false, false},
  };
  for (const auto& c : cases) {
    CharacterBase* target = Fighter(c.x, c.y);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(*archer, *target, 1, true), c.close);
    EXPECT_EQ(GameUtils::IsMinimumDistanceTo_AttackReached(*archer, *target, 1), c.attack);
    EXPECT_EQ(GameUtils::IsMinimumDistanceTo_AttackReached(*archer, *target, 0.9f), c.attackScaled);
    EXPECT_EQ(GameUtils::IsMinimumDistanceTo_JumpAttackPerformReached(*archer, *target), c.jumpAttack);
  }
  CharacterBase* paladin = Fighter(0, 0, EnumClass::Paladin);
  // The same calls give other limits for another class: 101 is already too far for the paladin's
  // close range, although the archer's goes up to 225.
  EXPECT_TRUE(GameUtils::IsMinimumDistanceTo_AttackReached(*paladin, *Fighter(100, 0), 1));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(*paladin, *Fighter(101, 0), 1, false));
}

TEST_F(FightChecks, JumpDistancesShrinkWithTheSquareRootOfTheSpeed) {
  // The root of 4 is 2, so the limits stay whole numbers and each pair can probe the last unit
  // that reaches and the next one.
  CharacterBase* quick = Fighter(0, 0, EnumClass::Mage, 4);
  EXPECT_TRUE(GameUtils::IsMinimumDistance_ToJumpOverReached(*quick, *Fighter(175, 0)));
  EXPECT_FALSE(GameUtils::IsMinimumDistance_ToJumpOverReached(*quick, *Fighter(176, 0)));
  EXPECT_TRUE(GameUtils::IsMinimumDistanceTo_DoubleJumpOverReached(*quick, *Fighter(250, 0)));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceTo_DoubleJumpOverReached(*quick, *Fighter(251, 0)));
  // The target stands straight above, which shows that height counts here: by the horizontal gap
  // alone, which is 0, the 801 case would be reached too.
  EXPECT_TRUE(GameUtils::IsMinimumDistanceTo_JumpAttackReached(*quick, *Fighter(0, 800)));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceTo_JumpAttackReached(*quick, *Fighter(0, 801)));
  EXPECT_TRUE(GameUtils::IsMinimumDistanceTo_DoubleJumpAttackReached(*quick, *Fighter(1400, 0)));
  EXPECT_FALSE(GameUtils::IsMinimumDistanceTo_DoubleJumpAttackReached(*quick, *Fighter(1401, 0)));
}

TEST_F(FightChecks, AFighterMayMoveUnlessBusyDownOrInTheWrongAirAttack) {
  // A hit stops the fighter unless it is jumping or blocking. In an air attack the archer may
  // still move, but the knight and the mage may not; the mage row has the animation Attack01, so
  // there the jump and attack flags decide. Lay and Stand forbid moving with all flags false.
  struct Case {
    const char* name;
    EnumClass type;
    Anim anim;
    bool hit, jump, block, charge, mageCharge, attack;
    bool mayMove;
  } cases[] = {
      {"idle", EnumClass::WeaponShield, Anim::Attack01, false, false, false, false, false, false, true},
      {"hit on the ground", EnumClass::WeaponShield, Anim::Attack01, true, false, false, false, false, false, false},
      {"hit while jumping", EnumClass::WeaponShield, Anim::Attack01, true, true, false, false, false, false, true},
      {"hit while blocking", EnumClass::WeaponShield, Anim::Attack01, true, false, true, false, false, false, true},
      {"charging", EnumClass::WeaponShield, Anim::Attack01, false, false, false, true, false, false, false},
      {"mage charge", EnumClass::Mage, Anim::Attack01, false, false, false, false, true, false, false},
      {"archer jump attack", EnumClass::Archer, Anim::AttackWhileJump, false, true, false, false, false, true, true},
      {"knight jump attack", EnumClass::WeaponShield, Anim::AttackWhileJump, false, true, false, false, false, true,
       false},
      {"mage jumping and attacking", EnumClass::Mage, Anim::Attack01, false, true, false, false, false, true, false},
      {"archer jumping and attacking", EnumClass::Archer, Anim::Attack01, false, true, false, false, false, true, true},
      {"lying", EnumClass::Archer, Anim::Lay, false, false, false, false, false, false, false},
      {"standing up", EnumClass::Archer, Anim::Stand, false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // A fresh rig for each row keeps the flags of one row out of the next.
    SkeletonController rig;
    rig.Type = c.type;
    rig.CurrentAnimation = c.anim;
    rig.IsWhileHit = c.hit;
    rig.IsWhileJump = c.jump;
    rig.IsWhileBlock = c.block;
    rig.IsWhileCharge = c.charge;
    rig.IsWhileMageCharge = c.mageCharge;
    rig.IsWhileAttack = c.attack;
    EXPECT_EQ(GameUtils::ConditionsTo_MoveReached(rig), c.mayMove) << c.name;
  }
}

TEST(SkillClasses, EverySkillTypeFallsInItsClass) {
  const std::vector<int> offensiveOnly = {2, 5};
  const std::vector<int> defensiveOnly = {1, 11, 52};
  for (int value = -1; value <= 66; ++value) {
    const auto skill = static_cast<Skill>(value);
    bool offensive = false, defensive = false;
    // Four numbers are cut out of 0 to 17 because they belong to one class only, which the lists
    // below then set. For 5 this branch is skipped, offensive turns true and defensive stays
    // false. Numbers that match nothing, such as -1, 18 to 30 and 54 to 66, must be in neither
    // class.
    if ((value >= 0 && value <= 17 && value != 1 && value != 2 && value != 5 && value != 11) ||
        (value >= 31 && value <= 51) || value == 53) {
      offensive = defensive = true;
    }
    if (std::find(offensiveOnly.begin(), offensiveOnly.end(), value) != offensiveOnly.end()) offensive = true;
    if (std::find(defensiveOnly.begin(), defensiveOnly.end(), value) != defensiveOnly.end()) defensive = true;
    EXPECT_EQ(GameUtils::IsOffensiveSkill(skill), offensive) << value;
    EXPECT_EQ(GameUtils::IsDefensiveSkill(skill), defensive) << value;
  }
  EXPECT_FALSE(GameUtils::IsOffensiveSkill(Skill::DodgeChance));
  EXPECT_FALSE(GameUtils::IsDefensiveSkill(Skill::DodgeChance));
}

TEST(SkillClasses, OnlyThreeSkillsHaveASynergy) {
  using List = std::vector<Skill>;
  // The first two skills name each other, while ShurikenToss names ShadowTeleport with no way
  // back. A skill without a synergy gives an empty optional, not an empty list.
  EXPECT_EQ(GameUtils::GetSynergySkill(Skill::PreciseBlow), List{Skill::ShadowJump});
  EXPECT_EQ(GameUtils::GetSynergySkill(Skill::ShadowJump), List{Skill::PreciseBlow});
  EXPECT_EQ(GameUtils::GetSynergySkill(Skill::ShurikenToss), List{Skill::ShadowTeleport});
  EXPECT_FALSE(GameUtils::GetSynergySkill(Skill::ShadowTeleport).has_value());
  EXPECT_FALSE(GameUtils::GetSynergySkill(Skill::Charge).has_value());
}

TEST(ColorizedText, EachCharacterTakesTheNextColourOfTheList) {
  const std::vector<std::string> one = {"#111111"};
  EXPECT_EQ(GameUtils::GetColorizedText("ab", &one), "<color=#111111>a</color><color=#111111>b</color>");
  const std::vector<std::string> two = {"#1", "#2"};
  // The bytes C3 A9 are one accented letter in UTF-8 and must share one tag and one colour.
  // Stepping by bytes would split the letter and give y the colour #2 instead of #1.
  EXPECT_EQ(GameUtils::GetColorizedText("x\xC3\xA9y", &two),
            "<color=#1>x</color><color=#2>\xC3\xA9</color><color=#1>y</color>");
  EXPECT_EQ(GameUtils::GetColorizedText("", &two), "");

  // No list, or an empty one, cycles through the eight shipped colours.
  const std::string nine = "abcdefghi";
  const std::vector<std::string> none;
  // The cast gives both entries the same type, without which the braced list could not be deduced.
  for (const auto* list : {static_cast<const std::vector<std::string>*>(nullptr), &none}) {
    const std::string text = GameUtils::GetColorizedText(nine, list);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these tags. The ninth letter has index 8, and 8 % 8 = 0 leads back to
    // the first colour.
    EXPECT_EQ(text.rfind("<color=#00baff>a</color><color=#00d2ff>b</color>", 0), 0u);
    EXPECT_NE(text.find("<color=#ffff00>h</color><color=#00baff>i</color>"), std::string::npos);
  }
}

}  // namespace
}  // namespace Quenthal
