/*
 * Opens a real 1280 x 720 window on a virtual display, builds the popup managers in a fresh scene
 * and presents a gold reward popup in it. The test takes one picture before the popup exists and
 * one after its entrance, then compares the brightness of fixed pixels. The templates are
 * registered before the managers are built and the popup is instantiated, and the popup is set up
 * before it is presented.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::RewardClaimPopupController;
using RewardType = RewardClaimPopupController::RewardType;

using Quenthal::Testing::Brightness;

// A gold reward as a player sees it once it has entered: the dimmer over the
// whole window, the banner above, the reward card in the middle and the claim
// button below. The picture is kept in the test temp folder for a look.
TEST(RewardClaimPopupWindow, AGoldRewardShowsBannerCardAndButtonOverTheDimmedWindow) {
  auto& display = Quenthal::Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  // This host starts the core along with the engine, and Started is asserted before its TestHost
  // is used. One frame lasts 0.05 seconds.
  Quenthal::Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "reward", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterPopupTemplates();
  Quenthal::RegisterItemIconTemplate();
  Quenthal::RegisterRewardIconTemplates();
  // The scene is made active before the managers are created, so that they have a scene to live
  // in.
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
  Quenthal::BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<Quenthal::VARNPopupManager>();
  host.Step();
  const Engine::WindowPixels before = window->ReadPixels();

  // Creating and presenting are separate steps: the popup is instantiated here, filled by Setup,
  // and handed to presentPopup afterwards.
  Quenthal::PopupController* popup = popups->instantiatePopup(Quenthal::EnumPopup::RewardClaim);
  ASSERT_NE(popup, nullptr);
  auto* controller = popup->GetComponent<RewardClaimPopupController>();
  // Setup takes the values for the other reward types as well. With RewardType::Gold the amount
  // 1500 is what matters for this picture; the classes, item, talisman and enchantment fill the
  // remaining parameters.
  controller->Setup(RewardType::Gold, 1500, Quenthal::EnumClass::Archer, Quenthal::EnumItemType::Weapon,
                    Quenthal::EnumItemRarity::Epic, Quenthal::EnumClass::Mage, Quenthal::EnumSkeleton::HumanMale,
                    Quenthal::EnumCurrencyType::Gold, Quenthal::TalismanType::Ice, Quenthal::EnumClass::Paladin,
                    Quenthal::ItemResourceType::Orc, Quenthal::EnchantmentType::Fire,
                    Quenthal::UIVipProgressMini::CurrencySource::None, false, false);
  // The entrance tween is not started by the test but passed as a delegate for the popup's
  // presentation. It captures the controller as a plain pointer, so the popup has to be alive when
  // the delegate runs.
  popups->presentPopup(popup, Engine::Delegate<void()>([controller] {
                         controller->tweensController->TweenScreen(
                             Quenthal::RewardClaimPopupTweens::EnumTweenDirection::In);
                       }),
                       {}, {});
  // 1.5 seconds are 30 frames of 0.05, enough for the entrance to end before the picture is taken.
  host.StepSeconds(1.5);
  const Engine::WindowPixels after = window->ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "popup_reward_claim.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  ASSERT_EQ(after.width, 1280);
  // The corners are dimmed; the card in the middle stands out from them.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{1277, 717}})
    EXPECT_LE(Brightness(after.At(x, y)), Brightness(before.At(x, y))) << x << "," << y;
  // (640, 340) is 20 pixels above the window's middle, on the card; (20, 360) is at the left edge,
  // where only the dimmer covers the scene.
  EXPECT_GT(Brightness(after.At(640, 340)), Brightness(after.At(20, 360)));
  host.GetRuntime().Shutdown();
}

}  // namespace
