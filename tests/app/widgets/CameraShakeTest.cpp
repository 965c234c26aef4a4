// The camera shake moves the camera's view, not the camera: what the camera
// carries (the popups under the UI camera) stays put in the world and so
// shakes on screen with everything else, and the view is steady again at
// the end or when the shake is killed early.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/widgets/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Quenthal::CameraShakeSpec;
using Quenthal::ShakeCameraThenRest;

constexpr CameraShakeSpec kShake{0.2f, 4, 15, 40, 0.3f, 15, 20, 35, true};
const Vector3 kRest{0, 0, -500};

class CameraShake : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short frames and a fixed draw of the shake's points, to read its reach from.
    host.SetFrameTime(0.01f);
    Engine::Tweens::SetRandomSeed(7);
    GameObject* object = GameObject::Create("UICamera");
    object->GetTransform()->SetLocalPosition(kRest);
    camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(360);
    carried = GameObject::Create("PopupsParent", object->GetTransform())->GetTransform();
    carried->SetLocalPosition({0, 0, 500});
  }
  void TearDown() override { Engine::Object::Destroy(camera->GetGameObject()); }

  Engine::TestHost host;
  Engine::Camera* camera = nullptr;
  Engine::Transform* carried = nullptr;
};

TEST_F(CameraShake, TheViewShakesWhileTheCameraAndWhatItCarriesStayPut) {
  const Vector3 carriedAt = carried->Position();
  const Vector3 seenAt = camera->WorldToScreenPoint(carriedAt);
  ShakeCameraThenRest(*camera, kShake, {kRest, 0});
  float offset = 0, turn = 0, seenMoved = 0;
  for (int frame = 0; frame < 40; ++frame) {
    host.Step();
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), kRest);
    EXPECT_EQ(carried->Position(), carriedAt) << "the carried popups do not follow the camera";
    const Vector3 by = camera->ViewShakeOffset();
    EXPECT_EQ(by.z, 0) << "the shake stays in the screen's plane";
    offset = std::max({offset, std::abs(by.x), std::abs(by.y)});
    turn = std::max(turn, std::abs(camera->ViewShakeRotation()));
    const Vector3 seen = camera->WorldToScreenPoint(carriedAt);
    seenMoved = std::max({seenMoved, std::abs(seen.x - seenAt.x), std::abs(seen.y - seenAt.y)});
  }
  EXPECT_GT(offset, 0.2f * kShake.positionStrength);
  EXPECT_LE(offset, kShake.positionStrength + 1e-3f);
  EXPECT_GT(turn, 0.2f * kShake.rotationStrength);
  EXPECT_LE(turn, kShake.rotationStrength + 1e-3f);
  EXPECT_GT(seenMoved, 1) << "so the popups shake on screen";
  host.StepSeconds(0.3);
  EXPECT_EQ(camera->ViewShakeOffset(), Vector3::zero());
  EXPECT_EQ(camera->ViewShakeRotation(), 0);
  EXPECT_EQ(camera->WorldToScreenPoint(carriedAt), seenAt);
}

TEST_F(CameraShake, AShakeKilledEarlyOrOverlappedLeavesTheViewSteady) {
  Engine::Sequence first = ShakeCameraThenRest(*camera, kShake, {kRest, 0});
  host.StepSeconds(0.1);
  ASSERT_NE(camera->ViewShakeOffset(), Vector3::zero());
  first.Kill();
  EXPECT_EQ(camera->ViewShakeOffset(), Vector3::zero());
  EXPECT_EQ(camera->ViewShakeRotation(), 0);

  ShakeCameraThenRest(*camera, kShake, {kRest, 0});
  host.StepSeconds(0.1);
  ShakeCameraThenRest(*camera, kShake, {kRest, 0});
  host.StepSeconds(0.6);
  EXPECT_EQ(camera->ViewShakeOffset(), Vector3::zero());
  EXPECT_EQ(camera->ViewShakeRotation(), 0);
  EXPECT_EQ(camera->GetTransform()->LocalPosition(), kRest);
}

}  // namespace
