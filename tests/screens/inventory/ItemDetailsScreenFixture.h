#pragma once
// The item details as a player reaches them: the game started to the hub
// with the tutorial done and the cloud save up, then an item opened through
// the popup manager, as an item icon's tap does, until the entrance is over.
// The inventory's stored entries are the ones a test changes before it
// opens an item. Fatal failures are the caller's to check.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/TextMesh.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace Quenthal::Testing {

class ItemDetailsScreenFixture : public ::testing::Test {
 protected:
  using Screen = ItemDetailsPopupController;

  void SetUp() override {
    hub = std::make_unique<OpenedHub>(true);
    ASSERT_TRUE(hub->reached) << "the hub loads";
    ASSERT_TRUE(hub->GoOnline()) << "the cloud save is up";
    shared = SharedManager::Instance();
    popups = VARNPopupManager::Instance();
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(popups, nullptr);
    // Every class's starting entries, Common to Mythic in the four slots.
    shared->allItemsInInventory.clear();
    for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
      shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    SetTutorialCounter(3);
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    hub.reset();
  }

  Engine::TestHost& host() { return hub->host; }

  static void SetTutorialCounter(int32_t chestOpened) {
    VARNSaveLoadManager::Instance().SetIntFromCore(Screen::ChestOpenedKey, chestOpened);
  }
  // The inventory's stored entry; the test fails when there is none.
  std::shared_ptr<JsonEntity_Item> Entry(EnumClass heroClass, EnumItemType type, EnumItemRarity rarity) {
    auto entry = shared->GetEntityFromInventory(rarity, type, heroClass);
    EXPECT_NE(entry, nullptr) << "no stored entry";
    return entry;
  }

  // Opens the item as an icon's tap does; null when the screen did not come in.
  Screen* Open(const JsonEntity_Item& item, bool selectionMode = false) {
    Screen* before = Screen::Instance();
    popups->ShowItemDetailsNew(item, false, {}, {}, false, {}, selectionMode);
    const bool in = host().RunUntil(
        [this, before] {
          Screen* screen = Screen::Instance();
          PopupController* popup = screen ? screen->popupController.Get() : nullptr;
          return screen && (screen != before || popups->KeepShopAlive) && popup && popup->IsVisible() &&
                 !popup->IsWhileAnimation();
        },
        400);
    host().StepSeconds(0.6);
    return in ? Screen::Instance() : nullptr;
  }
  // Closes the screen by its back action and lets its exit end.
  void Close(Screen* screen) {
    if (!screen) return;
    screen->InitiateHidePopup();
    host().StepSeconds(1.5);
  }

  static std::string TextOf(const Engine::Handle<Screen::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  template <class T>
  static bool Shown(const Engine::Handle<T>& part) {
    return part && part->GetGameObject()->ActiveSelf();
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

  std::unique_ptr<OpenedHub> hub;
  SharedManager* shared = nullptr;
  VARNPopupManager* popups = nullptr;
};

}  // namespace Quenthal::Testing
