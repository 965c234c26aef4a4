#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::Testing::Brightness;

// The information popup as a player sees it: the overlay darkens the whole
// window, the panel and its texts sit in the middle. The picture is kept in
// the test temp folder for a look.
TEST(PopupWindow, AnInformationPopupDimsTheWholeWindowAndShowsItsPanel) {
  auto& display = Quenthal::Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Engine::TestHost host{{.frameTime = 0.05f}};
  auto window = Engine::DesktopWindow::Open(host.GetRuntime(),
                                            {.width = 1280, .height = 720, .title = "popups", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
  Quenthal::BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<Quenthal::VARNPopupManager>();
  host.Step();
  const Engine::WindowPixels before = window->ReadPixels();

  popups->ShowInformationPopup("Connection lost", "The game server did not answer. Please try again in a moment.",
                               "Retry");
  ASSERT_TRUE(host.RunUntil([&] { return popups->NumberOfVisiblePopups() == 1; }, 100));
  host.Step(3);
  const Engine::WindowPixels after = window->ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "popup_information.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  ASSERT_EQ(after.width, 1280);
  // Every corner is darker than before: the overlay covers the window.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{1277, 2}, std::pair{2, 717}, std::pair{1277, 717}})
    EXPECT_LT(Brightness(after.At(x, y)), Brightness(before.At(x, y)) + 1) << x << "," << y;
  // The panel is drawn in the middle, brighter than the dimmed edges.
  EXPECT_GT(Brightness(after.At(640, 300)), Brightness(after.At(20, 360)));

  // The 700 x 440 panel keeps its picture's rim at the picture's own size:
  // the 2-pixel gold stroke stays about 2 pixels wide along the left side
  // (stretched sevenfold it would be 14), and the rounded corner, 10 pixels
  // in the picture, leaves the panel's fill 8 pixels in from the corner.
  const int left = 640 - 350, bottom = 360 + 220;
  const auto gold = [](uint32_t c) {
    const int r = static_cast<int>((c >> 24) & 0xFF), b = static_cast<int>((c >> 8) & 0xFF);
    return r > 120 && r - b > 50;
  };
  int rim = 0;
  for (int x = left - 6; x < left + 30; ++x) rim += gold(after.At(x, 360)) ? 1 : 0;
  EXPECT_GE(rim, 1);
  EXPECT_LE(rim, 4);
  const uint32_t outside = after.At(left - 6, bottom + 6);
  EXPECT_GT(Brightness(after.At(left + 8, bottom - 9)), Brightness(outside) + 60)
      << std::hex << after.At(left + 8, bottom - 9) << " against " << outside;
  EXPECT_FALSE(gold(after.At(left + 8, bottom - 9)));
  host.GetRuntime().Shutdown();
}

}  // namespace
