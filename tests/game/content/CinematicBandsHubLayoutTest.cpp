// The cinematic bands over the hub, as the game builds both: resting, each
// band lies wholly past its edge of the screen; while the skill-point
// reminder's mentor speaks they frame the hub with a thin strip at the top
// and bottom, leaving the hub's top bar counters and bottom buttons in sight.

#include <gtest/gtest.h>

#include "combat/presentation/CinematicViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/VARNManagers.h"
#include "screens/tutorial/MentorController.h"
#include "tests/support/HubScene.h"

namespace {

using namespace Quenthal;

using CinematicBandsHubLayout = Testing::BootedHubTest;

TEST_F(CinematicBandsHubLayout, TheBandsRestPastTheEdgesAndFrameTheReminderWithAThinStrip) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  CinematicViewController* bars = CinematicViewController::instance();
  MentorController* mentor = MentorController::instance();
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(mentor, nullptr);
  ASSERT_FALSE(bars->isVisible);
  const Engine::Sprite* top = bars->top->GetComponentInChildren<Engine::Sprite>(true);
  const Engine::Sprite* bottom = bars->bottom->GetComponentInChildren<Engine::Sprite>(true);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  // The bands hang under the UI camera, centred on the screen.
  const float middle = bars->container->GetTransform()->Position().y;
  const float edge = kUIHalfHeight;

  // Resting at their hidden heights, nothing of them is in sight: the slide
  // brings them in from past the edges.
  EXPECT_GE(top->WorldBounds().yMin(), middle + edge - 0.01f);
  EXPECT_LE(bottom->WorldBounds().yMax(), middle - edge + 0.01f);

  // The reminder as the hub says it.
  mentor->Show(EnumTutorialStep::RememberAboutSkillPoints, EnumMentorSide::Left, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, true, {});
  host.StepSeconds(1.5);
  ASSERT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
  ASSERT_TRUE(bars->isVisible);
  ASSERT_TRUE(bars->container->ActiveInHierarchy());

  // Each band shows the 30 units it slid, and still reaches the edge.
  const float slid = CinematicViewController::HiddenY - CinematicViewController::ShownY;
  EXPECT_NEAR(top->WorldBounds().yMin(), middle + edge - slid, 0.5f);
  EXPECT_GE(top->WorldBounds().yMax(), middle + edge);
  EXPECT_NEAR(bottom->WorldBounds().yMax(), middle - edge + slid, 0.5f);
  EXPECT_LE(bottom->WorldBounds().yMin(), middle - edge);

  // The hub's Skills button the reminder points at stays clear of the top band.
  const Engine::GameObject* skills = Engine::GameObject::Find("ButtonSkills");
  ASSERT_NE(skills, nullptr);
  for (const Engine::Sprite* look : skills->GetComponentsInChildren<Engine::Sprite>())
    EXPECT_LT(look->WorldBounds().yMax(), top->WorldBounds().yMin()) << look->GetGameObject()->Name();

  mentor->Hide();
  host.StepSeconds(1);
  EXPECT_FALSE(bars->isVisible);
  EXPECT_GE(top->WorldBounds().yMin(), middle + edge - 0.01f);
}

}  // namespace
