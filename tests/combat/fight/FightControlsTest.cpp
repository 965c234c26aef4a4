// The fight's skill buttons bound to the active player's skills: the class's
// default pair, the talisman's button, the special events' own pairs, the
// buttons' target, a new active hero and a rebuilt skill set; the buttons'
// icons and their animations; the real-time marker over the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RecordingConnection.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using S = EnumSkillType;

// Binds the fight's three skill buttons to the active hero's skills and checks the result from
// both sides: the button's lock, activity and target, and the skill that holds the button. The
// fixture hangs three buttons and four icon sprites on the fight it inherits. Tests build heroes
// with Hero, run the fight's setup directly or through a change of hero, and then look up the
// bound skill with BoundTo. Button 0 belongs to icon 1, because icon 0 is the attack icon. The
// animation tests advance time only through the host, so a scale read before a step shows what the
// call itself did.
class FightControls : public Testing::TeamFightFixture {
 protected:
  FightControls() {
    // Ids run from 1 to 3 while Button() counts from 0, so the button with id 1 is Button(0).
    for (int32_t id = 1; id <= 3; ++id) {
      auto* button = Engine::GameObject::Create("SkillButton")->AddComponent<SkillButtonController>();
      button->skillButtonId = id;
      fight->SkillButtons.emplace_back(button);
    }
    // The atlas has to hold every sprite name the tests expect on an icon. "placeholder" is the
    // name no skill uses, which makes an icon that was never set easy to tell from one that was.
    auto atlas = std::make_shared<Engine::SpriteCollection>(kAtlas);
    for (const char* name : {"placeholder", "WeaponShield_A", "Icon_Charge", "Icon_PowerField", "Icon_A_Fury"})
      atlas->Add(Engine::SpriteDefinition::Centered(name, 88, 88));
    Engine::SpriteCollection::Register(atlas);
    // Pointers to the fight's own handles, so the loop fills those members and not copies of them.
    Engine::Handle<Engine::Sprite>* icons[] = {&fight->ButtonAIcon, &fight->ButtonSkill1Icon, &fight->ButtonSkill2Icon,
                                              &fight->ButtonSkill3Icon};
    for (auto* icon : icons) {
      auto* sprite = Engine::GameObject::Create("Icon")->AddComponent<Engine::Sprite>();
      sprite->SetSprite(atlas, "placeholder");
      *icon = sprite;
    }
  }
  // The atlas is registered under a name outside the fixture, so it has to be taken out again or
  // it would outlast the test.
  ~FightControls() override { Engine::SpriteCollection::Unregister(kAtlas); }

  static constexpr const char* kAtlas = "FightControlsIcons";

  SkillButtonController* Button(size_t i) const { return fight->SkillButtons[i].Get(); }
  // The attack icon, then the three skill icons.
  Engine::Sprite* Icon(size_t i) const {
    const Engine::Handle<Engine::Sprite>* icons[] = {&fight->ButtonAIcon, &fight->ButtonSkill1Icon,
                                                     &fight->ButtonSkill2Icon, &fight->ButtonSkill3Icon};
    return icons[i]->Get();
  }
  // One axis is enough, since SetIconScales writes the same value to all three.
  float IconScale(size_t i) const { return Icon(i)->GetTransform()->LocalScale().x; }
  void SetIconScales(float scale) {
    for (size_t i = 0; i < 4; ++i) Icon(i)->GetTransform()->SetLocalScale({scale, scale, scale});
  }

  // A WeaponShield hero (defaults Charge, Power Field) with these skills in
  // slot order.
  PlayerController* Hero(const std::vector<S>& skills, float x = -175) {
    auto* hero = Fighter<PlayerController>(x, false);
    // The expected icons and default pair hold for this class only; a rig of another class would
    // make the later failures hard to read, so it is reported here.
    EXPECT_EQ(hero->RigClass(), EnumClass::WeaponShield);
    // The position in the list becomes the slot number. An empty list leaves the hero without
    // skills from here, which the rebuild test relies on.
    for (size_t slot = 0; slot < skills.size(); ++slot)
      SkillTestKit::GiveSkill(*hero->Skeleton, skills[slot], static_cast<int32_t>(slot), 5);
    return hero;
  }

