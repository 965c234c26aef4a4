// The keyboard shift of the fight camera: the camera goes up by the
// keyboard's offset and its UI anchors the other way, and both come back
// when the keyboard closes, once per show and only while a camera listens.

#include <gtest/gtest.h>

#include "combat/presentation/CameraPositionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManagerNeighbours.h"

namespace {

using namespace Quenthal;

// Drives the keyboard shift through its static calls, with one camera at y 100 and one anchor at y
// 0 that is not its child. The shown and hiding flags are run-wide, so they are reset before and
// after each test.
class CameraPosition : public ::testing::Test {
 protected:
  CameraPosition() { Engine::RunWideState::Reset(); }
  ~CameraPosition() override {
    // camera is null when a test never made one or has already destroyed it.
    if (camera) Engine::Object::Destroy(camera->GetGameObject());
    Engine::Object::Destroy(anchor);
    host.Step();
    Engine::RunWideState::Reset();
  }

  // Kept out of the constructor, so a test can first try the calls with no camera listening.
  void Make() {
    Engine::GameObject* object = Engine::GameObject::Create("FightCamera");
    object->GetTransform()->SetPosition({0, 100, -100});
    camera = object->AddComponent<CameraPositionController>();
    camera->cameraAnchors.emplace_back(anchor->GetTransform());
  }
  float CameraY() const { return camera->GetTransform()->Position().y; }
  float AnchorY() const { return anchor->GetTransform()->Position().y; }

  Engine::TestHost host;
  // The host is declared above, so it already exists when this initializer creates the object.
  Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
  CameraPositionController* camera = nullptr;
};

// An offset of 50 takes the camera's y from 100 to 50 and the anchor's from 0 to 50; hiding brings
// both back.
TEST_F(CameraPosition, TheCameraGoesUpWhileTheKeyboardShowsAndBackWhenItHides) {
  Make();
  EXPECT_FLOAT_EQ(camera->time, CameraPositionController::AwakeTime);
  // Switched off by hand so that the check after hiding can show the anchors being enabled; the
  // anchor is moved while inactive too.
  anchor->SetActive(false);

  CameraPositionController::ShowKeyboard(50);
  EXPECT_TRUE(CameraPositionController::IsShown);
  EXPECT_TRUE(CameraPositionController::IsWhileAnimation);
  EXPECT_TRUE(Engine::Tweens::IsTweening(CameraPositionController::AnimationsId));
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraY(), 50);
  EXPECT_FLOAT_EQ(AnchorY(), 50);
  // The second offset is ignored while the keyboard is shown; taking it would move the camera away
  // from 50.
  CameraPositionController::ShowKeyboard(80);
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraY(), 50) << "shown already";

  CameraPositionController::HideKeyboard();
  // IsShown drops at once, while isWhileHiding lasts until the way back is finished.
  EXPECT_FALSE(CameraPositionController::IsShown);
  EXPECT_TRUE(CameraPositionController::isWhileHiding);
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraY(), 100);
  EXPECT_FLOAT_EQ(AnchorY(), 0);
  EXPECT_TRUE(anchor->ActiveSelf()) << "the anchors are enabled again";
  EXPECT_FALSE(CameraPositionController::isWhileHiding);
  EXPECT_FALSE(CameraPositionController::IsWhileAnimation);
}

// The central hook is empty until a camera exists, is set while one does, and is emptied again
// when it goes.
TEST_F(CameraPosition, TheCentralStateHidesTheKeyboardOnlyWhileACameraListens) {
  EXPECT_FALSE(SharedManagerNeighbours::HideKeyboard);
  CameraPositionController::ShowKeyboard(50);
  EXPECT_FALSE(CameraPositionController::IsShown) << "no camera listens";

  Make();
  // Set directly, so no show has stored an offset and hiding has nothing to undo.
  CameraPositionController::IsShown = true;
  ASSERT_TRUE(SharedManagerNeighbours::HideKeyboard);
  SharedManagerNeighbours::HideKeyboard();
  EXPECT_FALSE(CameraPositionController::IsShown);
  // With nothing shown the shift is 0: the camera stays.
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraY(), 100);

  Engine::Object::Destroy(camera->GetGameObject());
  camera = nullptr;
  // The listeners go once the destruction has run its frame.
  host.Step();
  EXPECT_FALSE(SharedManagerNeighbours::HideKeyboard);
  EXPECT_TRUE(CameraPositionController::hideKeyboard.Empty());
  EXPECT_TRUE(CameraPositionController::showKeyboard.Empty());
}

}  // namespace
