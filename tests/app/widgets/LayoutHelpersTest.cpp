/*
 * Checks helpers that place or scale UI objects from the screen's size, the shared state's bounds
 * or an overlay's settings. A test prepares those inputs, creates the component, then lets it act,
 * either through a direct call to its positioning method or by stepping the host one frame, and
 * reads the transform or sprite afterwards. Cameras and the shared state are looked up by the
 * components unless a field is assigned, so what exists at the moment of the call decides the
 * result and the order inside a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/widgets/AnchorLerped.h"
#include "app/widgets/AnchorScaler.h"
#include "app/widgets/IPhoneXOverlay.h"
#include "app/widgets/RatioScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Vector3;
using Quenthal::AnchorLerped;
using Quenthal::EnumAnchor;

class LayoutHelpersTest : public ::testing::Test {
 protected:
  // The resolution is static and outlives a test, so putting it back keeps one test's screen from
  // leaking into the next.
  void TearDown() override { Engine::Screen::SetResolution(1280, 720); }

  // A UI camera as the managers object has one: 720 units high, looking
  // from z -500, drawing only layer 5.
  Engine::Camera* AddCamera(const char* name = "UICamera", int layer = 5) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetPosition({0, 0, -500});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(360);
    camera->SetCullingMask(1 << layer);
    return camera;
  }
  // Positioning is an explicit call made once both fields are filled in, so no frame has to pass
  // before the result can be read. The call looks for a camera at that moment, which is why the
  // tests add theirs first. The default depth of 7 lets a caller see that z is left alone.
  AnchorLerped* AddAnchor(EnumAnchor point, float lerp, Vector3 at = {10, 20, 7}) {
    Engine::GameObject* object = Engine::GameObject::Create("Anchored");
    object->SetLayer(5);
    object->GetTransform()->SetPosition(at);
    auto* anchor = object->AddComponent<AnchorLerped>();
    anchor->anchorPoint = point;
    anchor->lerpValue = lerp;
    anchor->SetPosition();
    return anchor;
  }
  // Turns the world position back into pixels, so expectations can be written in screen terms
  // whatever the camera's own position.
  static Vector3 OnScreen(const Engine::Camera* camera, const AnchorLerped* anchor) {
    return camera->WorldToScreenPoint(anchor->GetTransform()->Position());
  }

  Engine::TestHost host;
};

TEST_F(LayoutHelpersTest, LerpedAnchorBlendsTheScreensCornerWithTheCentredReferenceArea) {
  Engine::Screen::SetResolution(2340, 1080);
  Engine::Camera* camera = AddCamera();
  struct Case {
    EnumAnchor point;
    float lerp;
    float x, y;  // screen pixels
  };
  // The reference area spans 1170 - 720 = 450 to 1170 + 720 = 1890. A lerp of 0 gives the real
  // screen edge and 1 the area's edge, so 0.5 on the right is (2340 + 1890) / 2 = 2115. Values
  // outside 0 to 1 are clamped: 3 acts as 1, and -2 as 0. The middle centre is the same point in
  // both rectangles, so its lerp has no effect.
  const Case cases[] = {
      {EnumAnchor::UpperRight, 0, 2340, 1080},
      // The 4:3 area is 1440 px wide around the centre (1170): 720 px right of it.
      {EnumAnchor::UpperRight, 1, 1890, 1080},
      {EnumAnchor::UpperRight, 0.5f, 2115, 1080},
      {EnumAnchor::UpperRight, 3, 1890, 1080},  // clamped
      {EnumAnchor::LowerLeft, 1, 450, 0},
      {EnumAnchor::MiddleCenter, 0.3f, 1170, 540},
      {EnumAnchor::MiddleLeft, -2, 0, 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point) * 100 + c.lerp * 10);
    AnchorLerped* anchor = AddAnchor(c.point, c.lerp);
    const Vector3 screen = OnScreen(camera, anchor);
    EXPECT_NEAR(screen.x, c.x, 0.5f);
    EXPECT_NEAR(screen.y, c.y, 0.5f);
    EXPECT_FLOAT_EQ(anchor->GetTransform()->Position().z, 7);
    // This is the 4:3 aspect over the screen's: 1.3333 / 2.1667 = 0.615, the share of the width
    // that the reference area takes. It depends on neither the anchor point nor the lerp.
    EXPECT_NEAR(anchor->scalar, 1024.0f / 768 / (2340.0f / 1080), 1e-5f);
    EXPECT_EQ(anchor->anchorCamera.Get(), camera);
  }
}

TEST_F(LayoutHelpersTest, LerpedAnchorOnAFourByThreeScreenLandsOnOnePoint) {
  Engine::Screen::SetResolution(1024, 768);
  Engine::Camera* camera = AddCamera();
  // At 1024 x 768 the reference area is the whole screen, so both ends of the blend are the same
  // corner.
  for (float lerp : {0.0f, 0.25f, 1.0f}) {
    SCOPED_TRACE(lerp);
    const Vector3 screen = OnScreen(camera, AddAnchor(EnumAnchor::LowerRight, lerp));
    EXPECT_NEAR(screen.x, 1024, 0.5f);
    EXPECT_NEAR(screen.y, 0, 0.5f);
  }
}

TEST_F(LayoutHelpersTest, NotchShiftAppliesOnlyWhenTheCentralStateReportsANotch) {
  Engine::Screen::SetResolution(2340, 1080);
  AddCamera();
  const Vector3 plain = AddAnchor(EnumAnchor::UpperLeft, 0)->GetTransform()->Position();
  // Makes a new anchor per call, because each of the checks below needs a placement made under the
  // shared state as it is by then.
  auto shifted = [&] {
    AnchorLerped* anchor = AddAnchor(EnumAnchor::UpperLeft, 0);
    anchor->anchorTranzitionForIphoneX = {40, -10};
    anchor->SetPosition();
    return anchor->GetTransform()->Position();
  };
  EXPECT_EQ(shifted(), plain);  // no central state
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  EXPECT_EQ(shifted(), plain);
  shared->isIphoneX = true;
  // The shift is added in world units, one to one, and leaves the depth alone.
  EXPECT_EQ(shifted(), (plain + Vector3{40, -10, 0}));
}

TEST_F(LayoutHelpersTest, LerpedAnchorPrefersItsOwnCameraThenTheMainOneAndWithNoneStaysPut) {
  Engine::Screen::SetResolution(1280, 720);
  {
    Quenthal::Testing::LogCapture log;
    // Has to run before the first camera is added. With none to be found, the anchor keeps its
    // starting position and logs a message.
    AnchorLerped* anchor = AddAnchor(EnumAnchor::UpperRight, 0, {10, 20, 7});
    EXPECT_EQ(anchor->GetTransform()->Position(), (Vector3{10, 20, 7}));
    EXPECT_TRUE(log.Contains("no camera"));
  }
  // A camera that does not draw the object's layer is not its UI camera.
  AddCamera("OtherLayers", 8);
  EXPECT_EQ(AddAnchor(EnumAnchor::UpperRight, 0)->anchorCamera.Get(), nullptr);

  Engine::Camera* ui = AddCamera();
  // It draws layer 5 as the UI camera does, so both qualify and the tag decides. Its offset of
  // 1000 makes a position worked out from the wrong camera easy to tell.
  Engine::Camera* main = AddCamera("Main");
  main->GetGameObject()->SetTag("MainCamera");
  main->GetTransform()->SetPosition({1000, 0, -500});
  EXPECT_EQ(AddAnchor(EnumAnchor::UpperRight, 0)->anchorCamera.Get(), main);

  AnchorLerped* own = AddAnchor(EnumAnchor::UpperRight, 0);
  // The first placement has already stored the main camera here, so this also shows that an
  // assigned camera wins over the tagged one on the next call.
  own->anchorCamera = ui;
  own->SetPosition();
  EXPECT_NEAR(OnScreen(ui, own).x, 1280, 0.5f);
  // Half the view's width is 360 * 1280 / 720 = 640 around the UI camera at x 0; the main camera
  // would have put the anchor at 1640.
  EXPECT_NEAR(own->GetTransform()->Position().x, 640, 0.01f);
}

TEST_F(LayoutHelpersTest, ScalersFollowTheAspectClampedAroundSixteenByNine) {
  struct Case {
    int width, height;
    float scale;
  };
  // The scale is the aspect divided by 16:9 and kept within 0.5 and 1.1. For example 1440 x 1080
  // gives 1.3333 / 1.7778 = 0.75, 2340 x 1080 gives 1.219 and is cut to 1.1, and 500 x 1000 gives
  // 0.281 and is raised to 0.5.
  const Case cases[] = {
      {1920, 1080, 1}, {2160, 1080, 1.1f},  // 1.125 clamped
      {1440, 1080, 0.75f}, {2340, 1080, 1.1f}, {1000, 1000, 0.5625f}, {500, 1000, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Engine::Screen::SetResolution(c.width, c.height);
    auto* ratio = Engine::GameObject::Create("Ratio")->AddComponent<Quenthal::RatioScaler>();
    auto* anchor = Engine::GameObject::Create("Anchor")->AddComponent<Quenthal::AnchorScaler>();
    // The anchor scaler takes its z from this vector, while the ratio scaler leaves z at 1; a
    // value other than 1 tells the two apart.
    anchor->scalarVector.z = 2;
    host.Step();
    EXPECT_NEAR(ratio->scalar, c.scale, 1e-5f);
    EXPECT_EQ(ratio->GetTransform()->LocalScale(), (Vector3{ratio->scalar, ratio->scalar, 1}));
    EXPECT_NEAR(anchor->scalar, c.scale, 1e-5f);
    EXPECT_EQ(anchor->GetTransform()->LocalScale(), (Vector3{anchor->scalar, anchor->scalar, 2}));
    // The stored ratio is the plain aspect, before the division and the clamp, so 2340 x 1080
    // reads 2.167.
    EXPECT_FLOAT_EQ(anchor->currentRatio, static_cast<float>(c.width) / c.height);
  }
}

TEST_F(LayoutHelpersTest, BoundsAnchorPinsToTheEdgesAndTheWorldAxes) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  shared->screenBounds = Engine::Rect(-600, -300, 1400, 700);  // not centred on the origin
  struct Case {
    EnumAnchor point;
    float x, y;
  };
  // The bounds run from -600 to 800 across and from -300 to 400 up. Their middle would be (100,
  // 50), yet the centred points land on 0, since they use the world axes and not the rectangle.
  // The value 12 matches no placement, so the object keeps its 5, 6.
  const Case cases[] = {
      {EnumAnchor::LowerLeft, -600, -300}, {EnumAnchor::UpperRight, 800, 400},
      {EnumAnchor::MiddleCenter, 0, 0},    {EnumAnchor::UpperCenter, 0, 400},
      {EnumAnchor::MiddleRight, 800, 0},   {static_cast<EnumAnchor>(12), 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point));
    Engine::GameObject* object = Engine::GameObject::Create("Pinned");
    object->GetTransform()->SetPosition({5, 6, 3});
    auto* anchor = object->AddComponent<Quenthal::AnchorScaler>();
    anchor->anchorPoint = c.point;
    anchor->SetPostition();
    EXPECT_EQ(object->GetTransform()->Position(), (Vector3{c.x, c.y, 3}));
  }

  // Pinned with the scale at the end of the first frame, when asked.
  Engine::GameObject* object = Engine::GameObject::Create("OnStart");
  auto* anchor = object->AddComponent<Quenthal::AnchorScaler>();
  anchor->setPostitionOnStart = true;
  anchor->anchorPoint = EnumAnchor::UpperRight;
  EXPECT_EQ(object->GetTransform()->Position(), (Vector3{0, 0, 0}));
  host.Step();
  EXPECT_EQ(object->GetTransform()->Position(), (Vector3{800, 400, 0}));

  // With the shared state destroyed and a frame passed there are no bounds to read, so the call
  // must leave the object where it stands.
  Engine::GameObject::Destroy(shared->GetGameObject());
  host.Step();
  Engine::GameObject* alone = Engine::GameObject::Create("Alone");
  alone->GetTransform()->SetPosition({5, 6, 3});
  alone->AddComponent<Quenthal::AnchorScaler>()->SetPostition();
  EXPECT_EQ(alone->GetTransform()->Position(), (Vector3{5, 6, 3}));
}

TEST_F(LayoutHelpersTest, SafeAreaOverlayPartsCopyTheirSettingsEveryFrame) {
  Engine::GameObject* holder = Engine::GameObject::Create("IPhoneXOverlay");
  auto* settings = holder->AddComponent<Quenthal::IPhoneXOverlay>();
  Engine::GameObject* landscapeCanvas = Engine::GameObject::Create("Landscape", holder->GetTransform());
  Engine::GameObject* portraitCanvas = Engine::GameObject::Create("Portrait", holder->GetTransform());
  // The parts sit on the holder and not on the canvases they switch, so a part goes on updating
  // after its canvas has been hidden.
  auto* landscape = holder->AddComponent<Quenthal::IPhoneXOverlayLandscapeComponent>();
  landscape->overlayManager = settings;
  landscape->canvas = landscapeCanvas;
  auto* portrait = holder->AddComponent<Quenthal::IPhoneXOverlayPortraitComponent>();
  portrait->overlayManager = settings;
  portrait->canvas = portraitCanvas;
  auto image = [&](auto* part) {
    part->overlayManager = settings;
    auto* sprite = Engine::GameObject::Create("Image", landscapeCanvas->GetTransform())->AddComponent<Engine::Sprite>();
    part->imageDisplay = sprite;
    return sprite;
  };
  Engine::Sprite* frame = image(holder->AddComponent<Quenthal::IPhoneXOverlayFrameComponent>());
  Engine::Sprite* safe = image(holder->AddComponent<Quenthal::IPhoneXOverlaySafeComponent>());
  Engine::Sprite* danger = image(holder->AddComponent<Quenthal::IPhoneXOverlayDangerComponent>());

  host.Step();
  EXPECT_TRUE(landscapeCanvas->ActiveSelf());
  EXPECT_FALSE(portraitCanvas->ActiveSelf());
  EXPECT_EQ(frame->GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(safe->GetColor(), Engine::Color(0, 1, 0, 1));
  EXPECT_EQ(danger->GetColor(), Engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(frame->Enabled() && safe->Enabled() && danger->Enabled());

  // The settings are changed after the parts have already run once, so the second step passes only
  // if they are read again each frame.
  settings->landscapeOverlay = false;
  settings->portraitOvelay = true;
  settings->showSafeArea = false;
  settings->dangerColor = Engine::Color(1, 1, 0, 0.5f);
  host.Step();
  EXPECT_FALSE(landscapeCanvas->ActiveSelf());
  EXPECT_TRUE(portraitCanvas->ActiveSelf());
  // This is the component's own flag. It stays true although the image hangs under the landscape
  // canvas, which is inactive by now.
  EXPECT_TRUE(frame->Enabled());
  EXPECT_FALSE(safe->Enabled());
  EXPECT_EQ(danger->GetColor(), Engine::Color(1, 1, 0, 0.5f));
}

}  // namespace