  // Searches from the skill's side: the first skill whose SkillButton handle is this button, or
  // nullptr if none holds it. Empty entries in the rig's skill map are passed over.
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
    // The talisman counts as worn when its class matches the hero's. The hero is a WeaponShield,
    // so Mage means not worn.
    talismans.fury.playerClass = c.wearsFury ? hero->RigClass() : EnumClass::Mage;
    // Locks left by the previous case are cleared, so a lock seen below comes from this setup. For
    // example, the third case locks button 0 and the fourth expects it open.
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
        // A fatal check, because the next line reads through the pointer.
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->SkillType, c.expected[i]);
        EXPECT_TRUE(Button(i)->isActive);
        EXPECT_FALSE(Button(i)->isLocked);
      }
      // The target is set on a locked button too, so this check stands outside both branches.
      EXPECT_EQ(Button(i)->Target.Get(), hero->GetGameObject());
    }
    // The talisman manager is a shared instance, so the class is put back before the hero goes.
    // The hero is then destroyed, dropped from Players and the host stepped, which leaves the next
    // case with its own hero alone.
    talismans.fury.playerClass = EnumClass::Mage;
    Engine::Object::Destroy(hero->GetGameObject());
    fight->Players.clear();
    host.Step();
  }
}

TEST_F(FightControls, InTrainingTheTalismansButtonIsLeftAlone) {
  PlayerController* hero = Hero({S::Charge, S::PowerField});
  SharedManager::IsTraining = true;
  // Outside training, a rig with just the default pair gets its third button locked, as in the
  // test above. Here that button is neither locked nor activated, yet it still gets its target,
  // and the first default is bound as usual.
  fight->setupSkillButtonsForPlayer();
  EXPECT_FALSE(Button(2)->isLocked);
  EXPECT_FALSE(Button(2)->isActive);
  EXPECT_EQ(Button(2)->Target.Get(), hero->GetGameObject());
  EXPECT_NE(BoundTo(*hero, Button(0)), nullptr);
}

TEST_F(FightControls, ANewActiveHeroTakesTheButtonsAndTheBenchedOneLetsGo) {
  PlayerController* first = Hero({S::Charge, S::PowerField});
  // The second hero lacks Power Field on purpose: button 1 must go from bound to locked, not keep
  // the first hero's skill.
  PlayerController* second = Hero({S::Charge}, -300);
  // The index follows the order in which the heroes were made. The change of hero does the binding
  // itself; no setup call is made here.
  fight->SetAsCurrentPlayer(0);
  ASSERT_NE(BoundTo(*first, Button(0)), nullptr);
  ASSERT_NE(BoundTo(*first, Button(1)), nullptr);
  fight->SetAsCurrentPlayer(1);
  EXPECT_EQ(BoundTo(*first, Button(0)), nullptr);
  EXPECT_EQ(BoundTo(*first, Button(1)), nullptr);
  // Both heroes have a Charge, so the skill object is compared and not just its type.
  EXPECT_EQ(BoundTo(*second, Button(0)), second->Skeleton->SkillOf(S::Charge));
  EXPECT_TRUE(Button(1)->isLocked);
  EXPECT_EQ(Button(0)->Target.Get(), second->GetGameObject());
  // The benched hero's cool-down reset no longer reaches the buttons.
  Button(0)->GetTransform()->SetLocalScale({1, 1, 1});
  // The button's scale was set to 1 just before, so a reset that still held the button would show
  // as a different size.
  first->Skeleton->RefreshCDOnSkills();
  EXPECT_FLOAT_EQ(Button(0)->GetTransform()->LocalScale().x, 1);
}

