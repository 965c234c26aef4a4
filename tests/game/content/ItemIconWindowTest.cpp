#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/widgets/icons/ItemIcon.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

std::shared_ptr<JsonEntity_Item> Record(EnumClass cls, EnumItemType type, EnumItemRarity rarity, int level,
                                        int64_t parts) {
  return Quenthal::Testing::InventoryRecord(cls, type, rarity, level, parts, 1520, 24300);
}

// A row of cards as the inventory shows them: ready, owned, not found,
// locked, and a reward preview. The picture is kept in the test temp
// folder for a look; the cards are drawn where they stand.
TEST(ItemIconWindow, CardsDrawTheirFramesPicturesAndBars) {
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "items", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  RegisterUIAtlases();
  RegisterItemIconTemplate();
  RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
  BuildPopupManagers(*managers);
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  StoryManager::LastPassedLevelMain_ForRewards = 0;
  host.Step();
  const Engine::WindowPixels before = window->ReadPixels();

  const std::shared_ptr<JsonEntity_Item> records[] = {
      Record(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Legendary, 30, 50),
      Record(EnumClass::WeaponShield, EnumItemType::Armor, EnumItemRarity::Rare, 30, 20),
      Record(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Epic, 0, 0),
      Record(EnumClass::Assassin, EnumItemType::Weapon, EnumItemRarity::Mythic, 0, 0),
  };
  for (const auto& r : records) shared->inventory.push_back(r);
  // The mage helmet is found in the first arena, the assassin's weapon later.
  StoryManager::LastPassedLevelMain_ForRewards = 1;
  const float xs[] = {-480, -240, 0, 240, 480};
  for (int i = 0; i < 5; ++i) {
    Engine::GameObject* root = Engine::Templates::Instantiate(kItemIconTemplate);
    ASSERT_NE(root, nullptr);
    root->GetTransform()->SetLocalPosition({xs[i], 0, 10});
    auto* icon = root->GetComponent<ItemIcon>();
    if (i < 4)
      icon->Setup(*records[i], 1, true, false, nullptr, i != 0, false, false, false, true, false, false, false, false);
    else
      icon->SetupSimple(EnumClass::Shinobi, EnumItemType::AdditionalGear, EnumItemRarity::Common, 3);
  }
  host.StepSeconds(0.6);
  const Engine::WindowPixels after = window->ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "item_icons.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  // Each card's centre changed from the empty screen.
  for (float x : xs) {
    const int px = static_cast<int>(640 + x), py = 360 - 16;
    EXPECT_NE(after.At(px, py), before.At(px, py)) << x;
  }
  // The ready card's bar is green.
  const uint32_t bar = after.At(640 - 480 - 30, 360 + 112);
  EXPECT_GT(static_cast<int>((bar >> 16) & 0xFF), static_cast<int>((bar >> 24) & 0xFF)) << std::hex << bar;
  host.GetRuntime().Shutdown();
}

}  // namespace
