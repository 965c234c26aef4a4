#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIItem.h"
#include "screens/tutorial/Operation_Position_TutorialItem.h"
#include "screens/tutorial/UITutorialBackButtonManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "tests/screens/tutorial/UITutorialInGameFixture.h"

namespace {

using namespace Quenthal;
using Entry = EnumTutorialEntryStep;
using Overlay = Testing::TutorialInGameFixture;

// The first screen waits for the end of the starting frame and then 1.5 s
// of game time; until then nothing shows and the track stays.
TEST_F(Overlay, TheFirstScreenComesAtTheFramesEndPlusOneAndAHalfSeconds) {
  const double start = Now();
  StartFlow();
  host->StepSeconds(UITutorialInGameController::FirstScreenDelay - kFrame);
  EXPECT_EQ(Track(), Entry::StartEasyFight);
  EXPECT_FALSE(tweens->containerStep1->ActiveSelf());
  ASSERT_TRUE(host->RunUntil([&] { return Track() == Entry::ShowYou; }, 10));
  const double waited = Now() - start;
  EXPECT_GE(waited, UITutorialInGameController::FirstScreenDelay);
  EXPECT_LE(waited, UITutorialInGameController::FirstScreenDelay + 2 * kFrame + 1e-6);
  // The player and the bar are lifted above the dimmer, legs and all.
  const int characters = LayerNamed(UITutorialInGameController::HighlightedCharactersLayer);
  EXPECT_EQ(fight->Player->GetGameObject()->Layer(), characters);
  EXPECT_EQ(playerLegs->Layer(), characters);
  EXPECT_EQ(fight->HUDPlayerController->GetGameObject()->Layer(),
            LayerNamed(UITutorialInGameController::HighlightedLayer));
  EXPECT_EQ(finishedCalls, 0);
}

// The button is the only way on, and only a waiting screen shows it: at the
// steps that are not a screen a tap does nothing.
TEST_F(Overlay, NextStepOutsideTheScreensDoesNothing) {
  for (Entry step : {Entry::StartEasyFight, Entry::EntryFight, Entry::Finished}) {
    SCOPED_TRACE(static_cast<int>(step));
    tutorial->currentTutorialEntryStep = step;
    overlay->NextStep();
    host->StepSeconds(1);
    EXPECT_EQ(Track(), step);
    EXPECT_FALSE(overlay->IsButtonNextStepEnabled());
    EXPECT_FALSE(fight->InputContainer->ActiveSelf());
    EXPECT_EQ(fight->Enemy->GetGameObject()->Layer(), 0);
  }
  EXPECT_EQ(finishedCalls, 0);
}

// Switched off mid-flow and on again (a save-conflict popup), the overlay
// only hides the button: the screen is not shown again, and the caller's
// EnableButtonNextStep lets the player go on.
TEST_F(Overlay, EnablingPastTheFirstStepOnlyHidesTheButton) {
  StartFlow();
  ASSERT_TRUE(TapWhenShown());
  ASSERT_TRUE(host->RunUntil([&] { return overlay->IsButtonNextStepEnabled(); }, 400));
  ASSERT_EQ(Track(), Entry::ShowEnemy);
  overlay->GetGameObject()->SetActive(false);
  overlay->GetGameObject()->SetActive(true);
  host->StepSeconds(2);
  EXPECT_EQ(Track(), Entry::ShowEnemy);
  EXPECT_FALSE(overlay->IsButtonNextStepEnabled());
  EXPECT_TRUE(tweens->containerStep2->ActiveSelf());
  EXPECT_FALSE(tweens->containerStep1->ActiveSelf());
  overlay->EnableButtonNextStep();
  ASSERT_TRUE(TapWhenShown(1));
  EXPECT_EQ(Track(), Entry::ShowInput_BasicControls);
}

// Switched off before its first screen, the start's wait ends with it; on
// again while the track is still at its first step, the first screen comes
// at once.
TEST_F(Overlay, EnablingAtTheFirstStepShowsTheFirstScreenAtOnce) {
  StartFlow();
  overlay->GetGameObject()->SetActive(false);
  host->StepSeconds(3);
  EXPECT_EQ(Track(), Entry::StartEasyFight);
  overlay->GetGameObject()->SetActive(true);
  EXPECT_EQ(Track(), Entry::ShowYou);
  host->StepSeconds(3);
  ASSERT_TRUE(TapWhenShown());
  EXPECT_EQ(Track(), Entry::ShowEnemy);
}

// The whole flow tapped through: every screen shows once, in order, the
// button hides from each tap until the next prompt, each highlight leaves
// before the next comes, and the end starts the fight once with everything
// back on its own layer.
TEST_F(Overlay, TheLastTapStartsTheFightOnceWithEverythingBackInPlace) {
  const int characters = LayerNamed(UITutorialInGameController::HighlightedCharactersLayer);
  const int highlighted = LayerNamed(UITutorialInGameController::HighlightedLayer);
  StartFlow();
  std::vector<Entry> steps;
  for (int tap = 0; tap < 4; ++tap) {
    ASSERT_TRUE(TapWhenShown()) << "tap " << tap;
    steps.push_back(Track());
    // A tap while the next screen animates finds no button.
    host->Step();
    EXPECT_FALSE(overlay->IsButtonNextStepEnabled());
    switch (tap) {
      case 0:
        EXPECT_EQ(fight->Player->GetGameObject()->Layer(), 0);
        EXPECT_EQ(playerLegs->Layer(), RigLegsContact::LegsLayer);
        EXPECT_EQ(fight->HUDPlayerController->GetGameObject()->Layer(), kInterfaceLayer);
        ASSERT_TRUE(host->RunUntil([&] { return tweens->containerStep2->ActiveSelf(); }, 100));
        EXPECT_EQ(fight->Enemy->GetGameObject()->Layer(), characters);
        EXPECT_EQ(fight->HUDEnemyController->GetGameObject()->Layer(), highlighted);
        break;
      case 1:
        EXPECT_EQ(fight->Enemy->GetGameObject()->Layer(), 0);
        EXPECT_EQ(enemyLegs->Layer(), RigLegsContact::LegsLayer);
        EXPECT_TRUE(fight->InputContainer->ActiveSelf());
        EXPECT_EQ(fight->T_JumpButton->Layer(), highlighted);
        break;
      case 2:
        EXPECT_EQ(fight->InputMovementContainer->Layer(), kInterfaceLayer);
        EXPECT_EQ(fight->InputSkillsContainer->Layer(), highlighted);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(steps,
            (std::vector<Entry>{Entry::ShowEnemy, Entry::ShowInput_BasicControls, Entry::ShowInput_Skills,
                                Entry::ShowInput_Skills}));
  EXPECT_EQ(finishedCalls, 0);
  ASSERT_TRUE(host->RunUntil([&] { return finishedCalls > 0; }, 100));
  EXPECT_EQ(Track(), Entry::EntryFight);
  EXPECT_EQ(fight->InputSkillsContainer->Layer(), LayerNamed("UserInterface"));
  EXPECT_EQ(fight->T_Skill2Button->Layer(), LayerNamed("UserInterface"));
  EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
  host->StepSeconds(2);
  EXPECT_EQ(finishedCalls, 1);
}

// An overlay destroyed mid-screen (a restart of the core) leaves no
// animation calling into it and never starts the fight it no longer runs.
TEST_F(Overlay, DestroyedMidScreenCallsNothingBack) {
  StartFlow();
  ASSERT_TRUE(host->RunUntil([&] { return Track() == Entry::ShowYou; }, 200));
  host->Step(3);
  Engine::Object::Destroy(overlay->GetGameObject());
  host->StepSeconds(3);
  EXPECT_EQ(Track(), Entry::ShowYou);
  EXPECT_EQ(finishedCalls, 0);
}

}  // namespace

namespace {

// A marker sits on its button at its own depth plus its offset, for every
// button; with no fight to read it stays put.
TEST_F(Overlay, AMarkerMovesOntoItsTouchButtonKeepingItsDepth) {
  const struct {
    ReferencedInputItem item;
    Engine::GameObject* button;
  } cases[] = {
      {ReferencedInputItem::ButtonSkill1, fight->T_Skill1Button.Get()},
      {ReferencedInputItem::ButtonSkill2, fight->T_Skill2Button.Get()},
      {ReferencedInputItem::ButtonJump, fight->T_JumpButton.Get()},
      {ReferencedInputItem::ButtonAttack, fight->T_AttackButton.Get()},
      {ReferencedInputItem::ButtonMove, fight->T_MoveLeftButton.Get()},
  };
  Engine::GameObject* parent = Engine::GameObject::Create("Captions");
  parent->GetTransform()->SetPosition({100, 50, 7});
  auto* marker = Engine::GameObject::Create("Marker", parent->GetTransform())->AddComponent<Operation_Position_TutorialItem>();
  marker->GetTransform()->SetPosition({0, 0, 30});
  marker->ItemOffset = {-20, 15, 2};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    marker->ReferencedItem = c.item;
    const float depth = marker->GetTransform()->Position().z;
    marker->SetupPosition();
    const Engine::Vector3 button = c.button->GetTransform()->Position();
    const Engine::Vector3 at = marker->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, button.x - 20);
    EXPECT_FLOAT_EQ(at.y, button.y + 15);
    EXPECT_FLOAT_EQ(at.z, depth + 2) << "the marker's own depth, not the button's";
  }
  const Engine::Vector3 before = marker->GetTransform()->Position();
  Engine::GameObject::Destroy(fight->GetGameObject());
  host->Step();
  marker->SetupPosition();
  EXPECT_EQ(marker->GetTransform()->Position(), before);
}

TEST_F(Overlay, TheOverlayCarriesTheBackKeyHolderOfItsController) {
  auto* holder = overlay->GetComponent<UITutorialBackButtonManager>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->ingameTutorialController.Get(), overlay);
}

}  // namespace
