// The fight's skill buttons bound to the active player's skills: the class's
// default pair, the talisman's button, the buttons' target, a new active
// hero and a rebuilt skill set.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/combat/skills/SkillTestKit.h"

namespace {

using namespace Quenthal;
using S = EnumSkillType;

class FightControls : public Testing::TeamFightFixture {
 protected:
  FightControls() {
    for (int32_t id = 1; id <= 3; ++id) {
      auto* button = Engine::GameObject::Create("SkillButton")->AddComponent<SkillButtonController>();
      button->skillButtonId = id;
      fight->SkillButtons.emplace_back(button);
    }
  }

  SkillButtonController* Button(size_t i) const { return fight->SkillButtons[i].Get(); }

  // A WeaponShield hero (defaults Charge, Power Field) with these skills in
  // slot order.
  PlayerController* Hero(const std::vector<S>& skills, float x = -175) {
    auto* hero = Fighter<PlayerController>(x, false);
    EXPECT_EQ(hero->RigClass(), EnumClass::WeaponShield);
    for (size_t slot = 0; slot < skills.size(); ++slot)
      SkillTestKit::GiveSkill(*hero->Skeleton, skills[slot], static_cast<int32_t>(slot), 5);
    return hero;
  }

  static const SkillController* BoundTo(const CharacterBase& hero, const SkillButtonController* button) {
    for (const auto& [type, skill] : hero.Skeleton->Skills)
      if (skill && skill->SkillButton.Get() == button) return skill.Get();
    return nullptr;
  }
};

TEST_F(FightControls, TheDefaultPairTakesButtonsOneAndTwoAndTheTalismanTheThird) {
  struct Case {
    const char* name;
    std::vector<S> skills;
    // The skill on each button; Count: the button is locked.
    std::vector<S> expected;
    bool wearsFury = false;
  };
  const Case cases[] = {
      {"both defaults, no talisman", {S::Charge, S::PowerField}, {S::Charge, S::PowerField, S::Count}},
      {"only the first default", {S::Charge}, {S::Charge, S::Count, S::Count}},
      {"only the second default", {S::PowerField}, {S::Count, S::PowerField, S::Count}},
      {"a worn talisman the rig carries", {S::Charge, S::PowerField, S::A_Fury}, {S::Charge, S::PowerField, S::A_Fury},
       true},
      {"a worn talisman the rig lacks", {S::Charge, S::PowerField}, {S::Charge, S::PowerField, S::Count}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerController* hero = Hero(c.skills);
    fight->Player = hero;
    TalismansManager& talismans = *TalismansManager::Instance();
    talismans.fury.type = TalismanType::Fury;
    talismans.fury.playerClass = c.wearsFury ? hero->RigClass() : EnumClass::Mage;
    for (const auto& b : fight->SkillButtons) b->isLocked = false;

    fight->setupSkillButtonsForPlayer();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const SkillController* bound = BoundTo(*hero, Button(i));
      if (c.expected[i] == S::Count) {
        EXPECT_TRUE(Button(i)->isLocked);
        EXPECT_FALSE(Button(i)->isActive);
        EXPECT_EQ(bound, nullptr);
      } else {
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->SkillType, c.expected[i]);
        EXPECT_TRUE(Button(i)->isActive);
        EXPECT_FALSE(Button(i)->isLocked);
      }
      EXPECT_EQ(Button(i)->Target.Get(), hero->GetGameObject());
    }
    talismans.fury.playerClass = EnumClass::Mage;
    Engine::Object::Destroy(hero->GetGameObject());
    fight->Players.clear();
    host.Step();
  }
}

TEST_F(FightControls, InTrainingTheTalismansButtonIsLeftAlone) {
  PlayerController* hero = Hero({S::Charge, S::PowerField});
  SharedManager::IsTraining = true;
  fight->setupSkillButtonsForPlayer();
  EXPECT_FALSE(Button(2)->isLocked);
  EXPECT_FALSE(Button(2)->isActive);
  EXPECT_EQ(Button(2)->Target.Get(), hero->GetGameObject());
  EXPECT_NE(BoundTo(*hero, Button(0)), nullptr);
}

TEST_F(FightControls, ANewActiveHeroTakesTheButtonsAndTheBenchedOneLetsGo) {
  PlayerController* first = Hero({S::Charge, S::PowerField});
  PlayerController* second = Hero({S::Charge}, -300);
  fight->SetAsCurrentPlayer(0);
  ASSERT_NE(BoundTo(*first, Button(0)), nullptr);
  ASSERT_NE(BoundTo(*first, Button(1)), nullptr);
  fight->SetAsCurrentPlayer(1);
  EXPECT_EQ(BoundTo(*first, Button(0)), nullptr);
  EXPECT_EQ(BoundTo(*first, Button(1)), nullptr);
  EXPECT_EQ(BoundTo(*second, Button(0)), second->Skeleton->SkillOf(S::Charge));
  EXPECT_TRUE(Button(1)->isLocked);
  EXPECT_EQ(Button(0)->Target.Get(), second->GetGameObject());
  // The benched hero's cool-down reset no longer reaches the buttons.
  Button(0)->GetTransform()->SetLocalScale({1, 1, 1});
  first->Skeleton->RefreshCDOnSkills();
  EXPECT_FLOAT_EQ(Button(0)->GetTransform()->LocalScale().x, 1);
}

TEST_F(FightControls, ARebuiltSkillSetOfTheActiveHeroIsBoundAgain) {
  PlayerController* hero = Hero({});
  fight->Player = hero;
  hero->SkillsDistributedPoints = std::map<S, int32_t>{{S::Charge, 1}, {S::PowerField, 1}};
  hero->Skeleton->PostSetup();
  const SkillController* charge = hero->Skeleton->SkillOf(S::Charge);
  ASSERT_NE(charge, nullptr);
  EXPECT_EQ(BoundTo(*hero, Button(0)), charge);
  EXPECT_EQ(BoundTo(*hero, Button(1)), hero->Skeleton->SkillOf(S::PowerField));

  // Another fighter's rebuild leaves the buttons as they are.
  PlayerController* other = Hero({}, -300);
  other->SkillsDistributedPoints = std::map<S, int32_t>{{S::Charge, 1}};
  other->Skeleton->PostSetup();
  EXPECT_EQ(BoundTo(*other, Button(0)), nullptr);
  EXPECT_EQ(Button(0)->Target.Get(), hero->GetGameObject());
}

}  // namespace
