// The floating joystick driven by scripted touches through the UI manager:
// its ring appears where the finger lands, the knob follows and stays on the
// rim, the values follow the knob, and release puts everything back; its
// touch area takes its size from the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat/fight/ThumbstickController.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Engine::Testing::UITestScene;
using Press = Engine::Delegate<void()>;

constexpr const char* kAtlas = "ThumbstickTest";
// The area's centre, in the screen's lower left.
constexpr Engine::Vector3 kAreaAt{-450, -180, 1};

// The constructor registers the atlas, Build makes the stick from it, and the destructor takes
// both away again, so no test finds another's atlas or joystick.
class Thumbstick : public ::testing::Test {
 protected:
  Thumbstick() {
    auto atlas = std::make_shared<Engine::SpriteCollection>(kAtlas);
    // Half of each width counts later: 110 for the ring less 50 for the knob leaves the knob 60
    // units to travel from the centre.
    atlas->Add(Engine::SpriteDefinition::Centered("ring", 220, 220));
    atlas->Add(Engine::SpriteDefinition::Centered("knob", 100, 100));
    Engine::SpriteCollection::Register(atlas);
  }
  // The stick goes first and gets a frame to be torn down in; the atlas its sprites draw from is
  // unregistered after that. The root is null when a test never called Build.
  ~Thumbstick() override {
    if (root) Engine::Object::Destroy(root);
    scene.host.Step();
    Engine::SpriteCollection::Unregister(kAtlas);
  }

  ThumbstickController* Build(bool withCamera = true) {
    root = Engine::GameObject::Create("Thumbstick");
    // The object stays inactive while it is put together, so the controller first wakes with its
    // camera, sprites and scales already set.
    root->SetActive(false);
    root->GetTransform()->SetPosition(kAreaAt);
    root->AddComponent<Engine::UIHitArea>();
    auto* item = root->AddComponent<Engine::UIItem>();
    auto atlas = Engine::SpriteCollection::Get(kAtlas);
    Engine::GameObject* ring = Engine::GameObject::Create("Base", root->GetTransform());
    auto* base = ring->AddComponent<Engine::Sprite>();
    base->SetSprite(atlas, "ring");
    Engine::GameObject* knob = Engine::GameObject::Create("Circle", ring->GetTransform());
    // The knob has a depth of its own, half a unit from the ring's. With the ring at z 1 it lies
    // at 0.5, which is the depth expected of initialPosition.
    knob->GetTransform()->SetLocalPosition({0, 0, -0.5f});
    auto* circle = knob->AddComponent<Engine::Sprite>();
    circle->SetSprite(atlas, "knob");
    auto* stick = root->AddComponent<ThumbstickController>();
    if (withCamera) stick->Camera = scene.camera;
    stick->Base = base;
    stick->Circle = circle;
    stick->XScale = 0.3f;
    stick->YScale = 0.5f;
    // The stick is reached through the area's press and release events, so the tests drive it with
    // touches and never call these two methods themselves.
    item->OnDown.Add(Press::Bind(stick, &ThumbstickController::downThumbstick));
    item->OnRelease.Add(Press::Bind(stick, &ThumbstickController::releaseThumbstick));
    root->SetActive(true);
    scene.host.Step();
    return stick;
  }

  // Points in these tests are in the same coordinates as kAreaAt and are turned into screen
  // positions here, since the touch script takes the latter.
  static Engine::Vector2 At(float x, float y) { return UITestScene::ScreenOf(x, y); }
  Engine::Transform* Ring(const ThumbstickController& stick) const { return stick.Base->GetTransform(); }
  Engine::Transform* Knob(const ThumbstickController& stick) const { return stick.Circle->GetTransform(); }

  UITestScene scene;
  Engine::GameObject* root = nullptr;
};

TEST_F(Thumbstick, ItStartsHiddenWithTheRimBetweenRingAndKnobAndAnAreaSizedToTheScreen) {
  ThumbstickController* stick = Build();
  EXPECT_EQ(ThumbstickController::Instance(), stick);
  EXPECT_TRUE(stick->IsIdle());
  EXPECT_FALSE(stick->Base->GetGameObject()->ActiveSelf());
  // The knob's edge, not its centre, meets the ring's edge at full deflection.
  EXPECT_FLOAT_EQ(stick->maxDistance, 110 - 50);
  const Engine::Vector3 size = root->GetComponent<Engine::UIHitArea>()->Size();
  EXPECT_FLOAT_EQ(size.x, 0.3f * 1280);
  EXPECT_FLOAT_EQ(size.y, 0.5f * 720);
}

