// The fight HUD's skill button: taps that reach the player's fighter (and
// those that are ignored), the lock's shrink, the icon's grow, the
// cool-down clock with the ready pop, and the counter of a multi-use skill.

#include <gtest/gtest.h>

#include <string>

#include "app/widgets/RadialSprite.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillNeighbours.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/combat/skills/SkillTestKit.h"

namespace {

using namespace Quenthal;
using Orvandel::Localization::LocalizedTextMesh;

// Fixture for one player fighter and one fully wired button. A test binds a skill to the button,
// fires it through the button's UIItem or through the rig, steps the host, and then reads the
// icon, lock, overlay and counter through the small readers below. The hero's rig owns the skill
// and its timer, so the tests compare that timer with what the button shows.
class SkillButton : public Testing::TeamFightFixture {
 protected:
  SkillButton() {
    hero = Fighter<PlayerController>(-175, false);
    hero->SetIsControlsAvailable(true);
    button = MakeButton();
  }

  // A button with every part, built the way a scene builds one (its fields
  // are set before it wakes).
  SkillButtonController* MakeButton() {
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    Engine::GameObject* root = Engine::GameObject::Create("SkillButton1");
    auto* item = root->AddComponent<Engine::UIItem>();
    Engine::GameObject* icon = Engine::GameObject::Create("SkillIconContainer", root->GetTransform());
    Engine::GameObject* lock = Engine::GameObject::Create("LockObject", root->GetTransform());
    auto* radial = Engine::GameObject::Create("RadialBar", root->GetTransform())->AddComponent<RadialSprite>();
    Engine::GameObject* counter = Engine::GameObject::Create("ProgressLabel", root->GetTransform());
    counter->AddComponent<Engine::TextMesh>()->SetFont(Engine::FontRegistry::Default());
    auto* label = counter->AddComponent<LocalizedTextMesh>();
    label->maximumWidth = label->maximumHeight = 100;
    // The controller goes on last, when all the parts exist. The scope opened at the top lives
    // until the return, so the assignments below fall inside it.
    auto* made = root->AddComponent<SkillButtonController>();
    made->button = item;
    made->SkillIconContainer = icon;
    made->LockObject = lock;
    made->RadialBar = radial;
    made->ProgressLabel = label;
    return made;
  }

  // The hero's skill in slot 0, bound to the button, its target the hero.
  SkillController* BoundSkill(float cooldown) {
    // Slot 0 matters: tests that call UseSkill1 on the rig expect this skill to start its
    // cool-down.
    SkillController* skill = SkillTestKit::GiveSkill(*hero->Skeleton, EnumSkillType::PowerField, 0, cooldown);
    skill->SetupSkillButton(button);
    button->Target = hero->GetGameObject();
    return skill;
  }

  // Reads x alone and takes the scale to be uniform.
  float IconScale() const { return button->SkillIconContainer->GetTransform()->LocalScale().x; }
  bool LockShown() const { return button->LockObject->ActiveSelf(); }
  // 1 means the dark cover fills the button, 0 means it is clear.
  float Overlay() const { return button->RadialBar->VisibleAmount(); }
  bool CounterShown() const { return button->ProgressLabel->GetGameObject()->ActiveSelf(); }
  std::string Counter() const { return button->ProgressLabel->TextMesh()->Text(); }
  float ButtonScale() const { return button->GetTransform()->LocalScale().x; }

