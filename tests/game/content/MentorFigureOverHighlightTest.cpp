// The sponsor chest's hint as the game builds it: the mentor stands on the
// left, over the free-rewards button that his hand points at. The button the
// hint brings forward takes the tap through the figure; away from it the
// figure's own tap area still takes the taps the whole-screen cover would.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/support/HubScene.h"

namespace {

using namespace Quenthal;

using MentorFigureOverHighlight = Testing::BootedHubTest;

const Engine::Camera* CameraSeeing(const Engine::GameObject& object) {
  const Engine::Camera* camera = nullptr;
  for (const Engine::Camera* candidate : Engine::Camera::AllCameras())
    if (candidate->SeesLayer(object.Layer()) && (!camera || candidate->Depth() > camera->Depth())) camera = candidate;
  return camera;
}

// The screen point of the centre of `area`.
std::optional<Engine::Vector2> CentreOnScreen(const Engine::UIHitArea& area) {
  const Engine::Camera* camera = CameraSeeing(*area.GetGameObject());
  if (!camera) return std::nullopt;
  const auto corners = area.WorldCorners();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(
      {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, area.WorldDepth()});
  return Engine::Vector2{screen.x, screen.y};
}

// The object under which the UI's hit test at `point` lands, or none.
const Engine::GameObject* HitAt(Engine::TestHost& host, Engine::Vector2 point) {
  const auto hit = Engine::UIManager::Install(host.GetRuntime()).HitTest(point);
  return hit ? hit->area->GetGameObject() : nullptr;
}

bool Under(const Engine::GameObject* hit, const Engine::GameObject& object) {
  for (const Engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
    if (t->GetGameObject() == &object) return true;
  return false;
}

TEST_F(MentorFigureOverHighlight, TheSponsorChestTakesTheTapThroughTheMentorsFigure) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  MainMenuTweens* hub = MainMenuTweens::instance();
  MentorController* mentor = MentorController::instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(mentor, nullptr);
  // The routine the congratulations' reward starts: the button shown, the
  // mentor on the left, dimmed and not to be tapped away.
  hub->StartRoutine(hub->DelayedMentorSponsor());
  host.StepSeconds(2);
  ASSERT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
  UITutorialElement* chest = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonSponsorChest);
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(chest->isActive);
  const Engine::UIHitArea* button = chest->GetGameObject()->GetComponentInChildren<Engine::UIHitArea>();
  const Engine::UIHitArea* figure = mentor->buttonTapToHideCharacter.Get()
                                        ? mentor->buttonTapToHideCharacter->GetGameObject()->GetComponent<Engine::UIHitArea>()
                                        : nullptr;
  ASSERT_NE(button, nullptr);
  ASSERT_NE(figure, nullptr);
  const std::optional<Engine::Vector2> onButton = CentreOnScreen(*button);
  const std::optional<Engine::Vector2> onFigure = CentreOnScreen(*figure);
  ASSERT_TRUE(onButton && onFigure);
  const auto b = button->WorldCorners();
  const auto f = figure->WorldCorners();
  const float bx = (b[0].x + b[2].x) * 0.5f, by = (b[0].y + b[2].y) * 0.5f;
  ASSERT_TRUE(bx > std::min(f[0].x, f[2].x) && bx < std::max(f[0].x, f[2].x) && by > std::min(f[0].y, f[2].y) &&
              by < std::max(f[0].y, f[2].y))
      << "the case: the figure stands over the button";

  EXPECT_TRUE(Under(HitAt(host, *onButton), *chest->GetGameObject())) << "the figure took the chest's tap";
  EXPECT_TRUE(Under(HitAt(host, *onFigure), *figure->GetGameObject())) << "the figure's own tap area is kept";

  chest->Deactivate();
  mentor->Hide();
  host.StepSeconds(1);
}

}  // namespace
