// The enchanting screen in a real window, as the player sees it once its
// entrance is over and the first row is picked: the dark sweep gone, the
// picked row's yellow button and its gold outline. The picture is kept in
// the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/popups/VARNPopupManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using Quenthal::Testing::Channels;

// The screen's window, the shipped icons and a legendary weapon of the first
// hero's, at level 5 with `type` at `level`, in the inventory.
class EnchantmentsWindow : public testing::Test {
 protected:
  void OpenWithWeapon(Quenthal::EnchantmentType type, int level) {
    using namespace Quenthal;
    ASSERT_TRUE(stage.Open("enchantments", "Main_Scene"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Testing::MakeShippedIconPool();
    stage.Host().Step();
    shared->allItemsInInventory.clear();
    shared->BaseItems(shared->allItemsInInventory, EnumClass::WeaponShield);
    weapon = shared->GetEntityFromInventory(EnumItemRarity::Legendary, EnumItemType::Weapon, EnumClass::WeaponShield);
    ASSERT_NE(weapon, nullptr);
    weapon->ItemLevel = 5;
    weapon->ItemQuantity = 1;
    weapon->EnchantmentType = type;
    weapon->EnchantmentLevel = level;
  }

  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::Testing::PopupWindowStage stage;
  Quenthal::SharedManager* shared = nullptr;
  std::shared_ptr<Quenthal::JsonEntity_Item> weapon;
};

TEST_F(EnchantmentsWindow, ThePickedRowStandsOutOnTheOpenedScreen) {
  using namespace Quenthal;
  ASSERT_NO_FATAL_FAILURE(OpenWithWeapon(EnchantmentType::Fire, 4));
  Engine::TestHost& host = stage.Host();
  UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(0);
  EnchantmentsManager::Instance().SetfireTomCount(25);

  stage.Popups().ShowEnchantmentsPopup();
  host.StepSeconds(2);
  EnchantmentsPopupController* screen = EnchantmentsPopupController::Instance();
  ASSERT_NE(screen, nullptr);
  UIEnchantedItemsController* list = screen->enchantedItemsController.Get();
  ASSERT_FALSE(list->enchantedItemsSlots.empty());
  list->enchantedItemsSlots.front()->buttonSelect->OnClick.Raise();
  host.StepSeconds(1);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "popup_enchantments.png";
  EXPECT_TRUE(stage.Window().WriteScreenshot(shot));

  ASSERT_EQ(shown.width, 1280);
  // The first row's select button, on its face under and left of its label: 21 left of and 13 below
  // its middle in the row's units, the window showing the screen's units one to one.
  const Engine::Transform* face = list->enchantedItemsSlots.front()->buttonSelect->GetTransform();
  const float unit = face->LossyScale().x;
  const Engine::Vector3 at = face->Position();
  const Testing::PixelRgb button = Channels(shown.At(static_cast<int>(640 + at.x - 21 * unit),
                                                     static_cast<int>(360 - at.y + 13 * unit)));
  EXPECT_GT(button.r, button.b + 60) << "the picked row's button is yellow";
  EXPECT_GT(button.g, button.b + 40);
  // The sweep has left: the panel's right half is not the mask's near-black.
  const Testing::PixelRgb right = Channels(shown.At(640 + 300, 360));
  EXPECT_GT(right.r + right.g + right.b, 60);
}

TEST_F(EnchantmentsWindow, TheUpgradeLightningStrikesTheItemUnderTheDimmer) {
  using namespace Quenthal;
  ASSERT_NO_FATAL_FAILURE(OpenWithWeapon(EnchantmentType::Ice, 2));
  Engine::TestHost& host = stage.Host();
  shared->SetGold(1000000);
  UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(0);
  EnchantmentsManager::Instance().SeticeTomCount(25);

  stage.Popups().ShowEnchantmentsPopup();
  host.StepSeconds(2);
  EnchantmentsPopupController* screen = EnchantmentsPopupController::Instance();
  ASSERT_NE(screen, nullptr);
  screen->enchantedItemsController->enchantedItemsSlots.front()->buttonSelect->OnClick.Raise();
  host.StepSeconds(1);
  const Testing::PixelRgb before = Channels(stage.Window().ReadPixels().At(250, 600));
  UIEnchantmentController* panel = screen->enchantmentController.Get();
  panel->buttonEnchant->OnClick.Raise();
  panel->buttonEnchant->OnClick.Raise();
  ASSERT_EQ(weapon->EnchantmentLevel, 3);
  host.StepSeconds(0.8f);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "popup_enchantments_lightning.png"));
  const Testing::PixelRgb dimmed = Channels(shown.At(250, 600));
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) / 2) << "the dimmer darkens the screen";
}

}  // namespace
