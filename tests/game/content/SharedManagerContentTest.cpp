#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "game/content/VARNManagers.h"
#include "state/SharedManager.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::SharedManager;
using Quenthal::Testing::Brightness;

// The first scene's central state carries its toast, waiting overlay and
// loading indicator, wired to their buttons; the toast draws in the window
// over the lower middle of the screen. The picture is kept in the test temp
// folder for a look.
TEST(SharedManagerContent, TheToastDrawsInTheWindowAndTheOverlaysButtonsAreWired) {
  auto& display = Quenthal::Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Engine::RunWideState::Reset();
  SharedManager::IsOfflineGameMode = true;
  Engine::TestHost host{{.frameTime = 0.05f}};
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "toast", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();
  SharedManager* shared = SharedManager::Instance();
  ASSERT_NE(shared, nullptr);
  ASSERT_TRUE(shared->MessageLabel && shared->MessageBackground && shared->LoadingContainer &&
              shared->LoadingDimmer && shared->LoadingCloseButton && shared->buttonClanLoadingCancel &&
              shared->LoadingIndicator && shared->LoadingIndicator_CancelButton);
  ASSERT_EQ(shared->LoadingObjects.size(), 1u);
  EXPECT_FALSE(shared->MessageLabel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(shared->LoadingContainer->ActiveSelf());
  EXPECT_FALSE(shared->LoadingIndicator->ActiveSelf());
  const Engine::WindowPixels before = window->ReadPixels();

  SharedManager::ShowMessage("Not enough gold to upgrade this item", 2.5f);
  host.StepSeconds(0.6);
  const Engine::WindowPixels after = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "toast.png"));
  ASSERT_EQ(after.width, 1280);
  // The white text stands out on its dark strip, 20 units above the strip's
  // middle at 180 below the centre; far from it nothing changed.
  int bright = 0;
  for (int x = 440; x < 840; ++x)
    for (int y = 500; y < 540; ++y) bright += Brightness(after.At(x, y)) > Brightness(before.At(x, y)) + 100 ? 1 : 0;
  EXPECT_GT(bright, 100);
  EXPECT_NEAR(Brightness(after.At(640, 100)), Brightness(before.At(640, 100)), 2);

  // The overlay's button cancels it; the indicator's asks the binding to end
  // every wait, which hides the indicator.
  shared->ShowClanLoading();
  host.StepSeconds(10.5);
  ASSERT_TRUE(shared->LoadingCloseButton->ActiveSelf());
  shared->buttonClanLoadingCancel->SimulateClick();
  EXPECT_FALSE(shared->IsClanLoadingActive());
  shared->ToggleLoadingIndicator(true, true);
  ASSERT_TRUE(shared->LoadingIndicator_CancelButton->ActiveSelf());
  auto* binding = Engine::GameObject::Find(Quenthal::kVARNManagers)->GetComponent<Quenthal::PluginManagerBinding>();
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(binding->buttonCancellAllRequests.Get(),
            shared->LoadingIndicator_CancelButton->GetComponent<Engine::UIItem>());
  binding->buttonCancellAllRequests->SimulateClick();
  EXPECT_FALSE(shared->LoadingIndicator->ActiveSelf());
  EXPECT_TRUE(shared->cancelSearchOpponent);
  host.GetRuntime().Shutdown();
  // The core the first scene started goes with the test.
  Orvandel::Core::Reset();
  Engine::RunWideState::Reset();
}

}  // namespace