TEST_F(FightControls, ARebuiltSkillSetOfTheActiveHeroIsBoundAgain) {
  PlayerController* hero = Hero({});
  fight->Player = hero;
  // The skill points decide what PostSetup builds. The hero starts with an empty rig, so both
  // skills found below come from the rebuild, and they must be on the buttons without a separate
  // setup call.
  hero->SkillsDistributedPoints = std::map<S, int32_t>{{S::Charge, 1}, {S::PowerField, 1}};
  hero->Skeleton->PostSetup();
  const SkillController* charge = hero->Skeleton->SkillOf(S::Charge);
  ASSERT_NE(charge, nullptr);
  EXPECT_EQ(BoundTo(*hero, Button(0)), charge);
  EXPECT_EQ(BoundTo(*hero, Button(1)), hero->Skeleton->SkillOf(S::PowerField));

  // Another fighter's rebuild leaves the buttons as they are.
  PlayerController* other = Hero({}, -300);
  // This fighter gets a Charge as well, the very skill that would claim button 0 if a rebuild
  // bound the buttons for any hero and not just the active one.
  other->SkillsDistributedPoints = std::map<S, int32_t>{{S::Charge, 1}};
  other->Skeleton->PostSetup();
  EXPECT_EQ(BoundTo(*other, Button(0)), nullptr);
  EXPECT_EQ(Button(0)->Target.Get(), hero->GetGameObject());
}

TEST_F(FightControls, TheSpecialEventsBindTheirOwnPairOrNothing) {
  struct Case {
    const char* name;
    SpecialGameEventType event;
    int32_t bossId;
    std::vector<S> skills;
    // The skill on each button; Count: none bound.
    std::vector<S> expected;
  };
  // The pair's order comes from the event and not from the slots: the first boss carries Power
  // Field in slot 0 and Earthquake in slot 1, yet Earthquake lands on button 0. Sumo's rig carries
  // the talisman skill, but the third button stays unbound. The boss id matters in the BossControl
  // rows alone.
  const Case cases[] = {
      {"climb fast binds nothing", SpecialGameEventType::ClimbFast, 0, {S::Charge, S::PowerField},
       {S::Count, S::Count, S::Count}},
      {"sumo's pair", SpecialGameEventType::Sumo, 0, {S::Charge, S::PowerField, S::A_Fury},
       {S::Charge, S::PowerField, S::Count}},
      {"the first boss's pair", SpecialGameEventType::BossControl, 1, {S::PowerField, S::Earthquake},
       {S::Earthquake, S::PowerField, S::Count}},
      {"a boss skill the rig lacks", SpecialGameEventType::BossControl, 3, {S::Charge},
       {S::Charge, S::Count, S::Count}},
      {"an unknown boss", SpecialGameEventType::BossControl, 9, {S::Charge, S::PowerField},
       {S::Count, S::Count, S::Count}},
  };
  // The game type and the event are static state that setup reads, so they are set before it is
  // called.
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentSpecialGameEventType = c.event;
    SpecialGameEventsManager::CurrentSpecialGameEvent_BossControl_BossId = c.bossId;
    PlayerController* hero = Hero(c.skills);
    fight->Player = hero;
    fight->setupSkillButtonsForPlayer();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const SkillController* bound = BoundTo(*hero, Button(i));
      if (c.expected[i] == S::Count) {
        EXPECT_EQ(bound, nullptr);
      } else {
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->SkillType, c.expected[i]);
      }
      // This differs from an ordinary fight, where a default skill the rig lacks locks its button:
      // the boss 3 row has no second skill, and its button is still open.
      EXPECT_FALSE(Button(i)->isLocked) << "an event's hero locks no button";
      EXPECT_EQ(Button(i)->Target.Get(), hero->GetGameObject());
    }
    Engine::Object::Destroy(hero->GetGameObject());
    fight->Players.clear();
    host.Step();
  }
}