  PlayerController* hero = nullptr;
  SkillButtonController* button = nullptr;
};

TEST_F(SkillButton, ATapUsesTheSlotsSkillOnlyWhenActiveAndNotInAutoBattle) {
  struct Case {
    const char* name;
    bool bind;
    bool lockAfter;
    bool autoBattle;
    bool used;
  };
  // A tap needs three things at once: a binding that made the button active, no lock since then,
  // and auto battle off. Each failing row breaks just one of them.
  const Case cases[] = {
      {"bound", true, false, false, true},
      {"bound, auto battle", true, false, true, false},
      {"never bound", false, false, false, false},
      {"bound, then locked", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillController* skill = SkillTestKit::GiveSkill(*hero->Skeleton, EnumSkillType::PowerField, 0, 5);
    skill->Skill_CD_Timer = 0;
    button->Target = hero->GetGameObject();
    // The cases share one button, and the two rows before "never bound" leave it bound and active.
    // Without this reset that row would test the earlier binding.
    button->isActive = false;
    if (c.bind) skill->SetupSkillButton(button);
    if (c.lockAfter) button->Lock(true);
    GameManager::SimulateAI = c.autoBattle;
    button->button->SimulateClick();
    // The timer was put to 0 and the cool-down is 5, so a value above 0 can come only from a use
    // that went through.
    EXPECT_EQ(skill->Skill_CD_Timer > 0, c.used);
    // SimulateAI is static, so it is cleared here to keep auto battle from reaching later cases
    // and tests.
    GameManager::SimulateAI = false;
  }
}

TEST_F(SkillButton, OnlyAnEnabledButtonHearsItsItemsClicks) {
  SkillController* skill = BoundSkill(5);
  // With a counter of 3, a tap moves the iterator by one and does not yet start the cool-down,
  // which makes single taps countable.
  skill->useCounter = true;
  skill->maxCounter = 3;
  button->GetGameObject()->SetActive(false);
  // Raises the event itself, so the test depends on whether the disabled button is still listening
  // and not on how the item treats a click.
  button->button->OnClick.Raise();
  EXPECT_EQ(skill->iterator, 0);
  button->GetGameObject()->SetActive(true);
  button->button->SimulateClick();
  // A value of 2 would mean that enabling the button subscribed it a second time.
  EXPECT_EQ(skill->iterator, 1) << "enabled again, one click is one tap";
}

TEST_F(SkillButton, ALockShrinksTheIconIn0_15sThenHidesIt) {
  BoundSkill(5);
  // Binding starts the icon's grow. It has to finish first, or the shrink would not start from a
  // scale of 1.
  host.StepSeconds(0.3);
  ASSERT_FLOAT_EQ(IconScale(), 1);
  // False asks for the animated lock. The flags, the lock object and the overlay still change at
  // once; only the icon takes time.
  button->Lock(false);
  EXPECT_TRUE(button->isLocked);
  EXPECT_FALSE(button->isActive);
  EXPECT_TRUE(LockShown());
  EXPECT_FLOAT_EQ(Overlay(), 1);
  // Half of the 0.15 s shrink. The tolerance of 0.12 in scale equals 0.018 s of it.
  host.StepSeconds(0.075);
  // Linear: half-way in time, half its size (within a frame).
  EXPECT_NEAR(IconScale(), 0.5f, 0.12f);
  EXPECT_TRUE(button->SkillIconContainer->ActiveSelf());
  // 0.175 s in all, past the end of the shrink, so the icon must now be both inactive and at scale
  // 0.
  host.StepSeconds(0.1);
  EXPECT_FALSE(button->SkillIconContainer->ActiveSelf());
  EXPECT_FLOAT_EQ(IconScale(), 0);
}

TEST_F(SkillButton, AForcedLockHidesTheIconAtOnceAndNoLaterGrowBringsItBack) {
  BoundSkill(5);  // its icon starts to grow
  button->Lock(true);
  EXPECT_FALSE(button->SkillIconContainer->ActiveSelf());
  EXPECT_FLOAT_EQ(IconScale(), 0);
  // Twice the length of a grow: one that had survived the lock would have brought the scale back
  // to 1 by now.
  host.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(IconScale(), 0);
}

TEST_F(SkillButton, TheIconGrowsInUnlessTheFirstFightsTutorialRuns) {
  struct Case {
    const char* name;
    bool tutorialOver;
    float scaleAtOnce;
  };
  for (const Case& c : {Case{"tutorial over", true, 0}, Case{"first fight", false, 1}}) {
    SCOPED_TRACE(c.name);
    // Stands in for the tutorial query during one case only, and must be in place before InitIcon
    // asks for it.
    NeighbourEntry<bool()> tutorial{SkillNeighbours::IsEntryTutorialFinished, [&c] { return c.tutorialOver; }};
    button->InitIcon();
    EXPECT_TRUE(button->isActive);
    EXPECT_TRUE(LockShown());
    EXPECT_FLOAT_EQ(Overlay(), 1);
    // With the tutorial over the icon starts at 0 and grows; in the first fight it is at full size
    // from the start. The active flag, lock and overlay are the same in both cases.
    EXPECT_FLOAT_EQ(IconScale(), c.scaleAtOnce);
    host.StepSeconds(0.075);
    if (c.tutorialOver) {
      EXPECT_NEAR(IconScale(), 0.5f, 0.12f);
    }
    host.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(IconScale(), 1);
  }
}

// The cool-down clock after a use: full and locked, running down with the
// cool-down, then the lock goes and the button pops from 1.5 times its size
// with a short shake back to rest.
TEST_F(SkillButton, TheClockRunsDownWithTheCooldownAndTheButtonPopsWhenReady) {
  // With a cool-down of 1 s the overlay equals the timer: 0.5 s after the use, 0.5 / 1 leaves half
  // the button covered.
  SkillController* skill = BoundSkill(1);
  // The timer does not run before the fight has started, so without this the clock would stay
  // full.
  fight->isGameStarted = true;
  hero->Skeleton->UseSkill1();
  ASSERT_FLOAT_EQ(skill->Skill_CD_Timer, 1);
  host.Step();
  EXPECT_NEAR(Overlay(), 1, 0.02f);
  EXPECT_TRUE(LockShown());
  host.StepSeconds(0.5);
  EXPECT_NEAR(Overlay(), 0.5f, 0.05f);
  EXPECT_TRUE(LockShown());
  ASSERT_TRUE(host.RunUntil([&] { return skill->Skill_CD_Timer <= 0; }, 60));
  EXPECT_FALSE(LockShown());
  // Checked with no further step: the pop must begin in the same frame in which the timer runs
  // out.
  EXPECT_FLOAT_EQ(ButtonScale(), SkillButtonController::ReadyPopScale);
  bool shook = false;
  for (int i = 0; i < 12; ++i) {
    host.Step();
    // One tilted frame is enough, since a shake may pass through 0 on the way.
    shook = shook || button->GetTransform()->LocalEulerZ() != 0;
  }
  EXPECT_TRUE(shook);
  // After 12 steps the pop must still be under way, between its starting scale and 1.
  EXPECT_LT(ButtonScale(), SkillButtonController::ReadyPopScale);
  EXPECT_GT(ButtonScale(), 1);
  host.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(ButtonScale(), 1);
  EXPECT_NEAR(button->GetTransform()->LocalEulerZ(), 0, 1e-3f);
  // Then the clock stays clear.
  EXPECT_FLOAT_EQ(Overlay(), 0);
  EXPECT_FALSE(LockShown());
}

TEST_F(SkillButton, ACooldownOfZeroShowsTheSkillReady) {
  // A cool-down of zero gives the clock no length to run down, so the button must come out clear
  // and unlocked after the use.
  SkillController* skill = BoundSkill(0);
  fight->isGameStarted = true;
  hero->Skeleton->UseSkill1();
  host.Step();
  EXPECT_FLOAT_EQ(Overlay(), 0);
  EXPECT_FALSE(LockShown());
  EXPECT_TRUE(skill->IsSkillReady());
}

TEST_F(SkillButton, AFullResetCoversTheButtonAndARefreshPopsIt) {
  SkillController* skill = BoundSkill(4);
  skill->SetFullCDOnSkill();
  EXPECT_TRUE(LockShown());
  EXPECT_FLOAT_EQ(Overlay(), 1);
  EXPECT_FLOAT_EQ(ButtonScale(), 1);
  // No host step lies between the calls and the checks, so both calls must update the button
  // themselves. Only the refresh pops it; the reset leaves the scale at 1.
  skill->RefreshCD();
  EXPECT_FALSE(LockShown());
  EXPECT_FLOAT_EQ(ButtonScale(), SkillButtonController::ReadyPopScale);
}

// Two uses per cool-down: the counter counts the uses left and shows the
// maximum again when the cool-down ends.
TEST_F(SkillButton, AMultiUseSkillCountsItsUsesLeftOnTheButton) {
  EXPECT_FALSE(CounterShown()) << "a new button hides its counter";
  SkillController* skill = SkillTestKit::GiveSkill(*hero->Skeleton, EnumSkillType::PowerField, 0, 1);
  // Set before the binding, because the label must read "2" straight after it. BoundSkill binds at
  // once and so cannot be used here.
  skill->useCounter = true;
  skill->maxCounter = 2;
  skill->SetupSkillButton(button);
  button->Target = hero->GetGameObject();
  fight->isGameStarted = true;
  EXPECT_TRUE(CounterShown());
  EXPECT_EQ(Counter(), "2");
  button->button->SimulateClick();
  EXPECT_EQ(Counter(), "1");
  EXPECT_LE(skill->Skill_CD_Timer, 0) << "the first use leaves the skill ready";
  host.Step();
  button->button->SimulateClick();
  EXPECT_EQ(Counter(), "0");
  EXPECT_GT(skill->Skill_CD_Timer, 0);
  // The iterator has used up both uses, so a further tap must neither go below 0 nor start a new
  // round.
  button->button->SimulateClick();
  EXPECT_EQ(Counter(), "0") << "no third use while it cools down";
  ASSERT_TRUE(host.RunUntil([&] { return skill->Skill_CD_Timer <= 0; }, 90));
  EXPECT_EQ(Counter(), "2");

  // A skill of one use per cool-down hides the counter when bound.
  SkillController* single = SkillTestKit::GiveSkill(*hero->Skeleton, EnumSkillType::Charge, 1, 1);
  // Binds a second skill to the same button, which still shows the counter of the first one. The
  // binding has to hide it.
  single->SetupSkillButton(button);
  EXPECT_FALSE(CounterShown());
}

}  // namespace
