#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/VirtualDisplay.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb Channels(uint32_t rgba) {
  return {static_cast<int>((rgba >> 24) & 0xFF), static_cast<int>((rgba >> 16) & 0xFF),
          static_cast<int>((rgba >> 8) & 0xFF)};
}

// The boosts screen as a player sees it before a fight, with a video to
// watch and the potion button: the three level badges side by side in their
// own colours (green, blue, purple) above their buy buttons. The picture is
// kept in the test temp folder for a look.
TEST(BoostsPopupWindow, TheThreeBoostsStandSideBySideInTheirLevelColours) {
  auto& display = Quenthal::Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Quenthal::Testing::RemoteParametersFake remote;
  remote.videoAvailable = true;
  Quenthal::Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "boosts", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
  Quenthal::BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<Quenthal::VARNPopupManager>();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  host.Step();
  // After the game state's first frame, which loads its own.
  shared->SetDiamonds(1250, "Test");
  Quenthal::StoryManager::SetLastPassedLevelMain(20);

  popups->ShowBoostsPopup();
  host.StepSeconds(1.5);
  const Engine::WindowPixels shown = window->ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "popup_boosts.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  ASSERT_EQ(shown.width, 1280);
  // With the potion button the boosts stand 40 above the panel's middle, the
  // badges 45 above their cards' middle; each badge is read left of its chevrons.
  const int badgeY = 360 - 40 - 45;
  const Rgb first = Channels(shown.At(400 - 35, badgeY));
  const Rgb second = Channels(shown.At(640 - 35, badgeY));
  const Rgb third = Channels(shown.At(880 - 35, badgeY));
  EXPECT_GT(first.g, first.r + 40) << "level 1 is green";
  EXPECT_GT(first.g, first.b + 40);
  EXPECT_GT(second.b, second.r + 60) << "level 2 is blue";
  EXPECT_GT(third.r, third.g + 40) << "level 3 is purple";
  EXPECT_GT(third.b, third.g + 40);
  // The potion button's blue stands in the panel's lower part, below its label.
  const Rgb potions = Channels(shown.At(640, 360 + 208));
  EXPECT_GT(potions.b, potions.r + 60) << "the potion button is shown";
  host.GetRuntime().Shutdown();
  Engine::RunWideState::Reset();
}

}  // namespace