TEST_F(FightControls, TheIconsShowTheClassAndTheRigsSkillsInTurn) {
  struct Case {
    const char* name;
    std::optional<SpecialGameEventType> event;
    std::vector<S> skills;
    // Each skill icon's sprite; "": left as it was; null: its button hides.
    std::vector<const char*> icons;
  };
  const Case cases[] = {
      {"both defaults, no talisman", {}, {S::Charge, S::PowerField}, {"Icon_Charge", "Icon_PowerField", ""}},
      // The locked first button is passed over, so the second shows the
      // rig's first skill.
      {"only the second default", {}, {S::PowerField}, {"", "Icon_PowerField", ""}},
      {"with a worn talisman", {}, {S::Charge, S::PowerField, S::A_Fury},
       {"Icon_Charge", "Icon_PowerField", "Icon_A_Fury"}},
      {"sumo hides the third", SpecialGameEventType::Sumo, {S::Charge, S::PowerField, S::A_Fury},
       {"Icon_Charge", "Icon_PowerField", nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.event ? GameType::SpecialGameEvent : GameType::ArenaBattle;
    if (c.event) GameManager::CurrentSpecialGameEventType = *c.event;
    PlayerController* hero = Hero(c.skills);
    fight->Player = hero;
    TalismansManager& talismans = *TalismansManager::Instance();
    talismans.fury.type = TalismanType::Fury;
    // Three skills stand for a worn talisman. This includes the sumo row, so its third button is
    // hidden by the event and not for want of a talisman.
    talismans.fury.playerClass = c.skills.size() > 2 ? hero->RigClass() : EnumClass::Mage;
    // Every icon goes back to the placeholder first; otherwise a sprite from the previous case
    // could pass for one set now, and "left as it was" could not be checked.
    for (size_t i = 0; i < 4; ++i) Icon(i)->SetSprite("placeholder");
    for (const auto& b : fight->SkillButtons) {
      b->isLocked = false;
      b->GetGameObject()->SetActive(true);
    }

    // Setup has to come before the icons, since the icon pass skips the buttons that setup locked.
    fight->setupSkillButtonsForPlayer();
    fight->ShowButtonIcons();
    EXPECT_EQ(Icon(0)->SpriteName(), "WeaponShield_A");
    for (size_t j = 0; j < 3; ++j) {
      SCOPED_TRACE(j);
      // A null entry and an empty one differ: null expects the button's object to be off, while ""
      // expects it on with the placeholder still showing.
      if (!c.icons[j]) {
        EXPECT_FALSE(Button(j)->GetGameObject()->ActiveSelf());
        continue;
      }
      EXPECT_TRUE(Button(j)->GetGameObject()->ActiveSelf());
      EXPECT_EQ(Icon(j + 1)->SpriteName(), *c.icons[j] ? c.icons[j] : "placeholder");
    }
    talismans.fury.playerClass = EnumClass::Mage;
    Engine::Object::Destroy(hero->GetGameObject());
    fight->Players.clear();
    host.Step();
  }
}

TEST_F(FightControls, TheIconsGrowOutsideTheFirstFightsTutorialAndShowAtOnceInIt) {
  fight->Player = Hero({S::Charge, S::PowerField});
  SetIconScales(0);
  fight->ShowButtonIcons();
  EXPECT_FLOAT_EQ(IconScale(0), 0) << "no jump before the first frame";
  // Halfway through the tween the scale should be somewhere in the middle. The bounds of 0.2 and
  // 0.8 leave room for the curve and for whole frames.
  host.StepSeconds(GameManager::ButtonIconTweenTime / 2);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_GT(IconScale(i), 0.2f) << i;
    EXPECT_LT(IconScale(i), 0.8f) << i;
  }
  host.StepSeconds(GameManager::ButtonIconTweenTime);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 1) << i;

  // With this in place the first fight's tutorial is running, so the scale must be 1 straight
  // after the call, with no step in between.
  Testing::TutorialProgressFake tutorial(false, false);
  SetIconScales(0);
  fight->ShowButtonIcons();
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 1) << i;
}

TEST_F(FightControls, ReloadedIconsShrinkAwayBeforeTheNewHerosGrowIn) {
  // This hero has no Charge, so button 0 is locked and icon 1 keeps the placeholder; that is the
  // "old icon" looked for during the shrink below.
  fight->Player = Hero({S::PowerField});
  fight->setupSkillButtonsForPlayer();
  fight->ShowButtonIcons();
  host.StepSeconds(GameManager::ButtonIconTweenTime * 2);
  ASSERT_EQ(Icon(2)->SpriteName(), "Icon_PowerField");

  PlayerController* next = Hero({S::Charge, S::PowerField}, -300);
  fight->Player = next;
  fight->setupSkillButtonsForPlayer();
  fight->ReloadButtonIcons();
  // With T as the tween time, the icons shrink during the first T and grow during the second. The
  // checks fall at T/2 (old sprite, shrinking), 3T/2 (new sprites in place) and 5T/2 (full size).
  host.StepSeconds(GameManager::ButtonIconTweenTime / 2);
  EXPECT_LT(IconScale(1), 0.8f) << "shrinking";
  EXPECT_EQ(Icon(1)->SpriteName(), "placeholder") << "the old icon while it shrinks";
  host.StepSeconds(GameManager::ButtonIconTweenTime);
  EXPECT_EQ(Icon(1)->SpriteName(), "Icon_Charge");
  EXPECT_EQ(Icon(2)->SpriteName(), "Icon_PowerField");
  host.StepSeconds(GameManager::ButtonIconTweenTime);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 1) << i;

  // During the first fight's tutorial the new icons come at once.
  Testing::TutorialProgressFake tutorial(false, false);
  fight->Player = Hero({S::Charge}, -400);
  fight->setupSkillButtonsForPlayer();
  fight->ReloadButtonIcons();
  EXPECT_EQ(Icon(1)->SpriteName(), "Icon_Charge");
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 1) << i;
}