TEST_F(Thumbstick, TheKnobFollowsTheFingerStaysOnTheRimAndReleaseCentresIt) {
  ThumbstickController* stick = Build();
  // A finger number other than 0 shows that the stick remembers which finger pressed it. The point
  // is off the area's centre, so the ring has to move to reach it.
  scene.script->BeginTouch(3, At(-500, -200));
  scene.host.Step();
  EXPECT_TRUE(stick->isDown);
  EXPECT_FALSE(stick->IsIdle());
  EXPECT_EQ(stick->fingerID, 3);
  const float ringZ = kAreaAt.z;
  EXPECT_EQ(Ring(*stick)->Position(), (Engine::Vector3{-500, -200, ringZ})) << "the ring keeps its own depth";
  EXPECT_EQ(stick->initialPosition, (Engine::Vector3{-500, -200, ringZ - 0.5f})) << "at the knob's depth";

  scene.script->MoveTouch(3, At(-470, -224));
  scene.host.Step();
  // The finger moved by (30, -24), about 38 units and so inside the rim of 60. Each axis is
  // divided by 60: 30 / 60 = 0.5 and -24 / 60 = -0.4.
  EXPECT_FLOAT_EQ(stick->Value.X, 0.5f);
  EXPECT_FLOAT_EQ(stick->Value.Y, -0.4f);

  // Far beyond the rim: on it, in the finger's direction.
  scene.script->MoveTouch(3, At(-500 + 300, -200 + 400));
  scene.host.Step();
  const ThumbstickValue past = stick->Value;
  // The offset (300, 400) is 500 long and is cut to 60 along the same line, which gives (36, 48)
  // and the values 0.6 and 0.8. Clamping each axis on its own would give 1 and 1 instead.
  EXPECT_NEAR(std::hypot(past.X, past.Y), 1, 1e-5f);
  EXPECT_NEAR(past.X, 0.6f, 1e-5f);
  EXPECT_NEAR(past.Y, 0.8f, 1e-5f);
  // Following the finger changes x and y alone; the depth set in Build stays.
  EXPECT_FLOAT_EQ(Knob(*stick)->LocalPosition().z, -0.5f);

  scene.script->EndTouch(3);
  scene.host.Step();
  EXPECT_TRUE(stick->IsIdle());
  EXPECT_FALSE(stick->isDown);
  EXPECT_EQ(stick->Value.ToVector3(), Engine::Vector3::zero());
  // Release writes zero to all three axes, so the knob's local z goes from -0.5 to 0 as well.
  EXPECT_EQ(Knob(*stick)->LocalPosition(), Engine::Vector3::zero());
}

TEST_F(Thumbstick, ADisabledStickIgnoresItsTouchArea) {
  ThumbstickController* stick = Build();
  // The stick is switched off after it was built and its events were bound, so the press still has
  // a handler and it is the flag that has to turn it away.
  stick->IsEnabled = false;
  scene.script->BeginTouch(0, At(-500, -200));
  scene.host.Step(2);
  EXPECT_FALSE(stick->isDown);
  EXPECT_TRUE(stick->IsIdle());
  scene.script->EndTouch(0);
  scene.host.Step();
}

TEST_F(Thumbstick, WithoutACameraItSaysSoOnceAndFollowsNothing) {
  // The capture has to exist before Build, because the error is logged while the stick starts up.
  Testing::LogCapture log;
  ThumbstickController* stick = Build(false);
  EXPECT_EQ(log.Count(Engine::LogType::Error, ThumbstickController::CameraMissingError), 1u);
  EXPECT_EQ(std::string(ThumbstickController::CameraMissingError),
            "Error: Camera is null, please attach main camera to ThumbStick");
  scene.script->BeginTouch(0, At(-500, -200));
  scene.host.Step();
  // A move of 100 units is well past the rim and would give a value of (1, 0) if the stick
  // followed it.
  scene.script->MoveTouch(0, At(-400, -200));
  scene.host.Step();
  EXPECT_EQ(stick->Value.ToVector3(), Engine::Vector3::zero());
  scene.script->EndTouch(0);
  scene.host.Step();
  // All errors are counted here, not just the camera's, so neither the press, the move nor the
  // release may have logged another.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST(ThumbstickValueText, ItReadsAsBothAxes) {
  // Whole numbers are written without decimals, and the vector form puts 0 in z.
  EXPECT_EQ((ThumbstickValue{0.5f, -1}).ToString(), "X = 0.5 Y = -1");
  EXPECT_EQ((ThumbstickValue{0.25f, 0}).ToVector3(), (Engine::Vector3{0.25f, 0, 0}));
}

}  // namespace
