/*
 * Drives the item, hero, skin, skills and inventory popups through the popup manager's Show calls
 * and checks what reaches the screen. A request first sits in the queue; stepping the host builds
 * or reuses the popup, puts it in front and runs the entrance, and closing runs the exit and the
 * hide callback. Most tests follow that path in order, since a request made while the same popup
 * animates or shows is dropped. They differ in what survives the hide: most screens are destroyed,
 * the inventory stays as one hidden instance, and item details depend on KeepShopAlive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/records/JsonEntity_Item.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RunWide.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/SkillsPopupController.h"
#include "balance/utils/CharactersManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ScreenRecorder.h"
#include "tests/support/RosterStates.h"

namespace PopupTests {
namespace {

using namespace Quenthal;
using Direction = ScreenTweens::EnumTweenDirection;

class ItemHeroPopupsTest : public PopupFixture {
 protected:
  // The run-wide state is reset before the base tear-down, so it goes while whatever the base
  // releases still exists.
  void TearDown() override {
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  // 1 while the screen's animation class runs (its entrance, here), else 0.
  template <class Controller>
  static int32_t EntryRuns(PopupController* popup) {
    auto* controller = popup ? popup->GetComponent<Controller>() : nullptr;
    // -1 stands for a missing popup, screen component or animation class. A check against 1 then
    // fails, and a broken screen cannot pass for one whose entry is over, which reads 0.
    return controller && controller->tweensController ? controller->tweensController->isTweening : -1;
  }
  // Entries of the screen's animation seen by its recorder, added on the
  // first call (an entry under way then counts).
  template <class Controller>
  static int32_t EntriesSeen(PopupController* popup) {
    auto* controller = popup ? popup->GetComponent<Controller>() : nullptr;
    if (!controller || !controller->tweensController) return -1;
    // The recorder is a component of the popup, so its count lives and dies with that instance: a
    // popup built anew starts from nothing, while a kept one goes on adding up exits and entries.
    auto* recorder = popup->GetComponent<Testing::ScreenRecorder>();
    if (!recorder) recorder = Testing::ScreenRecorder::Attach(*popup, controller->tweensController.Get());
    return recorder->RunsStarted();
  }
  // Builds an item from the three values the tests vary; the level is fixed at 3 and the other
  // fields keep their defaults.
  static JsonEntity_Item Item(EnumItemType type, EnumClass itemClass, EnumItemRarity rarity) {
    JsonEntity_Item item;
    item.Type = type;
    item.ItemClass = itemClass;
    item.Rarity = rarity;
    item.ItemLevel = 3;
    return item;
  }
  // The hub's own inventory screen, made in the scene as the hub makes it.
  PopupController* HubInventory() {
    // Goes straight to the template and past the queue, so no request, lock or callback is
    // involved. Null when the template yields no object.
    Engine::GameObject* made =
        Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupInventory");
    return made ? made->GetComponent<PopupController>() : nullptr;
  }
};

TEST_F(ItemHeroPopupsTest, EachMadeScreenOpensThroughTheQueueWithItsEntryAndCallbacks) {
  using Open = std::function<void(Action, Action)>;
  struct Case {
    EnumPopup kind;
    const char* templateName;
    Open open;
    // Reads the entry through the screen's own controller type, which the shared loop below cannot
    // name.
    std::function<int32_t(PopupController*)> entryRuns;
    // Whether the show callback is run for this kind. Where false, the loop expects zero calls
    // even after the popup has closed.
    bool runsCallback;
  };
  // The openers capture this by reference, so it has to outlive the table.
  const JsonEntity_Item sword = Item(EnumItemType::Weapon, EnumClass::Archer, EnumItemRarity::Epic);
  const Case cases[] = {
      {EnumPopup::ItemDetails, "VARNPopupItemDetailsNew",
       [&](Action c, Action h) { popups->ShowItemDetailsNew(sword, false, c, h); },
       EntryRuns<ItemDetailsPopupController>, true},
      {EnumPopup::Skills, "VARNPopupSkills",
       [&](Action c, Action h) { popups->ShowSkillsPopup(false, SkillsPopupController::SkillTab::Passive, c, h); },
       EntryRuns<SkillsPopupController>, false},
      {EnumPopup::CharactersSelection, "VARNPopupCharactersSelection",
       [&](Action c, Action h) { popups->ShowCharactersSelectionPopup(EnumClass::Mage, c, h); },
       EntryRuns<CharactersSelectionPopupController>, false},
      {EnumPopup::SkinsSelection, "VARNPopupSkinSelection",
       [&](Action c, Action h) { popups->ShowSkinsSelectionPopup(c, h); },
       EntryRuns<SkinsSelectionPopupController>, false},
      {EnumPopup::RandomSkin, "VARNPopupRandomSkin",
       [&](Action c, Action h) { popups->ShowRandomSkinPopup({}, "100", {}, c, h); },
       EntryRuns<BuyRandomSkinPopupController>, true},
      {EnumPopup::SwapCharacterInventory, "VARNPopupSwapCharacterInventory",
       [&](Action c, Action h) { popups->ShowSwapCharacterInventoryPopup(c, h); },
       EntryRuns<SwapCharacterInventoryPopupController>, false},
      {EnumPopup::ProfileAvatar, "VARNPopupProfileAvatar",
       [&](Action c, Action h) { popups->ShowProfileAvatarPopup(c, h); },
       EntryRuns<ProfileAvatarPopupController>, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // Behind a popup already open, so the depth rule shows.
    popups->ShowOptions();
    // Leaves the options popup as the one visible popup, with the back key free. Later lock checks
    // need that zero as their baseline.
    Settle();
    ASSERT_EQ(back->LockCounter(), 0);

    int callbacks = 0, hides = 0, entriesAtCallback = -1;
    // The callback samples the entry at the moment it is called. Were the popup not yet in front,
    // Front() would give another popup without this controller and the sample would be -1, not 1.
    c.open(Action([&] {
             ++callbacks;
             entriesAtCallback = c.entryRuns(Front());
           }),
           Action([&] { ++hides; }));
    // No frame has run yet, so the first request is still waiting. The second one, with empty
    // callbacks, must leave the size at 1.
    EXPECT_EQ(popups->Queue().size(), 1u);
    c.open({}, {});
    EXPECT_EQ(popups->Queue().size(), 1u) << "a second request of the kind is dropped";
    Settle();
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type, c.kind);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    // With one popup already open, the new one is placed at z -5.
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, -5));
    EXPECT_TRUE(popup->DestroyOnHide);
    // Settling waits for the popup to be shown but not for the screen's own animation, which is
    // still running here. That is why half a second passes before the close.
    EXPECT_EQ(c.entryRuns(popup), 1);
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    if (c.runsCallback) {
      EXPECT_EQ(entriesAtCallback, 1) << "the callback runs after the entry started";
    }

    StepSeconds(0.5);
    EXPECT_EQ(back->LockCounter(), 0);
    CloseFront();
    // A screen with an exit of its own hides once the exit is over.
    StepSeconds(1);
    EXPECT_EQ(hides, 1);
    // Closing must not run the show callback again: the count stays at 1 or 0 as it was after
    // opening.
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    // The hero selection and the swap hand back to the hero inventory they are opened from.
    if (c.kind == EnumPopup::CharactersSelection || c.kind == EnumPopup::SwapCharacterInventory) {
      ASSERT_NE(Front(), nullptr);
      EXPECT_EQ(Front()->Type, EnumPopup::Inventory);
      CloseFront();
      StepSeconds(1);
    }
    // Just the options popup is left. Closing it gives the next case an empty stack to start from.
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    CloseFront();
  }
}

TEST_F(ItemHeroPopupsTest, TheInventoryIsOneInstanceShownAgainWhereItStands) {
  int callbacks = 0, hides = 0;
  auto open = [&](int32_t slot) {
    popups->ShowInventory(nullptr, slot, Action([&] { ++callbacks; }), Action([&] { ++hides; }));
  };
  const int32_t childrenBefore = Children();
  open(1);
  // Stops in the middle of the entrance, because the request that follows has to arrive while the
  // inventory animates.
  ASSERT_TRUE(host.RunUntil([&] { return popups->Inventory && popups->Inventory->IsWhileAnimation(); }, 20));
  PopupController* inventory = popups->Inventory.Get();
  EXPECT_EQ(Children(), childrenBefore + 1) << "without the hub's screen the first request builds one";
  EXPECT_EQ(inventory->Type, EnumPopup::Inventory);
  open(2);
  EXPECT_TRUE(popups->Queue().empty()) << "dropped while animating";
  Settle();
  EXPECT_EQ(Front(), inventory);
  // Dropped requests lose their callbacks too. Of the four opens in this test, those for slot 1
  // and slot 3 go through, so the count is 1 here and 2 at the end.
  EXPECT_EQ(callbacks, 1);
  open(2);
  EXPECT_TRUE(popups->Queue().empty()) << "dropped while visible";

  auto* screen = inventory->GetComponent<InventoryPopupControllerNew>();
  ASSERT_NE(screen, nullptr);
  // Still the first request's slot: the two refused requests for slot 2 changed nothing.
  EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, 1);
  EXPECT_FALSE(inventory->DestroyOnHide);

  // The floating statistics stop when the screen closes (once its own
  // entrance, which holds the back key, is over).
  StepSeconds(1);
  // The delay of 10 is far longer than the time this test steps, so the call cannot end by itself.
  // If it is gone right after the close, with no frame in between, the close stopped it.
  Engine::Tween floating = Engine::Tweens::DelayedCall(10, [] {}).SetId("FloatingStatistics");
  CloseFront();
  EXPECT_FALSE(Engine::Tweens::IsTweening("FloatingStatistics"));
  // The screen's own exit runs before its popup's.
  StepSeconds(1);
  EXPECT_EQ(hides, 1);
  ASSERT_EQ(popups->Inventory.Get(), inventory) << "the screen outlives its hide";
  EXPECT_FALSE(inventory->GetGameObject()->ActiveSelf());

  // A spot that opening would not choose, so finding the screen there afterwards proves that
  // showing it again skips the placement a new popup gets.
  inventory->GetTransform()->SetLocalPosition({12, 0, -3});
  open(3);
  Settle();
  EXPECT_EQ(Front(), inventory);
  EXPECT_EQ(Children(), childrenBefore + 1) << "shown again, not built again";
  EXPECT_EQ(inventory->GetTransform()->LocalPosition(), Engine::Vector3(12, 0, -3)) << "not moved";
  EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, 3) << "set up again for the request's slot";
  EXPECT_EQ(callbacks, 2);
}

TEST_F(ItemHeroPopupsTest, TheHubsInventoryScreenIsTheOneShownAndNoneIsBuilt) {
  PopupController* hub = HubInventory();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(popups->Inventory.Get(), hub) << "it registers itself when made";
  EXPECT_FALSE(hub->GetGameObject()->ActiveSelf()) << "and hides until shown";
  EXPECT_EQ(InventoryPopupControllerNew::Instance(), hub->GetComponent<InventoryPopupControllerNew>());

  const int32_t childrenBefore = Children();
  popups->ShowInventory(nullptr, 2);
  Settle();
  EXPECT_EQ(Front(), hub);
  EXPECT_TRUE(InventoryPopupControllerNew::IsOpen());
  // An unchanged child count proves that the request used the hub's screen and built no second
  // one.
  EXPECT_EQ(Children(), childrenBefore);
  EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, 2);
}

// Each visit to the hub makes its inventory screen again, after the manager
// forgot the last one on the way to a fight: only the newest may stay.
TEST_F(ItemHeroPopupsTest, EachHubVisitLeavesOneInventoryScreenBesideThePopups) {
  auto screens = [&] {
    int32_t count = 0;
    // An object marked for destruction may still be listed as a child, so such screens are left
    // out of the count.
    for (const Engine::Transform* child : popups->PopupsParent.Get()->GetTransform()->Children())
      if (!child->GetGameObject()->IsBeingDestroyed() && child->GetGameObject()->GetComponent<InventoryPopupControllerNew>())
        ++count;
    return count;
  };
  ASSERT_TRUE(popups->PopupsParent.Get());
  PopupController* last = nullptr;
  // Each round makes a screen, then preloads for the fight and for the hub again. With the one
  // made after the loop, four screens are created and one may remain.
  for (int32_t visit = 0; visit < 3; ++visit) {
    last = HubInventory();
    ASSERT_NE(last, nullptr);
    Settle();
    popups->PreloadTemplates(EnumState::Game);
    popups->PreloadTemplates(EnumState::Manu);
  }
  last = HubInventory();
  Settle();
  EXPECT_EQ(screens(), 1);
  // Ties the count to the newest screen: without this, the single one found under the popups
  // parent could be an old one.
  EXPECT_EQ(last->GetTransform()->Parent(), popups->PopupsParent.Get()->GetTransform());
}

TEST_F(ItemHeroPopupsTest, ItemDetailsAreMadeAnewAfterTheirHideUnlessKeptAlive) {
  const JsonEntity_Item helmet = Item(EnumItemType::Helmet, EnumClass::Mage, EnumItemRarity::Rare);
  const JsonEntity_Item armor = Item(EnumItemType::Armor, EnumClass::Mage, EnumItemRarity::Legendary);
  for (const bool keepAlive : {false, true}) {
    SCOPED_TRACE(keepAlive ? "kept alive" : "destroyed on hide");
    // Set before the request, since the popup built for it must come out with DestroyOnHide as the
    // opposite of this flag.
    popups->KeepShopAlive = keepAlive;
    popups->ShowItemDetailsNew(helmet, false);
    // The screen slides in on its own, so its entrance is the screen's motion.
    const auto entering = [&] {
      // Null until the queue has built the popup, so the wait also covers the frames before that.
      const PopupController* popup = popups->ItemDetailsNew.Get();
      if (!popup) return false;
      const auto* details = popup->GetComponent<ItemDetailsPopupController>();
      return popup->IsWhileAnimation() ||
             (details && details->tweensController && details->tweensController->isTweening);
    };
    ASSERT_TRUE(host.RunUntil(entering, 20));
    popups->ShowItemDetailsNew(armor, false);
    EXPECT_TRUE(popups->Queue().empty()) << "dropped while animating";
    Settle();
    PopupController* first = Front();
    ASSERT_EQ(popups->ItemDetailsNew.Get(), first);
    // By id: the address of a destroyed popup may be reused by the next one.
    const int firstId = first->GetInstanceID();
    EXPECT_EQ(EntriesSeen<ItemDetailsPopupController>(first), 1);
    EXPECT_EQ(first->DestroyOnHide, !keepAlive);
    popups->ShowItemDetailsNew(armor, false);
    EXPECT_TRUE(popups->Queue().empty()) << "dropped while visible";
    StepSeconds(0.5);
    CloseFront();
    // The screen's own exit runs before its popup's.
    StepSeconds(1);
    // The manager's reference reads null once the popup is destroyed, so it is set exactly in the
    // kept round.
    EXPECT_EQ(popups->ItemDetailsNew.Get() != nullptr, keepAlive);

    // Differs from the first request in both item and selection mode, so a kept screen that was
    // not set up again would still show the helmet.
    popups->ShowItemDetailsNew(armor, false, {}, {}, false, {}, true);
    Settle();
    PopupController* second = Front();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInstanceID() == firstId, keepAlive);
    auto* details = second->GetComponent<ItemDetailsPopupController>();
    ASSERT_TRUE(details->item.has_value());
    EXPECT_EQ(details->item->Type, EnumItemType::Armor) << "the item asked for, not the last one shown";
    EXPECT_EQ(details->item->Rarity, EnumItemRarity::Legendary);
    EXPECT_TRUE(details->selectionMode);
    // A kept screen has run its entry, its exit and its entry again.
    EXPECT_EQ(EntriesSeen<ItemDetailsPopupController>(second), keepAlive ? 3 : 1) << "the entry plays each time";
    StepSeconds(0.5);
    EXPECT_EQ(back->LockCounter(), 0);
    CloseFront();
    StepSeconds(1);
  }
}

TEST_F(ItemHeroPopupsTest, SetUpsGetTheQueuedValues) {
  // Mage is left out of this roster, and it is the hero that Count resolves to below.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 1}});
  struct Case {
    EnumClass asked;
    EnumClass selected;
  };
  // Count leaves it to the roster: the first hero still locked.
  for (const Case c : {Case{EnumClass::Shinobi, EnumClass::Shinobi}, Case{EnumClass::Count, EnumClass::Mage}}) {
    popups->ShowCharactersSelectionPopup(c.asked);
    Settle();
    EXPECT_EQ(Front()->GetComponent<CharactersSelectionPopupController>()->characterSelectedOnStart, c.selected);
    StepSeconds(0.5);
    CloseFront();
    // Closing hands back to the hero inventory.
    StepSeconds(1);
    // Clears the inventory that closing may have brought up, so that Front() in the next round is
    // the new selection popup.
    if (Front()) CloseFront();
  }

  popups->ShowSkillsPopup(false, SkillsPopupController::SkillTab::Passive);
  Settle();
  EXPECT_EQ(Front()->GetComponent<SkillsPopupController>()->currentSkillTab, SkillsPopupController::SkillTab::Passive);
  StepSeconds(0.5);
  CloseFront();
}

TEST_F(ItemHeroPopupsTest, AKeptSkillsScreenThatIsOpenRefusesASkillsRequest) {
  popups->ShowOptions();
  Settle();
  // The options popup plays the kept skills screen: the refusal depends on the referenced popup
  // being open, not on its kind.
  popups->SkillsPopup = Front();
  popups->ShowSkillsPopup(true, SkillsPopupController::SkillTab::Characters);
  EXPECT_TRUE(popups->Queue().empty());
  CloseFront();
  popups->ShowSkillsPopup(true, SkillsPopupController::SkillTab::Characters);
  // Accepted right after the close, with no frame stepped, so the refusal ends as soon as closing
  // begins and does not wait for the hide animation.
  EXPECT_EQ(popups->Queue().size(), 1u);
}

}  // namespace
}  // namespace PopupTests
