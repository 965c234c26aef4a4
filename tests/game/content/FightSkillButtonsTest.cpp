// The fight HUD's skill buttons as the fight scene builds them: three
// buttons in the skills container on the UI layer, bound to the sandbox
// hero's Charge and Power Field with the third locked, their icons, and keys
// 1, 2 and 3 tapping them (ignored in auto battle and on the locked one).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/widgets/RadialSprite.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "game/content/AutoBattleKey.h"
#include "game/content/FightSkillButtons.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SkillButtonKeys.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;
using S = EnumSkillType;

// Each test gets its own freshly loaded fight scene, advanced by one frame only, so the HUD can be
// inspected while the fight may not have begun. Tests that use skills first call WaitForTheFight
// and then switch auto battle off, since the hero's buttons ignore keys while it is on. Run-wide
// state is reset before the scene is registered and again after each test, so nothing carries
// over.
class FightSkillButtons : public ::testing::Test {
 protected:
  FightSkillButtons() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
    // Members are initialised before the constructor body runs, so host and keys already exist
    // here. The scripted keys are in place before the scene takes its first frame.
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    // A constructor can't use the fatal ASSERT macros, so a failed load is recorded and
    // construction goes on; fight may then be null.
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step();
    fight = GameManager::Instance();
  }
  ~FightSkillButtons() override { Engine::RunWideState::Reset(); }

  void WaitForTheFight() {
    EXPECT_TRUE(host.RunUntil([this] { return fight->IsGameStarted(); }, 600));
  }

  // The index counts from 0 while skillButtonId counts from 1, so Button(1) is the button that key
  // 2 taps.
  SkillButtonController* Button(size_t i) const { return fight->SkillButtons[i].Get(); }
  SkillController* HeroSkill(S type) const { return fight->Player->Skeleton->SkillOf(type); }

  // Members are destroyed in reverse order, so host, declared first, outlives the services and the
  // keys.
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::FightSceneServices services;
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  GameManager* fight = nullptr;
};

TEST_F(FightSkillButtons, TheHUDHasThreeButtonsBoundToTheSandboxHerosSkills) {
  ASSERT_NE(fight, nullptr);
  ASSERT_EQ(fight->SkillButtons.size(), 3u);
  ASSERT_TRUE(fight->Player);
  Engine::Transform* container = fight->InputSkillsContainer->GetTransform();
  // Count stands for "no skill": the third button must be locked and inactive rather than bound.
  const S expected[] = {S::Charge, S::PowerField, S::Count};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    SkillButtonController* button = Button(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->skillButtonId, static_cast<int32_t>(i + 1));
    EXPECT_EQ(button->GetTransform()->Parent(), container);
    EXPECT_EQ(button->GetGameObject()->Layer(), kUILayer);
    // Every part a player reads is there.
    ASSERT_TRUE(button->button && button->RadialBar && button->SkillIconContainer && button->LockObject &&
                button->ProgressLabel);
    EXPECT_NE(button->GetGameObject()->GetComponent<Engine::UIHitArea>(), nullptr);
    EXPECT_EQ(button->Target.Get(), fight->Player->GetGameObject());
    // Within the right half of the 1280 x 720 view, in its lower part.
    const Engine::Vector3 at = button->GetTransform()->Position();
    // The bounds treat the view's centre as the origin: half of 1280 is 640 and half of 720 is
    // 360.
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, 640);
    EXPECT_LT(at.y, 0);
    EXPECT_GT(at.y, -360);
    if (expected[i] == S::Count) {
      EXPECT_TRUE(button->isLocked);
      EXPECT_FALSE(button->isActive);
    } else {
      ASSERT_NE(HeroSkill(expected[i]), nullptr);
      // The link must hold from the skill's side too, not just through the button's Target.
      EXPECT_EQ(HeroSkill(expected[i])->SkillButton.Get(), button);
      EXPECT_TRUE(button->isActive);
    }
  }
  const Engine::Sprite* icons[] = {fight->ButtonSkill1Icon.Get(), fight->ButtonSkill2Icon.Get()};
  const char* names[] = {"Icon_Charge", "Icon_PowerField"};
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_NE(icons[i], nullptr);
    ASSERT_NE(icons[i]->CurrentSprite(), nullptr);
    EXPECT_EQ(icons[i]->CurrentSprite()->name, names[i]);
  }
  // The buttons stay apart from each other.
  for (size_t i = 0; i + 1 < 3; ++i) {
    const Engine::Vector3 a = Button(i)->GetTransform()->Position();
    const Engine::Vector3 b = Button(i + 1)->GetTransform()->Position();
    // Depth is left out of the distance. Only neighbours are compared: offsets of 80 and 80 give
    // about 113 and pass, 70 and 70 give 99 and fail.
    EXPECT_GT((Engine::Vector2{a.x, a.y} - Engine::Vector2{b.x, b.y}).magnitude(), 112);
  }
}

