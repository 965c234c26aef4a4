#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;

std::shared_ptr<JsonEntity_Item> Record(EnumClass cls, EnumItemType type, EnumItemRarity rarity, int level,
                                        int64_t parts) {
  return Quenthal::Testing::InventoryRecord(cls, type, rarity, level, parts, 1520, 24300);
}

// The item card template in a 1280 x 720 window over the shipped core, in
// the hub scene with the popup managers and a central state.
class ItemIconWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.Available()) << display.Error();
    ASSERT_TRUE(core.Started());
    window = Engine::DesktopWindow::Open(
        host.GetRuntime(), {.width = 1280, .height = 720, .title = "items", .vsync = false, .sound = false});
    ASSERT_NE(window, nullptr);
    RegisterUIAtlases();
    RegisterItemIconTemplate();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Quenthal::Testing::SetRewardLevel(0);
    host.Step();
  }
  void TearDown() override {
    host.GetRuntime().Shutdown();
  }
  // A card of the template with its centre at (x, 0).
  ItemIcon* Card(float x) {
    Engine::GameObject* root = Engine::Templates::Instantiate(kItemIconTemplate);
    if (!root) return nullptr;
    root->GetTransform()->SetLocalPosition({x, 0, 10});
    return root->GetComponent<ItemIcon>();
  }

  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  Engine::TestHost& host = core.Host();
  std::unique_ptr<Engine::DesktopWindow> window;
  SharedManager* shared = nullptr;
};

// A row of cards as the inventory shows them: ready, owned, not found,
// locked, and a reward preview. The picture is kept in the test temp
// folder for a look; the cards are drawn where they stand.
TEST_F(ItemIconWindow, CardsDrawTheirFramesPicturesAndBars) {
  const Engine::WindowPixels before = window->ReadPixels();

  const std::shared_ptr<JsonEntity_Item> records[] = {
      Record(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Legendary, 30, 50),
      Record(EnumClass::WeaponShield, EnumItemType::Armor, EnumItemRarity::Rare, 30, 20),
      Record(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Epic, 0, 0),
      Record(EnumClass::Assassin, EnumItemType::Weapon, EnumItemRarity::Mythic, 0, 0),
  };
  for (const auto& r : records) shared->allItemsInInventory.push_back(r);
  // The mage helmet is found in the first arena, the assassin's weapon later.
  Quenthal::Testing::SetRewardLevel(1);
  const float xs[] = {-480, -240, 0, 240, 480};
  for (int i = 0; i < 5; ++i) {
    ItemIcon* icon = Card(xs[i]);
    ASSERT_NE(icon, nullptr);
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
}

// How far apart a pixel's red, green and blue bytes lie: 0 for a grey.
int Spread(uint32_t rgba) {
  const int r = static_cast<int>((rgba >> 24) & 0xFF), g = static_cast<int>((rgba >> 16) & 0xFF),
            b = static_cast<int>((rgba >> 8) & 0xFF);
  return std::max({r, g, b}) - std::min({r, g, b});
}

// Three equal cards: as they are, with the picture greyed out and blinked
// once, and with the picture hidden (what lies behind it). Where the plain
// card's picture shows in colour, the blinked one must still draw grey once
// its shine has ended. The picture is kept in the test temp folder.
TEST_F(ItemIconWindow, ABlinkSwitchedOffOnAGreyPictureLeavesItGrey) {
  const auto record = Record(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Legendary, 30, 10);
  shared->allItemsInInventory.push_back(record);
  const float xs[] = {-300, 0, 300};
  ItemIcon* cards[3];
  for (int i = 0; i < 3; ++i) {
    cards[i] = Card(xs[i]);
    ASSERT_NE(cards[i], nullptr);
    cards[i]->Setup(*record, 1, true, false, nullptr, true, false, false, false, true, false, false, false, false);
  }
  host.StepSeconds(0.3);  // past the card's own late look refresh
  auto* grey = cards[1]->spriteItem->GetComponent<SpriteGrayscale>();
  ASSERT_NE(grey, nullptr);
  grey->SetGrayscaleAmount(1);
  cards[1]->BlinkItemOnce();
  cards[2]->spriteItem->GetGameObject()->SetActive(false);
  host.StepSeconds(1);
  ASSERT_TRUE(cards[1]->spriteItem->GetComponent<SpriteBlink>()->Enabled());
  host.StepSeconds(1.2);
  ASSERT_FALSE(cards[1]->spriteItem->GetComponent<SpriteBlink>()->Enabled());
  const Engine::WindowPixels pixels = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "item_icon_grey_blink.png"));

  // The picture sits 16 above the card's centre, 110 across.
  int colourful = 0, stillGrey = 0;
  for (int dy = -50; dy <= 50; dy += 2)
    for (int dx = -50; dx <= 50; dx += 2) {
      const int y = 360 - 16 + dy;
      const auto at = [&](int card) { return pixels.At(static_cast<int>(640 + xs[card]) + dx, y); };
      const uint32_t plain = at(0), blinked = at(1), behind = at(2);
      // Where the picture adds colour to what lies behind it; a grey picture
      // adds none, even where its edges blend with the card behind.
      if (Spread(plain) <= Spread(behind) + 40) continue;
      ++colourful;
      if (Spread(blinked) <= Spread(behind) + 8) ++stillGrey;
    }
  ASSERT_GT(colourful, 50) << "the picture shows in colour on the plain card";
  EXPECT_EQ(stillGrey, colourful);
}

}  // namespace
