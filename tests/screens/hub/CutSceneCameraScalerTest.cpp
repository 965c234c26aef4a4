/*
 * Fits an orthographic camera to the distance between two anchors and checks the size after the
 * first host step. Each test builds a camera object, hands the scaler its anchors, steps the host,
 * then reads the camera's size and the captured log. A usable span must change the size silently,
 * while an unusable one must leave the size alone and log a line with the scaler's name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "screens/hub/CutSceneCameraScaler.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::CutSceneCameraScaler;

TEST(CutSceneCameraScaler, ScalesTheCameraToTheAnchorsSpanOnceWithinItsRange) {
  struct Case {
    float size, left, right, expected;
  };
  // The expected size is size * 925 / (right - left), held within 260 to 500. For example, 600 *
  // 925 / 1850 gives 300, and 360 * 925 / 600 gives 555, which is held at 500.
  const Case cases[] = {
      {400, -462.5f, 462.5f, 400},  // 925 apart keeps the size
      {400, -925, 925, 260},        // 1850 apart halves it: 200, held at the floor
      {600, -900, 950, 300},        // the span is measured across the two, not from 0
      {360, -300, 300, 500},        // a narrow span would zoom out past the ceiling
      {360, 200, 200, 360},         // no span: the size stays, and the log says why
      {360, 300, -300, 360},        // anchors the wrong way round: likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.left << ".." << c.right);
    // Host and log are new for each case, so a line logged by one case can't satisfy the check of
    // another.
    Engine::TestHost host;
    Quenthal::Testing::LogCapture log;
    Engine::Camera* camera = nullptr;
    {
      Engine::Runtime::BuildScope build(host.GetRuntime());
      Engine::GameObject* object = Engine::GameObject::Create("CutsceneCamera");
      camera = object->AddComponent<Engine::Camera>();
      camera->SetOrthographicSize(c.size);
      Engine::GameObject* left = Engine::GameObject::Create("Left", object->GetTransform());
      left->GetTransform()->SetLocalPosition({c.left, 0, 0});
      Engine::GameObject* right = Engine::GameObject::Create("Right", object->GetTransform());
      right->GetTransform()->SetLocalPosition({c.right, 0, 0});
      auto* scaler = object->AddComponent<CutSceneCameraScaler>();
      scaler->LeftAnchor = left;
      scaler->RightAnchor = right;
    }
    host.Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expected);
    EXPECT_EQ(log.Contains("CutSceneCameraScaler"), c.right <= c.left);
    // Putting the starting size back exposes a second fit: in the 1850 case it would drop from 400
    // to 260 again.
    camera->SetOrthographicSize(c.size);
    host.Step(3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << "fitted once, at the start";
  }
}

TEST(CutSceneCameraScaler, WithoutAnAnchorTheSizeStaysAndTheLogSaysWhy) {
  Engine::TestHost host;
  Quenthal::Testing::LogCapture log;
  Engine::GameObject* object = Engine::GameObject::Create("CutsceneCamera");
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(360);
  // RightAnchor stays unset, so there is no span to measure.
  object->AddComponent<CutSceneCameraScaler>()->LeftAnchor = Engine::GameObject::Create("Left");
  host.Step();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 360);
  EXPECT_TRUE(log.Contains("CutSceneCameraScaler"));
}

}  // namespace
