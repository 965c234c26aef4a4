/*
 * Runs the inventory, item details and skills screens against small hand-made data and checks what
 * they count, show and remember. Data reaches them along three paths: as direct arguments, through
 * the shared game state, or through the save. The shared state must therefore be filled before a
 * screen reads it, and the saved tab is cleared around its test. Run-wide state is reset after
 * each test so that nothing carries over to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/SkillsPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/StandInRecorders.h"

namespace {

using namespace Quenthal;

class ItemHeroStandIns : public ::testing::Test {
 protected:
  // TearDown runs before the fixture's members are destroyed, so the reset happens while the host
  // and the cloud save still exist.
  void TearDown() override { Engine::RunWideState::Reset(); }
  template <class T>
  T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  // Must stay declared above the cloud save, which is built from it. Members are destroyed in
  // reverse order, so the host also outlives it.
  Engine::TestHost host;
  // The passed level lives in the save.
  Testing::CloudSaveCore cloud{host};
};

// ---------------------------------------------------------------- inventory

TEST_F(ItemHeroStandIns, TheItemScrollCountsNewAndUpgradeReadyItemsPerClass) {
  // The rarity is fixed at Rare so that the single cost looked up below applies to every item made
  // here.
  auto item = [](EnumClass itemClass, bool isNew, int32_t level, int64_t parts) {
    JsonEntity_Item made;
    made.ItemClass = itemClass;
    made.Rarity = EnumItemRarity::Rare;
    made.IsNew = isNew;
    made.ItemLevel = level;
    made.ItemQuantity = parts;
    return made;
  };
  // Asking the calculator for the cost, rather than writing a number, keeps the cases on either
  // side of the threshold when the balance changes.
  const int cost = UpgradeCosts::Instance()->GetUpgradeCostParts(4, EnumItemRarity::Rare, 0);
  auto* scroll = Create<InventoryItemScrollManager>();
  // The Mage items are two new ones, of which only the level 4 item with exactly the cost is
  // ready, and one that is a single part short. So the threshold is inclusive, giving 2 new and 1
  // ready. For the Archer, the surplus of 9 still counts as one ready item, while 999 parts at
  // level 0 count for nothing.
  scroll->RefreshItemsCount({item(EnumClass::Mage, true, 0, 0), item(EnumClass::Mage, true, 4, cost),
                             item(EnumClass::Mage, false, 4, cost - 1), item(EnumClass::Archer, false, 4, cost + 9),
                             item(EnumClass::Archer, false, 0, 999)});
  EXPECT_EQ(scroll->NewItemsCount(EnumClass::Mage), 2);
  EXPECT_EQ(scroll->ReadyForUpgradeCount(EnumClass::Mage), 1);
  EXPECT_EQ(scroll->NewItemsCount(EnumClass::Archer), 0);
  EXPECT_EQ(scroll->ReadyForUpgradeCount(EnumClass::Archer), 1) << "an item not found yet is never ready";
  // Count is passed as if it were a class, and must answer zero rather than fail.
  EXPECT_EQ(scroll->NewItemsCount(EnumClass::Count), 0);

  auto* screen = Create<InventoryPopupControllerNew>();
  EXPECT_EQ(screen->GetNewItemCountClass(EnumClass::Mage), 0) << "no scroll, no count";
  screen->scrollManager = scroll;
  EXPECT_EQ(screen->GetNewItemCountClass(EnumClass::Mage), 2);

  scroll->RefreshItemsCount({});
  EXPECT_EQ(scroll->NewItemsCount(EnumClass::Mage), 0) << "a recount starts from nothing";
}

TEST_F(ItemHeroStandIns, InventoryScreensReadTheItemsAndIngotsTheGameStateKeeps) {
  auto* shared = Create<SharedManager>();
  auto owned = std::make_shared<JsonEntity_Item>();
  owned->ItemClass = EnumClass::Mage;
  owned->Type = EnumItemType::Helmet;
  owned->Rarity = EnumItemRarity::Epic;
  owned->ItemLevel = 7;
  owned->IsNew = true;
  // The null entry is deliberate: the recount and the details lookup both have to get past it.
  shared->allItemsInInventory = {owned, nullptr};
  shared->Setingots(42);

  auto* scroll = Create<InventoryItemScrollManager>();
  // Without an argument the recount takes its items from the shared manager, which is why that was
  // created and filled first.
  scroll->RefreshItemsCount();
  EXPECT_EQ(scroll->NewItemsCount(EnumClass::Mage), 1) << "the recount walks the kept inventory";

  // The copy differs from the owned item only in level, 0 against 7. The lookup must still find
  // the owned entry, so level plays no part in the match, whereas the change of rarity further
  // down breaks it.
  JsonEntity_Item stale = *owned;
  stale.ItemLevel = 0;
  auto* details = Create<ItemDetailsPopupController>();
  details->Setup(stale, false);
  ASSERT_NE(details->jsonEntity, nullptr);
  EXPECT_EQ(details->jsonEntity, owned) << "the details work on the inventory's own entry";
  stale.Rarity = EnumItemRarity::Legendary;
  details->Setup(stale, false);
  EXPECT_EQ(details->jsonEntity->Rarity, EnumItemRarity::Legendary) << "an item the inventory lacks shows as given";

  auto* screen = Create<InventoryPopupControllerNew>();
  auto* hero = Create<PlayerUIController>();
  screen->Setup(hero, 1);
  EXPECT_EQ(screen->lastIngots, 42) << "the first display shows the balance at once";
  EXPECT_EQ(screen->CharacterToShow(), hero);
  Engine::Object::Destroy(hero->GetGameObject());
  // The step lets the destruction complete before the screen is asked for its hero again.
  host.Step();
  EXPECT_EQ(screen->CharacterToShow(), nullptr) << "a hero slot destroyed since reads as empty";
}

TEST_F(ItemHeroStandIns, HigherRaritiesShakeTheDetailsCameraHarder) {
  auto* tweens = Create<Testing::RecordingItemDetailsTweens>();
  // Seven rarities go in and five shakes are expected, so Basic and Heroic at the two ends must
  // record nothing. The order of this list matters, because the loop below requires each shake to
  // be stronger than the one before.
  for (auto rarity : {EnumItemRarity::Basic, EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                      EnumItemRarity::Legendary, EnumItemRarity::Mythic, EnumItemRarity::Heroic})
    tweens->ShakeCamera(rarity);
  const std::vector<float>& shakes = tweens->shakes;
  ASSERT_EQ(shakes.size(), 5u) << "only Common to Mythic shake";
  for (size_t i = 1; i < shakes.size(); ++i) EXPECT_GT(shakes[i], shakes[i - 1]);
}

TEST_F(ItemHeroStandIns, TheSkillsScreenOpensTheSavedTabOnlyWhenAskedTo) {
  auto& save = VARNSaveLoadManager::Instance();
  save.DeleteKey("LastSkillTab");
  auto* skills = Create<SkillsPopupController>();
  // Asks for the saved tab while nothing is saved. The result is Characters, not the Passive
  // passed in, so the second argument is not the fallback.
  skills->Setup(true, SkillsPopupController::SkillTab::Passive);
  EXPECT_EQ(skills->currentSkillTab, SkillsPopupController::SkillTab::Characters) << "nothing saved";
  save.SetIntFromCore("LastSkillTab", static_cast<int32_t>(SkillsPopupController::SkillTab::Passive));
  // Passive is saved by now, but without the request for it the tab passed in is taken as it is,
  // even Unselected.
  skills->Setup(false, SkillsPopupController::SkillTab::Unselected);
  EXPECT_EQ(skills->currentSkillTab, SkillsPopupController::SkillTab::Unselected);
  // The saved Passive wins over the Characters passed in.
  skills->Setup(true, SkillsPopupController::SkillTab::Characters);
  EXPECT_EQ(skills->currentSkillTab, SkillsPopupController::SkillTab::Passive);
  save.DeleteKey("LastSkillTab");
}

}  // namespace
