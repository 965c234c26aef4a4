// Screen-edge placement against a camera of size 5 on a 16:9 screen.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/PlacementManagerPMGUI.h"

namespace {

using PM::PlacementManagerPMGUI;
using PM::ScreenEdgePosition;

// The numbers can be worked out by hand here: half the screen is 5 units high and 5 * 16 / 9 =
// 8.889 units wide about the origin. The host is a member, so it exists before the constructor
// body creates objects and is still there when the destructor resets the run-wide state.
class PlacementTest : public ::testing::Test {
 protected:
  PlacementTest() {
    Engine::Screen::SetResolution(1280, 720);
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    object = Engine::GameObject::Create("box")->GetTransform();
    object->SetPosition({0, 0, 3});
  }
  ~PlacementTest() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  Engine::Transform* object = nullptr;
  const Engine::Bounds bounds{{0, 0, 3}, {1, 0.5f, 0}};  // 2 x 1 about the object
};

TEST_F(PlacementTest, EdgesPutTheBoundsJustOutsideOrJustInside) {
  PlacementManagerPMGUI& placement = PlacementManagerPMGUI::Instance();
  const Engine::Vector3 origin{0.25f, 0.75f, 3};
  // With both flags off the box lies beyond the edge: -5 for the edge less 0.5, half the box's
  // height.
  const Engine::Vector3 below =
      placement.GetScreenEdgePosition(ScreenEdgePosition::Bottom, object, origin, bounds, {0, 0}, false, false);
  EXPECT_FLOAT_EQ(below.y, -5.5f);
  EXPECT_FLOAT_EQ(below.x, 0.25f) << "the edge sets no x";
  EXPECT_FLOAT_EQ(below.z, 3);
  // The last flag keeps the box inside, and the margin of 1 pulls it further in: x is 8.889 - 1 -
  // 1 = 6.889, y is 5 - 0.5 - 1 = 3.5.
  const Engine::Vector3 corner =
      placement.GetScreenEdgePosition(ScreenEdgePosition::TopRight, object, origin, bounds, {1, 1}, false, true);
  EXPECT_NEAR(corner.x, 6.889f, 1e-3f);
  EXPECT_FLOAT_EQ(corner.y, 3.5f);

  // A pivot half a unit right of the bounds' centre keeps that offset on x only.
  object->SetPosition({0.5f, 0.25f, 3});
  const Engine::Vector3 left =
      placement.GetScreenEdgePosition(ScreenEdgePosition::Left, object, origin, bounds, {0, 0}, false, false);
  EXPECT_NEAR(left.x, -(5 * 16.0f / 9) - 1 + 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(left.y, 0.75f);
}

TEST_F(PlacementTest, NoEdgeLeavesTheOriginAndHasNoOpposite) {
  EXPECT_EQ(static_cast<int>(PlacementManagerPMGUI::GetOppositeEdge(ScreenEdgePosition::None)), -1);
  EXPECT_EQ(PlacementManagerPMGUI::GetOppositeEdge(ScreenEdgePosition::Left), ScreenEdgePosition::Right);
  const Engine::Vector3 origin{1, 2, 3};
  // Without an edge the margin of {1, 1} must not be applied either.
  EXPECT_EQ(PlacementManagerPMGUI::Instance().GetScreenEdgePosition(static_cast<ScreenEdgePosition>(-1), object,
                                                                     origin, bounds, {1, 1}, false, false),
            origin);
}

TEST_F(PlacementTest, TheScreenWorldSizeKeepsItsFirstValue) {
  PlacementManagerPMGUI& placement = PlacementManagerPMGUI::Instance();
  const Engine::Vector2 first = placement.ScreenWorldSize();
  EXPECT_NEAR(first.x, 10 * 16.0f / 9, 1e-4f);
  EXPECT_FLOAT_EQ(first.y, 10);
  // A square screen would measure 10 x 10, so an unchanged 17.78 x 10 shows that the first
  // measurement is kept and a later resize is not followed.
  Engine::Screen::SetResolution(720, 720);
  EXPECT_EQ(placement.ScreenWorldSize(), first);
  Engine::Screen::SetResolution(1280, 720);
}

}  // namespace
