/*
 * Shows three popups one after another in a real window on a virtual display: the rewards list,
 * the info panel and the tournament rewards. One picture of the empty scene serves as the
 * reference for the three, so each popup is destroyed before the next is made. A loop over a small
 * table instantiates the template, fills whichever controller it finds, shows the popup and
 * compares pixel brightness. The templates, the SharedManager and the icon pool are in place
 * before the loop starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/InfoPopupController.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "app/popups/generic/TournamentRewardsPopupController.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/RewardsInfoPopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "state/SharedManager.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

using Quenthal::Testing::Brightness;

// The rewards list, the info popup and the tournament rewards as a player sees them, once their
// entrance has ended; the pictures are kept in the test temp folder.
TEST(RewardsPopupWindow, TheRewardsRowAndTheInfoPanelDrawInTheMiddleOfTheDimmedWindow) {
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Engine::TestHost host{{.frameTime = 0.05f}};
  auto window = Engine::DesktopWindow::Open(host.GetRuntime(),
                                            {.width = 1280, .height = 720, .title = "rewards", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  RegisterUIAtlases();
  RegisterPopupTemplates();
  RegisterRewardIconTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
  BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<VARNPopupManager>();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::MakeShippedIconPool();
  host.Step();
  // Taken once, before any popup exists; each pass of the loop compares its dimmed corner with
  // this picture.
  const Engine::WindowPixels before = window->ReadPixels();

  // Pairs a popup template's name with the picture file it is saved to. The name also labels
  // failures through SCOPED_TRACE, since the three popups share the same checks.
  struct Shot {
    const char* templateName;
    const char* file;
  } shots[] = {{"VARNPopupRewards", "popup_rewards.png"}, {"VARNPopupInfoNew", "popup_info.png"},
               {"VARNPopupTournamentRewards", "popup_tournament.png"}};
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.templateName);
    // The popup is made straight from its template under the manager's popups parent, without
    // going through the manager's own show methods.
    Engine::GameObject* root = Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + s.templateName,
                                                              popups->PopupsParent->GetTransform());
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<PopupController>();
    // Stays empty unless a branch below fills it. The rewards and info popups bring a tween for
    // their entrance, while the tournament popup is shown with the empty action.
    PopupController::Action entrance;
    // The controller found on the root decides how the popup is filled, so a new entry in the
    // table needs a branch here if its controller has a Setup of its own.
    if (auto* rewards = root->GetComponent<RewardsPopupController>()) {
      // Three currencies and one item resource, four rewards in total, with amounts from 3 to
      // 12000 so that short and long numbers appear in the same row.
      rewards->Setup({{EnumCurrencyType::Gold, 1500}, {EnumCurrencyType::Diamonds, 25},
                      {EnumCurrencyType::EventCurrency, 12000}},
                     {{ItemResourceType::Orc, 3}}, "", {});
      entrance = PopupController::Action([rewards] {
        rewards->tweensController->TweenPopup(GenericPopupTweens::EnumTweenDirection::In);
      });
    } else if (auto* info = root->GetComponent<InfoPopupController>()) {
      info->Setup("Daily missions", "Finish three missions every day to earn a chest.", "Let's go", {});
      entrance = PopupController::Action([info] {
        info->tweensController->TweenPopup(GenericPopupTweens::EnumTweenDirection::In);
      });
    } else if (auto* tournament = root->GetComponent<TournamentRewardsPopupController>()) {
      tournament->Setup(100, 2500);
    }
    // Show comes after Setup, so the texts and rewards are in place when the entrance begins.
    popup->Show(entrance, {}, {});
    // 0.8 seconds are 16 frames of 0.05, which lets the entrance end before the picture.
    host.StepSeconds(0.8);
    const Engine::WindowPixels after = window->ReadPixels();
    EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / s.file));
    // The overlay dims the corners; the panel is brighter than the dimmed edges.
    EXPECT_LT(Brightness(after.At(2, 2)), Brightness(before.At(2, 2)) + 1);
    // (640, 330) is 30 pixels above the window's middle, a point that the panels of the three
    // popups cover.
    EXPECT_GT(Brightness(after.At(640, 330)), Brightness(after.At(20, 360)));
    // The step after Destroy lets the removal take effect before the next template is
    // instantiated, so that two popups are not drawn over each other.
    Engine::Object::Destroy(root);
    host.Step();
  }
  // The shown labels started the core's localization: the next test starts its own.
  Orvandel::Core::Reset();
  host.GetRuntime().Shutdown();
}

}  // namespace
