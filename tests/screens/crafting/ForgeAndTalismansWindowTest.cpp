// The mythic forge and the talisman screens in a real window, as the player
// sees them once their entrances are over: the forge with an entry on the
// anvil, its price and requirement and the green forge button; the talisman
// selection's eight buttons over the woven background; a talisman's details
// with the green upgrade button. The pictures are kept in the test temp
// folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/VARNPopupManager.h"
#include "balance/calculator/Items.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "game/content/BackdropPrefabs.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Channels;
using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;

std::filesystem::path Shot(const char* name) { return std::filesystem::path(testing::TempDir()) / name; }

bool Green(Testing::PixelRgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }

class ForgeAndTalismansWindow : public ::testing::Test {
 protected:
  void TearDown() override { Testing::SetRosterStates(); }
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
};

TEST_F(ForgeAndTalismansWindow, TheForgeShowsTheChosenEntryOnItsAnvilWithAGreenButton) {
  ASSERT_TRUE(stage.Open("mythic forge", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::MakeShippedIconPool();
  ASSERT_NE(GMCalculator::Items::Instance(), nullptr);
  host.Step();
  Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}});
  shared->allItemsInInventory.clear();
  for (C c : {C::WeaponShield, C::Archer}) shared->BaseItems(shared->allItemsInInventory, c);
  for (const auto& entry : shared->allItemsInInventory) {
    if (entry->Rarity == R::Mythic) entry->ItemLevel = 1;
    if (entry->Rarity == R::Legendary) entry->ItemLevel = SharedManager::MythicReadyItemLevel;
  }
  for (auto [c, t] : {std::pair{C::Archer, T::Helmet}, {C::Archer, T::Weapon}, {C::WeaponShield, T::AdditionalGear}})
    shared->GetEntityFromInventory(R::Mythic, t, c)->ItemLevel = 0;
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (int r = 0; r < 15; ++r) resources->allResourceItems[static_cast<ItemResourceType>(r)].quantity = 60;
  shared->SetDiamonds(8000);

  stage.Popups().ShowMythicForgePopup();
  host.StepSeconds(2);
  MythicForgePopupController* forge = MythicForgePopupController::instance();
  ASSERT_NE(forge, nullptr);
  UIMythicItemsController* list = forge->mythicItemsController.Get();
  ASSERT_EQ(list->mythicItemsSlots.size(), 3u);
  list->ItemSelect({C::Archer, T::Helmet});
  host.StepSeconds(1);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_mythic_forge.png")));
  ASSERT_EQ(shown.width, 1280);
  // The forge button's green, left of the middle near the bottom: the panel's
  // (-250, -200) on the 1280 x 720 screen, a little above its caption.
  EXPECT_TRUE(Green(Channels(shown.At(640 - 250 - 60, 360 + 200))));

  // Forged: under the hammer the screen darkens behind the anvil's flash.
  list->buttonForge->OnClick.Raise();
  host.StepSeconds(0.4);
  list->buttonForge->OnClick.Raise();
  host.StepSeconds(0.8);
  const Engine::WindowPixels forging = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_mythic_forge_hammer.png")));
  // The lava band right of the anvil.
  const Testing::PixelRgb before = Channels(shown.At(640 + 100, 360 + 250));
  const Testing::PixelRgb during = Channels(forging.At(640 + 100, 360 + 250));
  EXPECT_LT(during.r + during.g + during.b, (before.r + before.g + before.b) / 2) << "dimmed while forging";
}

TEST_F(ForgeAndTalismansWindow, TheSelectionAndADetailsPopupShowTheTalismans) {
  ASSERT_TRUE(stage.Open("talismans", "Main_Scene"));
  RegisterBackdropTemplates();
  Engine::TestHost& host = stage.Host();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  host.Step();
  Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}});
  shared->SetGold(300000);
  TalismansManager* talismans = TalismansManager::Instance();
  talismans->ice.level = 3;
  talismans->ice.playerClass = C::Archer;
  talismans->fury.level = 0;
  talismans->heal.level = 6;

  stage.Popups().ShowTalismansSelectionPopup();
  host.StepSeconds(3);
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_talismans_selection.png")));

  stage.Popups().ShowTalismansDetailsPopup(talismans->ice);
  host.StepSeconds(1.5);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_talisman_details.png")));
  ASSERT_EQ(shown.width, 1280);
  // The upgrade button's green, under the statistics right of the middle:
  // the panel's (190, -75) less its caption's left part.
  EXPECT_TRUE(Green(Channels(shown.At(640 + 190 - 100, 360 + 75 + 14))));
}

}  // namespace