TEST_F(FightSkillButtons, EveryActiveAndTalismanSkillHasItsIconName) {
  const auto atlas = Engine::SpriteCollection::Get(kSkillsCollection);
  ASSERT_NE(atlas, nullptr);
  for (int value = 0; value < static_cast<int>(S::Count); ++value) {
    // Values 0 to 17 and 31 to 53 need an icon; 18 to 30 are skipped.
    if (!((value <= 17) || (value >= 31 && value <= 53))) continue;
    const std::string name = "Icon_" + std::string(EnumName(static_cast<S>(value)));
    // Id 0 is a valid sprite, so only a negative id counts as missing.
    EXPECT_GE(atlas->GetSpriteIdByName(name), 0) << name;
  }
}

TEST_F(FightSkillButtons, KeysOneTwoAndThreeTapTheButtons) {
  struct Case {
    const char* name;
    Engine::KeyCode key;
    bool autoBattle;
    S used;  // Count: no skill starts its cool-down
  };
  const Case cases[] = {
      {"1: Charge", Engine::KeyCode::Alpha1, false, S::Charge},
      {"2: Power Field", Engine::KeyCode::Alpha2, false, S::PowerField},
      {"3: the locked button", Engine::KeyCode::Alpha3, false, S::Count},
      {"1 in auto battle", Engine::KeyCode::Alpha1, true, S::Count},
  };
  ASSERT_EQ(SkillButtonKeys::Keys[0], Engine::KeyCode::Alpha1);
  WaitForTheFight();
  // The fight starts in auto battle, so one tap of the toggle key hands control to the player.
  ASSERT_TRUE(GameManager::SimulateAI);
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  host.Step(2);
  ASSERT_FALSE(GameManager::SimulateAI);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fight. Without this, Charge's cool-down from the first case could still
    // be running when the second expects only Power Field's.
    for (S type : {S::Charge, S::PowerField}) HeroSkill(type)->RefreshCD();
    if (c.autoBattle) fight->TurnOnAutoBattle();
    keys->AddFrame([&c](Engine::InputScript& s) { s.TapKey(c.key); });
    host.Step(2);
    // Both skills are checked each time: key 2 must start Power Field and leave Charge alone.
    // Count equals neither, so those cases require both timers to stay at rest.
    for (S type : {S::Charge, S::PowerField})
      EXPECT_EQ(HeroSkill(type)->Skill_CD_Timer > 0, type == c.used) << EnumName(type);
    // The next case must find manual control again.
    if (c.autoBattle) fight->TurnOffAutoBattle();
    // Let the hero finish whatever the key started.
    host.StepSeconds(1.5);
  }
}

TEST_F(FightSkillButtons, AfterAUseTheButtonsClockRunsDown) {
  WaitForTheFight();
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(AutoBattleKey::Key); });
  host.Step(2);
  SkillController* field = HeroSkill(S::PowerField);
  field->RefreshCD();
  keys->AddFrame([](Engine::InputScript& s) { s.TapKey(Engine::KeyCode::Alpha2); });
  host.Step(3);
  ASSERT_GT(field->Skill_CD_Timer, 0);
  EXPECT_GT(Button(1)->RadialBar->VisibleAmount(), 0.9f);
  EXPECT_TRUE(Button(1)->LockObject->ActiveSelf());
  // The three frames already stepped add about 0.05 s to the half cool-down; with a 10 s cool-down
  // the bar would stand near 0.495, well inside the tolerance of 0.1.
  host.StepSeconds(field->Skill_CD / 2);
  EXPECT_NEAR(Button(1)->RadialBar->VisibleAmount(), 0.5f, 0.1f);
}

}  // namespace
