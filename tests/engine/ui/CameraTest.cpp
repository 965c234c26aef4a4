#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Screen::SetResolution(800, 600);
    object = GameObject::Create("Camera");
    object->GetTransform()->SetPosition({100, 50, -10});
    camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(3);  // 6 units high: 100 pixels a unit
  }
  ~CameraTest() override { Screen::SetResolution(1280, 720); }
  TestHost host;
  GameObject* object = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  struct Case {
    Vector3 screen, world;
  };
  const Case cases[] = {
      {{400, 300, 0}, {100, 50, -10}},     // centre of the screen
      {{0, 0, 10}, {96, 47, 0}},           // lower-left corner, 10 in front
      {{800, 600, 0}, {104, 53, -10}},     // upper-right corner
      {{500, 250, 5}, {101, 49.5f, -5}},
  };
  EXPECT_NEAR(camera->UnitsPerPixel(), 0.01f, 1e-7f);
  EXPECT_NEAR(camera->Aspect(), 800.0f / 600.0f, 1e-6f);
  for (const Case& c : cases) {
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
  }
  // A camera zoomed out sees more world per pixel.
  camera->SetOrthographicSize(6);
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {92, 44, -10});
}

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
  object->GetTransform()->SetEulerZ(90);
  // Screen right now points to world up.
  ExpectNear(camera->ScreenToWorldPoint({500, 300, 0}), {100, 51, -10});
  ExpectNear(camera->WorldToScreenPoint({100, 51, -10}), {500, 300, 0});
  ExpectNear(camera->ScreenToViewportPoint({400, 150, 0}), {0.5f, 0.25f, 0});
  ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.25f, 0}), {400, 150, 0});
}

TEST_F(CameraTest, LayersMainCameraAndEnabledCameras) {
  camera->SetCullingMask((1 << 0) | (1 << 8));
  EXPECT_TRUE(camera->SeesLayer(0));
  EXPECT_TRUE(camera->SeesLayer(8));
  EXPECT_FALSE(camera->SeesLayer(5));
  EXPECT_FALSE(camera->SeesLayer(40));
  camera->SetCullingMask(-1);
  EXPECT_TRUE(camera->SeesLayer(31));

  EXPECT_EQ(Camera::Main(), nullptr);
  object->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::AllCameras().size(), 2u);
  // The first enabled camera that sees a layer draws it.
  other->SetCullingMask(1 << 5);
  camera->SetCullingMask(-1);
  EXPECT_EQ(Camera::ForLayer(5), camera);
  object->SetActive(false);
  EXPECT_EQ(Camera::ForLayer(5), other);
  EXPECT_EQ(Camera::ForLayer(4), nullptr);
  EXPECT_EQ(Camera::Main(), nullptr);
  ASSERT_EQ(Camera::AllCameras().size(), 1u);
  EXPECT_EQ(Camera::AllCameras()[0], other);
}

TEST(ScreenSize, NeverBelowOnePixel) {
  Screen::SetResolution(0, -5);
  EXPECT_EQ(Screen::Width(), 1);
  EXPECT_EQ(Screen::Height(), 1);
  Screen::SetResolution(1280, 720);
}

}  // namespace
}  // namespace Engine
