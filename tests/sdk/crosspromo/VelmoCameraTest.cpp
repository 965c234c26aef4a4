// The overlay camera: made by the platform engine from its template, its
// size in whole pixels, the use counter, the resolution hook two frames
// later re-laying out a shown creative, fog kept off it, and the pause
// relay of the SDK's shared object.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RenderSettings.h"
#include "sdk/crosspromo/CoroutineHelper.h"
#include "sdk/crosspromo/DisableFogPerCamera.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/utilities/AbstractManager.h"
#include "tests/sdk/crosspromo/CrossPromoViewHost.h"

namespace PM::Testing {
namespace {

using VelmoCamera = CrossPromoViewTest;

TEST_F(VelmoCamera, ThePlatformEngineMakesItAndReadinessSwitchesItOffUntilAViewNeedsIt) {
  PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
  engine->Initialize();
  ::Engine::Camera* made = PMCameraControler::FindVelmoCamera();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetTransform()->Parent(), engine->GetTransform());
  EXPECT_TRUE(made->Orthographic());
  EXPECT_EQ(made->CullingMask(), 1 << 31);
  EXPECT_GT(made->Depth(), 10) << "over the game's UI camera";
  EXPECT_NE(made->GetGameObject()->GetComponent<DisableFogPerCamera>(), nullptr);
  // A second start makes no second camera.
  engine->Initialize();
  EXPECT_EQ(engine->GetTransform()->ChildCount(), 2) << "the provider registry and one camera";

  engine->OnPluginManagerIsReady();
  EXPECT_FALSE(made->Enabled());
  PMCameraControler::EnableVelmoCamera();
  EXPECT_TRUE(made->Enabled()) << "the reference held before readiness still reaches it";
  PMCameraControler::DisableVelmoCamera();
  ::Engine::Object::Destroy(engine->GetGameObject());
  host.Step();
  EXPECT_FALSE(PlatformPluginManager::UpdateCamera) << "the hooks go with the camera";
  EXPECT_FALSE(PlatformPluginManager::RecalculateCameraSize);
}

TEST_F(VelmoCamera, ItsSizeIsHalfTheScreenHeightInWholePixels) {
  camera = MakeCamera();
  for (const auto& [height, size] : std::vector<std::pair<int, float>>{{1080, 540}, {1081, 540}, {1920, 960}, {1, 0}}) {
    SCOPED_TRACE(height);
    ::Engine::Screen::SetResolution(1280, height);
    VelmoCameraScript::RecalculateCameraSizeNow();
    EXPECT_EQ(camera->OrthographicSize(), size);
  }
}

TEST_F(VelmoCamera, ItFollowsTheScreenForFiveSecondsAfterItIsMade) {
  camera = MakeCamera();
  EXPECT_EQ(camera->OrthographicSize(), 960);
  ::Engine::Screen::SetResolution(1080, 1000);
  host.StepSeconds(1);
  EXPECT_EQ(camera->OrthographicSize(), 500);
  host.StepSeconds(5);
  ::Engine::Screen::SetResolution(1080, 800);
  host.StepSeconds(1);
  EXPECT_EQ(camera->OrthographicSize(), 500) << "settled: only a reported change counts now";
}

TEST_F(VelmoCamera, ItIsOnExactlyWhileSomeoneUsesIt) {
  camera = MakeCamera();
  PMCameraControler::UpdateCamera();
  EXPECT_FALSE(camera->Enabled());
  PMCameraControler::EnableVelmoCamera();
  PMCameraControler::EnableVelmoCamera();
  PMCameraControler::DisableVelmoCamera();
  EXPECT_TRUE(camera->Enabled());
  PMCameraControler::DisableVelmoCamera();
  EXPECT_FALSE(camera->Enabled());
  // Unbalanced releases keep it off until as many uses come again.
  PMCameraControler::DisableVelmoCamera();
  PMCameraControler::EnableVelmoCamera();
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 0);
  EXPECT_FALSE(camera->Enabled());
  PMCameraControler::EnableVelmoCamera();
  EXPECT_TRUE(camera->Enabled());
}

TEST_F(VelmoCamera, WithoutACameraOnlyTheCountMoves) {
  PMCameraControler::EnableVelmoCamera();
  PMCameraControler::UpdateCamera();
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
  EXPECT_EQ(PMCameraControler::HeldCamera(), nullptr);
  VelmoCameraScript::RecalculateCameraSize();
  VelmoCameraScript::RecalculateCameraSizeNow();
  PlatformPluginManager::RecalculateScreenSizes();
  host.Step(3);
}

TEST_F(VelmoCamera, AResolutionChangeResizesItTwoFramesLaterAndReLaysTheShownCreative) {
  MakeView();
  // Past the camera's own following of the screen after it is made.
  host.StepSeconds(6);
  // Long after the show, and while the view still follows the screen after
  // it, where the view lays out once more before the camera has its size.
  for (const float secondsAfterShow : {6.0f, 0.0f}) {
    SCOPED_TRACE(secondsAfterShow);
    SetScreen(1080, 1920);
    view->ShowInterstitial(Creative(PMCrossPromoCreativeType::fullscreen), "DEFAULT", Picture(600, 1000));
    if (secondsAfterShow > 0) host.StepSeconds(secondsAfterShow);
    ::Engine::Screen::SetResolution(1440, 2560);
    // The screen's aspect is unchanged: the view learns of the change from
    // the screen's size, then from the camera's.
    PlatformPluginManager::RecalculateScreenSizes();
    host.Step();
    EXPECT_EQ(camera->OrthographicSize(), 960);
    EXPECT_EQ(Quad("GetIt")->LocalScale().y, 1920);
    host.Step();
    EXPECT_EQ(camera->OrthographicSize(), 1280);
    EXPECT_FLOAT_EQ(Quad("GetIt")->LocalScale().x, 1440);
    EXPECT_FLOAT_EQ(Quad("GetIt")->LocalScale().y, 2560);
    const ::Engine::Vector3 cross = OnScreen(Quad("Close")->Position());
    EXPECT_NEAR(cross.x, 1440 - 128, 0.01f);
    EXPECT_NEAR(cross.y, 2560 - 128, 0.01f);
    TapQuad("Close");
    EXPECT_FALSE(view->IsDisplayed());
  }
}

TEST_F(VelmoCamera, FogIsOffOnlyWhileItDraws) {
  camera = MakeCamera();
  std::vector<bool> seen;
  camera->PreRender.Add([&] { seen.push_back(::Engine::RenderSettings::Fog()); });
  ::Engine::RenderSettings::SetFog(true);
  camera->PreRender.Raise();
  EXPECT_EQ(seen, std::vector<bool>{false});
  camera->PostRender.Raise();
  EXPECT_TRUE(::Engine::RenderSettings::Fog());
  ::Engine::RenderSettings::SetFog(false);
  camera->PreRender.Raise();
  camera->PostRender.Raise();
  EXPECT_FALSE(::Engine::RenderSettings::Fog());
}

TEST_F(VelmoCamera, TheSharedObjectRelaysPauseAndResume) {
  CoroutineHelper* helper = AbstractManager::CoroutineHelper();
  std::vector<bool> seen;
  helper->onApplicationPausedEvent.Add([&](bool paused) { seen.push_back(paused); });
  host.GetRuntime().SetPaused(true);
  host.GetRuntime().SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace PM::Testing
