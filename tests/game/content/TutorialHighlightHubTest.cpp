// A highlighted hub button while the mentor asks for its tap, as the game
// builds both: brought forward, the button stands in front of the mentor's
// dimmer and whole-screen tap area, so the player's tap reaches it; put back,
// the mentor's cover takes the taps again.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/support/HubScene.h"

namespace {

using namespace Quenthal;

using TutorialHighlightHub = Testing::BootedHubTest;

// The screen point of the centre of the first hit area under `object`.
std::optional<Engine::Vector2> CentreOnScreen(const Engine::GameObject& object) {
  const Engine::UIHitArea* area = object.GetComponentInChildren<Engine::UIHitArea>();
  const Engine::Camera* camera = nullptr;
  for (const Engine::Camera* candidate : Engine::Camera::AllCameras())
    if (candidate->SeesLayer(object.Layer()) && (!camera || candidate->Depth() > camera->Depth())) camera = candidate;
  if (!area || !camera) return std::nullopt;
  const auto corners = area->WorldCorners();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(
      {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, area->WorldDepth()});
  return Engine::Vector2{screen.x, screen.y};
}

// Whether the UI's hit test at `point` lands on `object` or below it.
bool HitLandsOn(Engine::TestHost& host, Engine::Vector2 point, const Engine::GameObject& object) {
  const auto hit = Engine::UIManager::Install(host.GetRuntime()).HitTest(point);
  if (!hit) return false;
  for (const Engine::Transform* t = hit->area->GetTransform(); t; t = t->Parent())
    if (t->GetGameObject() == &object) return true;
  return false;
}

TEST_F(TutorialHighlightHub, TheStoryButtonBroughtForwardTakesTheTapTheMentorAsksFor) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  UITutorialElement* story = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonArenaBattle);
  MentorController* mentor = MentorController::instance();
  ASSERT_NE(story, nullptr);
  ASSERT_NE(mentor, nullptr);
  const std::optional<Engine::Vector2> point = CentreOnScreen(*story->GetGameObject());
  ASSERT_TRUE(point.has_value());

  // The first-fight hint: dimmed, and not to be tapped away.
  mentor->Show("Tap the story map", "", EnumMentorSide::Left, EnumMentorVisibility::Full,
               EnumSpeechBubblePosition::Up, true, false);
  story->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false, true,
                  0);
  host.StepSeconds(1.5);
  ASSERT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
  EXPECT_TRUE(HitLandsOn(host, *point, *story->GetGameObject())) << "the mentor's cover took the tap";

  // Back at its resting depth the button lies under the cover again.
  story->Deactivate();
  EXPECT_FALSE(HitLandsOn(host, *point, *story->GetGameObject()));
  mentor->Hide();
  host.StepSeconds(1);
}

}  // namespace
