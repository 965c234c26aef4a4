/*
 * Checks how the inventory list sorts, filters, groups, places and scrolls its items. Tests put
 * records into the shared inventory, refresh the counts or open the list, and then set the class
 * filter, which rebuilds `itemsInScroll` and takes icons from the pool into `iconsInScroll`.
 * Sorting reorders the shared inventory itself, so it also decides the order that is saved. The
 * derived fixtures change one condition each: the prepared records, the pool's size, or the
 * screen's place and scale. Time moves only when a test steps the host, in frames of 0.1 s, on
 * which the delayed measuring and the scrolling by held buttons depend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/InventoryItemListContent.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using Sort = InventoryItemScrollManager::EnumSortType;
using T = EnumItemType;
using R = EnumItemRarity;
using C = EnumClass;

// The list as the inventory template builds it, over the central state's
// inventory, with the shipped icon pool, at story level 10.
class ItemListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    {
      Engine::Runtime::BuildScope scope(Engine::Runtime::Require());
      pool = Testing::MakeShippedIconPool();
      // Set inside the build scope, together with the pool's creation, so that the pool has the
      // fixture's size by the time the scope closes.
      pool->poolSize = PoolSize();
    }
    screen = Engine::GameObject::Create("Inventory");
    list = BuildInventoryItemList(*screen);
    // An item that is not owned counts as unlocked up to this level and as locked above it.
    StoryManager::SetLastPassedLevelMain(10);
  }
  void TearDown() override { Engine::RunWideState::Reset(); }
  // Called from `SetUp`, when the fixture is fully constructed, so a derived fixture's override is
  // the one that runs.
  virtual int32_t PoolSize() const { return ItemIconManager::DefaultPoolSize; }

  // Damage 10 and health 100 are the same for each item, so items differ only in what the caller
  // passes. Level 0 with 0 parts means not owned; a level or a part makes it owned. The index is
  // the mark by which the tests read an order back.
  std::shared_ptr<JsonEntity_Item> Add(C cls, T type, R rarity, int32_t level, int64_t parts, int32_t index = 0,
                                       bool equipped = false) {
    auto item = Testing::InventoryRecord(cls, type, rarity, level, parts, 10, 100);
    item->Index = index;
    item->IsEquiped = equipped;
    shared->allItemsInInventory.push_back(item);
    return item;
  }

  std::vector<int32_t> Indices(const InventoryItemScrollManager::ItemList& items) const {
    std::vector<int32_t> out;
    for (const auto& item : items) out.push_back(item->Index);
    return out;
  }

  // One step is 0.1 s, the same as the delay before the visible area is measured. Declared ahead
  // of `cloud`, which is built on it and must be destroyed first.
  Engine::TestHost host{{.frameTime = 0.1f}};
  Testing::CloudSaveCore cloud{host};
  Testing::TutorialProgressFake tutorial{true, true};
  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
  Engine::GameObject* screen = nullptr;
  InventoryItemScrollManager* list = nullptr;
};

// ================================================================ orders

class InventoryItemListOrders : public ItemListFixture {
 protected:
  // Warrior items at story level 10; locked and empty: 3 (unlocks at 60)
  // and 6 (at 12). Index, rarity and tier tell them apart.
  void SetUp() override {
    ItemListFixture::SetUp();
    struct Row {
      int32_t index;
      T type;
      R rarity;
      int32_t level;
      int64_t parts;
      int32_t tier;
    };
    const Row rows[] = {
        {4, T::AdditionalGear, R::Epic, 0, 2, 1}, {1, T::Helmet, R::Rare, 3, 0, 2},
        {6, T::Helmet, R::Legendary, 0, 0, 4},    {2, T::Weapon, R::Common, 1, 0, 5},
        {8, T::Armor, R::Mythic, 0, 3, 6},        {3, T::Weapon, R::Legendary, 0, 0, 0},
        {7, T::Weapon, R::Epic, 2, 0, -1},        {5, T::Armor, R::Epic, 0, 0, 3},
    };
    // The rows go in jumbled, so no order expected by the tests is there before a sort. The tiers
    // run from -1 to 6 without a repeat, which leaves one correct order by tier.
    for (const Row& row : rows)
      Add(C::WeaponShield, row.type, row.rarity, row.level, row.parts, row.index)->Tier = row.tier;
    list->RefreshItemsCount();
  }
};

// By descending power come weapons 7 and 2, armours 8 and 5, helmet 1 and gear 4, with the locked
// 6 and 3 last although both are legendary; ascending is the exact reverse. By tier, item 7 with
// -1 comes first and item 8 with 6 last.
TEST_F(InventoryItemListOrders, EachOrderSortsTheCentralInventoryList) {
  enum class By { Index, Rarity };
  struct Case {
    Sort order;
    By by;
    std::vector<int32_t> expected;
  };
  // Equal rarities may come in any order, so those orders are read by rarity.
  const Case cases[] = {
      {Sort::PowerDescending, By::Index, {7, 2, 8, 5, 1, 4, 6, 3}},
      {Sort::PowerAscending, By::Index, {3, 6, 4, 1, 5, 8, 2, 7}},
      {Sort::NewestToOldest, By::Index, {8, 7, 6, 5, 4, 3, 2, 1}},
      {Sort::OldestToNewest, By::Index, {1, 2, 3, 4, 5, 6, 7, 8}},
      {Sort::RarityAscending, By::Rarity, {1, 2, 3, 3, 3, 4, 4, 5}},
      {Sort::RarityDescending, By::Rarity, {5, 4, 4, 3, 3, 3, 2, 1}},
      {Sort::TierAscending, By::Index, {7, 3, 4, 1, 5, 6, 2, 8}},
      {Sort::TierDescending, By::Index, {8, 2, 6, 5, 1, 4, 3, 7}},
  };
  // The list is not reset between cases, so each sort starts from the order the one before it
  // left.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    list->SortBy(c.order);
    ASSERT_EQ(list->allItems(), &shared->allItemsInInventory) << "the list works on the state's own list";
    std::vector<int32_t> got;
    for (const auto& item : shared->allItemsInInventory)
      got.push_back(c.by == By::Index ? item->Index : static_cast<int32_t>(item->Rarity));
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(InventoryItemListOrders, AnUnknownOrderSortsNothingAndEachComparerIsKept) {
  // Gives the list a known order first, so that any move made by an unknown order would show.
  list->SortBy(Sort::OldestToNewest);
  const auto* comparer = list->ComparerOf(Sort::OldestToNewest);
  ASSERT_NE(comparer, nullptr);
  EXPECT_EQ(list->ComparerOf(Sort::TierAscending), nullptr) << "made on first use only";
  for (int32_t unknown : {-1, 8, 42}) {
    list->SortBy(static_cast<Sort>(unknown));
    EXPECT_EQ(Indices(shared->allItemsInInventory), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8})) << unknown;
  }
  list->SortBy(Sort::NewestToOldest);
  list->SortBy(Sort::OldestToNewest);
  // The same address after sorting another way in between: the comparer is reused, not made again.
  EXPECT_EQ(list->ComparerOf(Sort::OldestToNewest), comparer);
}

TEST_F(InventoryItemListOrders, TheNextInventorySaveKeepsTheSortedOrder) {
  list->SetSortMethod(Sort::NewestToOldest, false);
  EXPECT_EQ(list->currentSort, Sort::NewestToOldest);
  shared->SaveInventoryObjects();
  const std::string saved = shared->LoadInventory();
  std::vector<int32_t> order;
  // The saved text holds the index as a quoted number. The matches come in text order, which is
  // the order of the saved list.
  const std::regex index("\"Index\"\\s*:\\s*\"(-?[0-9]+)\"");
  for (auto it = std::sregex_iterator(saved.begin(), saved.end(), index); it != std::sregex_iterator(); ++it)
    order.push_back(std::stoi((*it)[1]));
  EXPECT_EQ(order, (std::vector<int32_t>{8, 7, 6, 5, 4, 3, 2, 1})) << saved;
}

TEST_F(InventoryItemListOrders, OpeningSortsByPowerAndMeasuresTheVisibleAreaATenthOfASecondLater) {
  // Starts from another order, so that the change to descending power can only come from the
  // opening.
  list->currentSort = Sort::TierAscending;
  list->InitSetup();
  EXPECT_EQ(list->currentSort, Sort::PowerDescending);
  EXPECT_EQ(Indices(shared->allItemsInInventory), (std::vector<int32_t>{7, 2, 8, 5, 1, 4, 6, 3}));
  // No frame has been stepped yet, so the measuring is still waiting.
  EXPECT_TRUE(list->IsInvoking("CalculateVisibleArea"));
}

// ================================================================ list

class InventoryItemList : public ItemListFixture {};

TEST_F(InventoryItemList, TheClassFilterHidesWornItemsAndAThreeTypeFilterHidesNothing) {
  Add(C::WeaponShield, T::Helmet, R::Common, 1, 0, 1, true);
  Add(C::WeaponShield, T::Helmet, R::Rare, 1, 0, 2);
  Add(C::WeaponShield, T::Weapon, R::Common, 1, 0, 3, true);
  Add(C::WeaponShield, T::Weapon, R::Rare, 1, 0, 4);
  Add(C::WeaponShield, T::AdditionalGear, R::Rare, 1, 0, 5);
  Add(C::WeaponShield, T::Armor, R::Rare, 1, 0, 6);
  Add(C::Mage, T::Helmet, R::Rare, 1, 0, 7);
  list->RefreshItemsCount();

  struct Case {
    bool classFilter;
    std::vector<T> types;
    std::vector<int32_t> shown;
  };
  // With the class filter on, 1 and 3 drop out as worn and 7 as a mage's. No types and three types
  // both let every type through: gear 5 shows although the first three-type list lacks it, and
  // helmet 2 although the second does. With the filter off, worn items and other classes show,
  // while a single type still narrows the list to 1, 2 and 7.
  const Case cases[] = {
      {true, {}, {2, 4, 5, 6}},
      {true, {T::Helmet}, {2}},
      {true, {T::Helmet, T::Weapon}, {2, 4}},
      {true, {T::Helmet, T::Armor, T::Weapon}, {2, 4, 5, 6}},
      {true, {T::AdditionalGear, T::Armor, T::Weapon}, {2, 4, 5, 6}},
      {false, {}, {1, 2, 3, 4, 5, 6, 7}},
      {false, {T::Helmet}, {1, 2, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class filter " << c.classFilter << ", " << c.types.size() << " types");
    // Writing the types does not rebuild the list by itself here; the class filter call after it
    // does, so it has to come second.
    list->itemTypes = c.types;
    list->SetClassFilter(C::WeaponShield, c.classFilter);
    EXPECT_EQ(Indices(list->itemsInScroll), c.shown);
    EXPECT_EQ(list->iconsInScroll.size(), c.shown.size());
  }
}

TEST_F(InventoryItemList, TypeTogglesAndFilterCallsKeepOneEntryPerType) {
  list->AddItemTypeFilter(T::Helmet);
  list->AddItemTypeFilter(T::Helmet);
  EXPECT_EQ(list->itemTypes, std::vector<T>{T::Helmet});
  list->WeaponToggle(true);
  list->HelmetToggle(false);
  EXPECT_EQ(list->itemTypes, std::vector<T>{T::Weapon});
  // The additional gear is not among "all" types. The weapon entry that was already there ends up
  // last, so the list is set anew rather than added to.
  list->AddAllItemTypes();
  EXPECT_EQ(list->itemTypes, (std::vector<T>{T::Helmet, T::Armor, T::Weapon}));
  // Replaces the whole list, unlike `AddItemTypeFilter`, which adds to it.
  list->SetItemTypeFilter(T::Armor);
  EXPECT_EQ(list->itemTypes, std::vector<T>{T::Armor});

  list->MageToggle(false);
  EXPECT_FALSE(list->classFilterEnabled) << "a toggle switched off changes nothing";
  list->ArcherToggle(true);
  EXPECT_TRUE(list->classFilterEnabled);
  EXPECT_EQ(list->currentClass, C::Archer);
}

TEST_F(InventoryItemList, OwnedItemsComeFirstThenUnlockedThenLockedEachInListOrder) {
  // Warrior unlock levels: Weapon Legendary 60, Armor Epic 5, Helmet Legendary 12.
  Add(C::WeaponShield, T::Weapon, R::Legendary, 0, 0, 1);  // locked
  Add(C::WeaponShield, T::Armor, R::Epic, 0, 0, 2);        // unlocked, not found yet
  Add(C::WeaponShield, T::Helmet, R::Legendary, 0, 1, 3);  // owned above the story level
  Add(C::WeaponShield, T::Helmet, R::Legendary, 0, 0, 4);  // locked
  Add(C::WeaponShield, T::Armor, R::Common, 0, 0, 5);      // unlocked
  Add(C::WeaponShield, T::Weapon, R::Rare, 2, 0, 6);       // owned
  list->RefreshItemsCount();
  // No sort has run, so inside each group the order is that of adding: 3 before 6, 2 before 5, 1
  // before 4. Item 3 leads although it unlocks only at 12, because one part makes it owned.
  list->SetClassFilter(C::WeaponShield, true);
  EXPECT_EQ(Indices(list->itemsInScroll), (std::vector<int32_t>{3, 6, 2, 5, 1, 4}));
}

TEST_F(InventoryItemList, IconsSitInARowUnderTheContainerAndTheContentFitsThem) {
  for (int32_t i = 0; i < 5; ++i) Add(C::Mage, T::Helmet, R::Rare, 1, 0, i);
  list->RefreshItemsCount();
  list->InitSetup();
  list->SetClassFilter(C::Mage, true);
  ASSERT_EQ(list->iconsInScroll.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    ItemIcon* icon = list->iconsInScroll[k].Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTransform()->Parent(), list->container.Get());
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    const Engine::Vector3 at = icon->GetTransform()->LocalPosition();
    // Icons stand 166 apart after a margin of 90, all scaled by 0.77: the first at 69.3, the
    // second at 256 x 0.77 = 197.12.
    EXPECT_NEAR(at.x, (k * 166.0f + 90) * 0.77f, 1e-3f) << k;
    EXPECT_FLOAT_EQ(at.y, -50);
    EXPECT_NEAR(icon->GetTransform()->LocalScale().x, 0.77f, 1e-6f);
  }
  EXPECT_NEAR(list->iconsInScroll[0]->GetTransform()->LocalPosition().x, 69.3f, 1e-3f);
  // The length is counted to the last icon's step plus 45, not plus a full step: (664 + 45) x 0.77
  // = 545.93 for five icons.
  EXPECT_NEAR(list->scrollableArea->ContentLength(), (4 * 166.0f + 45) * 0.77f, 1e-3f);

  // Nothing passes: every icon of the pool is hidden and none is shown.
  list->SetClassFilter(C::Archer, true);
  EXPECT_TRUE(list->iconsInScroll.empty());
  // Looks through the whole pool, so an icon left showing from the mage's row would be found even
  // though the list no longer holds it.
  for (const auto& icon : pool->itemsIcon) EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
}

TEST_F(InventoryItemList, WithTheNewItemTrackUnlockedTheFirstIconIsTheTutorialsAndLaterHidden) {
  for (int32_t i = 0; i < 3; ++i) Add(C::Archer, T::Armor, R::Rare, 1, 0, i);
  list->RefreshItemsCount();
  // Has to be set before the filter call, since the rebuild is what chooses the tutorial's icon
  // for the first place.
  tutorial.newItem = EnumTutorialNewItem::Unlocked;
  list->SetClassFilter(C::Archer, true);
  ASSERT_EQ(list->iconsInScroll.size(), 3u);
  ItemIcon* first = list->iconsInScroll[0].Get();
  EXPECT_EQ(first, pool->tutoriaItemIcon.Get());
  // This icon sits one level deeper than the others: the list places its holder under the
  // container and leaves the icon inside it.
  Engine::Transform* holder = first->GetTransform()->Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Parent(), list->container.Get());
  EXPECT_NEAR(holder->LocalPosition().x, 69.3f, 1e-3f) << "the tutorial icon's holder is what is placed";
  EXPECT_TRUE(holder->GetGameObject()->ActiveInHierarchy());
  EXPECT_NE(list->iconsInScroll[1].Get(), first);
  EXPECT_TRUE(list->lastTimeWasTutorial);

  // With the track finished the next rebuild hides the holder, and an ordinary pool icon takes the
  // first place.
  tutorial.newItem = EnumTutorialNewItem::Finished;
  list->RefreshScroll();
  EXPECT_FALSE(holder->GetGameObject()->ActiveSelf());
  EXPECT_NE(list->iconsInScroll[0].Get(), first);
}

TEST_F(InventoryItemList, NewItemsAreCountedPerClassAndClosingGivesTheIconsBack) {
  // Class number c gets c + 1 new items, from 1 for the warrior to 8 for the shinobi. No two
  // counts are alike, so a counter credited to the wrong class would show.
  for (int32_t c = 0; c < static_cast<int32_t>(C::Count); ++c)
    for (int32_t n = 0; n <= c; ++n) Add(static_cast<C>(c), T::Helmet, R::Rare, 1, 0, n)->IsNew = true;
  Add(C::Mage, T::Armor, R::Rare, 1, 0, 99);  // not new
  list->RefreshItemsCount();
  for (int32_t c = 0; c < static_cast<int32_t>(C::Count); ++c)
    EXPECT_EQ(list->NewItemsCount(static_cast<C>(c)), c + 1) << c;
  EXPECT_EQ(list->readyForUpgradeItemsCountWarrior, 1);
  EXPECT_EQ(list->readyForUpgradeItemsCountShinobi, 8);
  // `Count` is the end mark of the classes and not a class itself, so it has no new items.
  EXPECT_EQ(list->NewItemsCount(C::Count), 0);

  list->SetClassFilter(C::Shinobi, true);
  ASSERT_FALSE(list->iconsInScroll.empty());
  // Switching the list's object off is what hands the icons back: they move under the pool again
  // and are hidden there.
  list->GetGameObject()->SetActive(false);
  for (const auto& icon : list->iconsInScroll) {
    EXPECT_EQ(icon->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
  }
}

class InventoryItemListLong : public ItemListFixture {
 protected:
  // More than the 104 items of the test, so the stop at 100 icons comes from the list and not from
  // an empty pool.
  int32_t PoolSize() const override { return 110; }
};

TEST_F(InventoryItemListLong, AtMostAHundredIconsArePlaced) {
  for (int32_t i = 0; i < 104; ++i) Add(C::Paladin, T::Weapon, R::Common, 1, 0, i);
  list->RefreshItemsCount();
  list->SetClassFilter(C::Paladin, true);
  // The limit applies to the icons alone; the filtered item list keeps all 104.
  EXPECT_EQ(list->itemsInScroll.size(), 104u);
  ASSERT_EQ(list->iconsInScroll.size(), 100u);
  // The last icon stands at 16524 x 0.77 = 12723.48. Floats of that size are about 0.001 apart,
  // hence the wider tolerance here.
  EXPECT_NEAR(list->iconsInScroll.back()->GetTransform()->LocalPosition().x, (99 * 166.0f + 90) * 0.77f, 1e-2f);
  EXPECT_NEAR(list->scrollableArea->ContentLength(), (99 * 166.0f + 45) * 0.77f, 1e-2f);
  size_t shown = 0;
  for (const auto& icon : pool->itemsIcon) shown += icon->GetGameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 100u);
}

class InventoryItemListSmallPool : public ItemListFixture {
 protected:
  // Fewer than the five items of the test, so the pool runs out partway through the row.
  int32_t PoolSize() const override { return 3; }
};

TEST_F(InventoryItemListSmallPool, ARowLongerThanThePoolShowsAsManyIconsAsThePoolHoldsEachOnce) {
  int32_t index = 0;
  for (R rarity : {R::Common, R::Rare, R::Epic, R::Legendary, R::Mythic}) Add(C::Mage, T::Armor, rarity, 1, 0, ++index);
  list->RefreshItemsCount();
  list->SetClassFilter(C::Mage, true);
  EXPECT_EQ(list->itemsInScroll.size(), 5u);
  ASSERT_EQ(list->iconsInScroll.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    // The icon holds the same record as the item at its place, so no icon was reused for a later
    // item.
    EXPECT_EQ(list->iconsInScroll[k]->jsonEntity, list->itemsInScroll[k]) << "icon " << k << " shows its own item";
    EXPECT_NEAR(list->iconsInScroll[k]->GetTransform()->LocalPosition().x, (k * 166.0f + 90) * 0.77f, 1e-3f);
  }
}

// ================================================================ scroll

class InventoryItemListScroll : public ItemListFixture {
 protected:
  // The screen at half scale and off the origin: the visible area is
  // measured in world units, 1000 x 0.5 - 60.
  void SetUp() override {
    ItemListFixture::SetUp();
    // Away from the origin, so that a measure taken from a position instead of a distance would
    // not give 440.
    screen->GetTransform()->SetLocalPosition({-300, 40, 0});
    screen->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  }
  // Opening schedules the measuring, the filter places the icons, and two frames let the tenth of
  // a second pass. Items are added to those already there, so a test that fills again clears the
  // inventory first.
  void Fill(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Add(C::Archer, T::Helmet, R::Rare, 1, 0, i);
    list->InitSetup();
    list->SetClassFilter(C::Archer, true);
    host.Step(2);
  }
  Engine::UIScrollArea& Area() { return *list->scrollableArea.Get(); }
};

TEST_F(InventoryItemListScroll, TheVisibleLengthIsTheDistanceToTheEndAnchorLessSixty) {
  for (int32_t i = 0; i < 3; ++i) Add(C::Archer, T::Helmet, R::Rare, 1, 0, i);
  // A mark that the measuring would not produce, so the check after opening shows that it has not
  // run yet.
  Area().SetVisibleAreaLength(1);
  list->InitSetup();
  EXPECT_FLOAT_EQ(Area().VisibleAreaLength(), 1) << "not before a tenth of a second";
  host.Step(2);
  EXPECT_FLOAT_EQ(Area().VisibleAreaLength(), 440);
  // The measuring runs once per opening and does not repeat.
  EXPECT_FALSE(list->IsInvoking("CalculateVisibleArea"));
}

TEST_F(InventoryItemListScroll, HoldingAButtonScrollsEverFasterUntilReleased) {
  Fill(24);
  const float visible = Area().VisibleAreaLength();
  const float content = Area().ContentLength();
  ASSERT_FLOAT_EQ(visible, 440);
  ASSERT_NEAR(content, (23 * 166.0f + 45) * 0.77f, 1e-2f);

  Testing::LogCapture log;
  // Replays the rule: each frame dt x visible x (k + 0.5) / (content - visible), k += dt x 0.3.
  float expected = 0, k = 0;
  // With 24 icons the content is 2974.51 long, which leaves 2534.51 to scroll. The first move is
  // 0.1 x 440 x 0.5 / 2534.51, about 0.0087; k is then 0.03, so the next is about 0.0092.
  auto frame = [&](float direction) {
    expected += direction * 0.1f * visible * (k + 0.5f) / (content - visible);
    k += 0.1f * 0.3f;
  };
  list->buttonMoveRight->OnDown.Raise();
  frame(1);  // the first step runs at the press
  std::vector<float> steps;
  // Read after the press, so the first move is not among the compared steps.
  float before = Area().Value();
  for (int i = 0; i < 8; ++i) {
    host.Step(1);
    frame(1);
    steps.push_back(Area().Value() - before);
    before = Area().Value();
    EXPECT_NEAR(Area().Value(), expected, 1e-4f) << "frame " << i;
  }
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << "it speeds up";
  // Logged at the press alone, not at each of the moves that follow.
  EXPECT_EQ(log.Count(Engine::LogType::Info, "MoveRight"), 1u);

  list->buttonMoveRight->OnRelease.Raise();
  const float released = Area().Value();
  host.Step(5);
  EXPECT_FLOAT_EQ(Area().Value(), released);

  // Left starts slow again and moves back.
  k = 0;
  list->MoveLeftOnDown();
  frame(-1);
  host.Step(3);
  for (int i = 0; i < 3; ++i) frame(-1);
  list->MoveLeftOnUp();
  EXPECT_NEAR(Area().Value(), expected, 1e-4f);
  EXPECT_LT(Area().Value(), released);
}

TEST_F(InventoryItemListScroll, ContentThatFitsDoesNotScrollAndTheValueStaysWithinZeroToOne) {
  struct Case {
    int32_t items;  // 3 icons: content well below the visible length; 4: just below it
    float start;
    bool right;
  };
  // Three icons make 290.29 and four 418.11, both under the visible 440; zero items is the empty
  // list. The starts lie between the ends, so a push towards either one would be seen.
  const Case cases[] = {{3, 0.5f, true}, {3, 0.5f, false}, {4, 0.75f, true}, {4, 0.75f, false}, {0, 0.25f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << (c.right ? "right" : "left"));
    shared->allItemsInInventory.clear();
    Fill(c.items);
    ASSERT_LE(Area().ContentLength(), Area().VisibleAreaLength());
    Area().SetValue(c.start);
    c.right ? list->MoveRightOnDown() : list->MoveLeftOnDown();
    host.Step(10);
    c.right ? list->MoveRightOnUp() : list->MoveLeftOnUp();
    EXPECT_FLOAT_EQ(Area().Value(), c.start);
  }

  // Long content held to its end stops at 1.
  shared->allItemsInInventory.clear();
  Fill(8);
  ASSERT_GT(Area().ContentLength(), Area().VisibleAreaLength());
  list->MoveRightOnDown();
  // Eight icons make 929.39, leaving 489.39 to scroll. Even from zero about 16 moves reach the
  // end, so most of the 60 frames push against it and the value has to stay at 1.
  host.Step(60);
  list->MoveRightOnUp();
  EXPECT_FLOAT_EQ(Area().Value(), 1);
}

}  // namespace
