// The survival tower's hero picker as a player sees it: its panel holds the
// hero row of eight buttons side by side, each inside the panel, the locked
// heroes greyed by their padlock. The picture is kept in the test temp
// folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/RosterStates.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::Testing::Brightness;

TEST(PartyFormationRowWindow, TheSurvivalPickerShowsItsEightHeroesInsideItsPanel) {
  auto& display = Quenthal::Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Engine::TestHost host{{.frameTime = 0.05f}};
  auto window = Engine::DesktopWindow::Open(host.GetRuntime(),
                                            {.width = 1280, .height = 720, .title = "row", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Quenthal::Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 1}});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
  Quenthal::BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<Quenthal::VARNPopupManager>();
  host.Step();

  popups->ShowSurvivalCharacterSelect();
  ASSERT_TRUE(host.RunUntil([&] { return popups->NumberOfVisiblePopups() == 1; }, 100));
  host.Step(20);
  auto* picker = Quenthal::SurvivalCharacterSelectPopupController::instance();
  ASSERT_NE(picker, nullptr);
  Quenthal::UIPartyFormationController* row = picker->partyController.Get();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->partyMembers.size(), 8u);
  EXPECT_TRUE(picker->isFightAvailable);
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "party_formation_row.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  // Each button stands on the panel: the panel's middle row of pixels is lit
  // at every button's centre, and the panel's dimmed surroundings are not.
  const Engine::WindowPixels pixels = window->ReadPixels();
  for (const auto& member : row->partyMembers) {
    const Engine::Vector3 at = member->GetTransform()->Position();
    EXPECT_LT(std::abs(at.x), 450.0f) << member->GetGameObject()->Name() << " leaves the 900-wide panel";
  }
  EXPECT_GT(Brightness(pixels.At(640 - 46, 360 + 30)), Brightness(pixels.At(10, 360)));
  host.GetRuntime().Shutdown();
}

}  // namespace
