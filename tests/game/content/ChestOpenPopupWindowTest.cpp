// The chest opening popup as a player sees it in a real window, on its
// backdrop: the closed chest under its banner, then, after two quick taps,
// the contents in their rows above the opened chest. The pictures are kept
// in the test temp folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Brightness;
using State = ChestOpenPopupController::PopupState;

ChestOpenPopupController* FrontChest(VARNPopupManager& popups) {
  PopupController* front = popups.GetCurrentPopup();
  return front && front->Type == EnumPopup::OpenChest ? front->GetComponent<ChestOpenPopupController>() : nullptr;
}

TEST(ChestOpenPopupWindow, TheClosedChestThenItsContentsInRowsDrawOverItsBackdrop) {
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("chest", "Main_Scene"));
  // The chest opens on the backdrop the game registers with its templates.
  RegisterBackdropTemplates();
  Engine::TestHost& host = stage.Host();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::MakeShippedIconPool();
  host.Step();
  const Engine::WindowPixels before = stage.Window().ReadPixels();

  stage.Popups().ShowChestOpen(EnumChestType::Big);
  ASSERT_TRUE(host.RunUntil([&] { return FrontChest(stage.Popups()) != nullptr; }, 40));
  ChestOpenPopupController* chest = FrontChest(stage.Popups());
  chest->contentsGranted = true;
  chest->diamondsInChest = 25;
  chest->goldInChest = 1500;
  chest->skipTokensInChest = 3;
  chest->resourceInChest = 2;
  chest->resourceTypeInChest = ItemResourceType::Beast;
  chest->allItemsCount = 4;
  ASSERT_TRUE(host.RunUntil([&] { return chest->currentPopupState == State::ReadyToOpen; }, 40));
  host.StepSeconds(0.3);
  const Engine::WindowPixels closed = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "chest_closed.png"));
  // The backdrop covers the empty screen; the chest in the middle is brighter than its edge.
  EXPECT_GT(Brightness(closed.At(640, 700)), Brightness(before.At(640, 700)));
  EXPECT_GT(Brightness(closed.At(640, 380)), Brightness(closed.At(20, 360)));

  chest->buttonProceedPopupState->SimulateClick();
  host.StepSeconds(0.3);
  chest->buttonProceedPopupState->SimulateClick();
  ASSERT_TRUE(host.RunUntil(
      [&] {
        return chest->currentPopupState == State::Opened &&
               chest->buttonProceedPopupState->GetGameObject()->ActiveSelf();
      },
      80));
  host.StepSeconds(0.6);
  const Engine::WindowPixels opened = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "chest_reveal.png"));
  ASSERT_EQ(chest->allIcons.size(), 4u);
  // Four icons in one row above the chest: where each stands the picture is
  // brighter than the backdrop at the screen's edge on the row's level.
  for (size_t i = 0; i < chest->allPositions.size(); ++i) {
    SCOPED_TRACE(i);
    const int x = 640 + static_cast<int>(chest->allPositions[i].x);
    const int y = 360 - static_cast<int>(chest->allPositions[i].y);
    EXPECT_GT(Brightness(opened.At(x, y)), Brightness(opened.At(20, y)));
  }
}

// The HUD's background cleaner is on while the chest's backdrop is up; the
// chest gives it back as it found it, so a full-screen screen under it (the
// PvP view that opens its reward chests) keeps the HUD away.
TEST(ChestOpenPopupWindow, TheBackgroundCleanerIsOnWhileTheChestIsUpAndAfterItAsTheChestFoundIt) {
  for (const bool onBefore : {false, true}) {
    SCOPED_TRACE(onBefore ? "on before" : "off before");
    Testing::RemoteParametersFake remote;
    Testing::PopupWindowStage stage;
    ASSERT_TRUE(stage.Open("chest cleaner", "Main_Scene"));
    RegisterBackdropTemplates();
    Engine::TestHost& host = stage.Host();
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Testing::MakeShippedIconPool();
    auto* cleaner = Engine::GameObject::Create("Cleaner")->AddComponent<UIBackgroundCleanerController>();
    if (onBefore) cleaner->Enable();
    host.Step();

    stage.Popups().ShowChestOpen(EnumChestType::Big);
    ASSERT_TRUE(host.RunUntil([&] { return FrontChest(stage.Popups()) != nullptr; }, 40));
    ChestOpenPopupController* chest = FrontChest(stage.Popups());
    chest->contentsGranted = true;
    chest->goldInChest = 1500;
    ASSERT_TRUE(host.RunUntil([&] { return chest->currentPopupState == State::ReadyToOpen; }, 60));
    host.StepSeconds(1);
    EXPECT_TRUE(cleaner->isEnabled) << "the backdrop is up";
    for (int tap = 0; tap < 12 && FrontChest(stage.Popups()) == chest; ++tap) {
      chest->buttonProceedPopupState->SimulateClick();
      host.StepSeconds(2.5);
    }
    ASSERT_TRUE(host.RunUntil([&] { return FrontChest(stage.Popups()) == nullptr; }, 100)) << "the chest has gone";
    EXPECT_EQ(cleaner->isEnabled, onBefore);
  }
}

}  // namespace