TEST_F(FightControls, HiddenIconsGoToZeroAtOnceOrOverTheTweenTime) {
  fight->HideButtonIcons(true);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 0) << i;

  // Back to full size, so the timed hide has a distance to cover.
  SetIconScales(1);
  fight->HideButtonIcons(false);
  host.StepSeconds(GameManager::ButtonIconTweenTime / 2);
  EXPECT_GT(IconScale(3), 0.2f);
  EXPECT_LT(IconScale(3), 0.8f);
  host.StepSeconds(GameManager::ButtonIconTweenTime);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(IconScale(i), 0) << i;
}

TEST_F(FightControls, TheRealTimeMarkerShowsOverTheNewFighterOfTheClientThatIsNotMaster) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  PlayerController* first = Hero({S::Charge, S::PowerField});
  PlayerController* second = Hero({S::Charge}, -300);
  for (PlayerController* hero : {first, second}) {
    hero->YouIndicator = Engine::GameObject::Create("YouIndicator", hero->GetTransform());
    // The markers start switched off, so one that is on later was turned on by the change of hero.
    hero->YouIndicator->SetActive(false);
  }
  Engine::Transform* marker = first->YouIndicator->GetTransform();

  fight->SetAsCurrentPlayer(0);
  ASSERT_TRUE(first->YouIndicator->ActiveSelf());
  // The marker grows in x and y from 0, while z stays at 1 throughout.
  EXPECT_EQ(marker->LocalScale(), (Engine::Vector3{0, 0, 1}));
  host.StepSeconds(GameManager::YouIndicatorScaleTime + 0.02);
  EXPECT_EQ(marker->LocalScale(), (Engine::Vector3{1, 1, 1}));
  // It bobs between where it was and 10 up.
  float highest = marker->LocalPosition().y;
  float lowest = highest;
  for (int frame = 0; frame < 60; ++frame) {
    host.Step();
    highest = std::max(highest, marker->LocalPosition().y);
    lowest = std::min(lowest, marker->LocalPosition().y);
  }
  // The half-unit tolerance is there because the sampled frames need not land exactly on the
  // turning points.
  EXPECT_NEAR(highest, GameManager::YouIndicatorBobY, 0.5f);
  EXPECT_NEAR(lowest, 0, 0.5f);

  // Four seconds in, the next fighter comes in with its own marker.
  host.StepSeconds(4 - GameManager::YouIndicatorScaleTime - 1);
  fight->SetAsCurrentPlayer(1);
  EXPECT_TRUE(second->YouIndicator->ActiveSelf());
  // The first marker goes six seconds after its show, the second six after its own.
  host.StepSeconds(2 + GameManager::YouIndicatorScaleTime + 0.05);
  EXPECT_FALSE(first->YouIndicator->ActiveSelf());
  EXPECT_TRUE(second->YouIndicator->ActiveSelf());
  host.StepSeconds(4.1);
  EXPECT_FALSE(second->YouIndicator->ActiveSelf());

  // The master's own fighter gets none.
  Testing::RecordingConnection room;
  Engine::Object::Destroy(second->GetGameObject());
  fight->Players.resize(1);
  host.Step();
  // The first marker had already gone off, so this check fails only if the new call turns it on
  // again. The connection is made beforehand and lives until the end of the test.
  fight->SetAsCurrentPlayer(0);
  EXPECT_FALSE(first->YouIndicator->ActiveSelf());
}

}  // namespace
