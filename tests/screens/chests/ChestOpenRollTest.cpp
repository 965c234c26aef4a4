// The chest opening's roll and grant: a free chest's currencies, items and
// count of openings, a bought chest's items only, one "reward" per item with
// its bought flag, the parts summed per inventory entry, the caller's
// callback between the inventory and the save, and the boosts shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "sdk/providers/PropertyMap.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LowestDraws.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using GMCalculator::Chests;

// The strings hold the JSON text that ToJson gives, quotes included, which is why a source is
// compared with "\"Regular\"" and not with the bare word.
struct Reward {
  std::string name, source;
  bool isBought;
};

// Sets up one hero, a stacked deck and the lowest random draws, so a test can predict where items
// land. Tests open chests through Open and then compare the controller, the wallet, the saved
// counter and the recorded rewards.
class ChestOpenRoll : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
    ExponeaManager::EventTracked().Add(recordReward);
    CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
    shared->BaseItems(shared->allItemsInInventory, EnumClass::WeaponShield);
    Testing::SetRewardLevel(30);
    // The starting count that tests measure against: a free opening takes it to 6, a bought one
    // leaves it at 5.
    Save().SetIntFromCore(Chests::ChestOpenedKey, 5);
    // The first hero's slot 2 (class 0 x 4 + slot 2) again and again, past
    // the roll's rerolls of a duplicate: every item of a chest lands on one
    // inventory entry.
    std::string deck = "[2";
    // With the first 2 this makes 201 equal entries. The closing bracket is added when the deck is
    // stored, and it must be stored before LoadGroupOfItems is called.
    for (int i = 0; i < 200; ++i) deck += ",2";
    Save().SetStringFromCore(Chests::GroupOfItemsKey, deck + "]");
    Chests::Instance()->LoadGroupOfItems();
  }
  void TearDown() override {
    // The delegate captures this fixture, so it has to leave the event list before the fixture is
    // destroyed.
    ExponeaManager::EventTracked().Remove(recordReward);
    CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 0;
    Engine::RunWideState::Reset();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Runs the roll and the grant in one go, at level 30, without calling Setup. A callback passed
  // here therefore runs before the caller has the returned pointer.
  ChestOpenPopupController* Open(EnumChestType type, bool bought, ChestOpenPopupController::Callback callback = {}) {
    auto* chest = Engine::GameObject::Create("ChestOpen")->AddComponent<ChestOpenPopupController>();
    chest->PrepareChest(type, std::move(callback), bought, false, false, 30);
    chest->EnqueueAndSaveItems();
    return chest;
  }

  // Declared first because cloud is built from it. Members are destroyed in reverse order, so the
  // host also outlives the others.
  Engine::TestHost host;
  Testing::CloudSaveCore cloud{host};
  Testing::RemoteParametersFake remote;
  Engine::ScopedRandomSource draws{std::make_shared<Testing::LowestDraws>()};
  SharedManager* shared = nullptr;
  std::vector<Reward> rewards;
  // The items' "reward" events, as sent.
  Engine::Delegate<void(const std::string&, const PropertyMap&)> recordReward{
      [this](const std::string& name, const PropertyMap& p) {
        // Drops rewards of other types, such as currencies, so the size of rewards can be compared
        // directly with the number of gained items.
        if (name != "reward" || !p.Find("type") || p.Find("type")->ToJson() != "\"Item\"") return;
        rewards.push_back({p.Find("name")->ToJson(), p.Find("source")->ToJson(), p.Find("isBought")->ToJson() == "true"});
      }};
};

TEST_F(ChestOpenRoll, AFreeChestGrantsEverythingAndCountsTheOpeningAfterItsRoll) {
  const float gold = shared->Gold();
  ChestOpenPopupController* chest = Open(EnumChestType::Regular, false);
  ASSERT_EQ(chest->gainedItems.size(), 2u);
  EXPECT_EQ(Save().GetIntFromCore(Chests::ChestOpenedKey, 0), 6);
  EXPECT_GT(chest->goldInChest, 0);
  EXPECT_FLOAT_EQ(shared->Gold(), gold + static_cast<float>(chest->goldInChest));
  EXPECT_EQ(SharedManager::chestFromSurvival(), static_cast<int32_t>(EnumChestType::Count));

  EXPECT_TRUE(chest->gainedItems[0]->IsNew);
  ASSERT_EQ(rewards.size(), 2u);
  for (const Reward& r : rewards) {
    EXPECT_FALSE(r.isBought);
    EXPECT_EQ(r.source, "\"Regular\"");
  }
  // Each comparison adds 0 or 1, so a kind of currency counts once whatever its amount. Two items
  // with gold and books alone would give 4.
  const int32_t shown = 2 + (chest->goldInChest > 0) + (chest->diamondsInChest > 0) + (chest->skipTokensInChest > 0) +
                        (chest->resourceInChest > 0) + (chest->booksInChest > 0);
  EXPECT_EQ(chest->allItemsCount, shown);
}

TEST_F(ChestOpenRoll, ItemsOfOneEntryAreAllQueuedAndTheirPartsSummedForIt) {
  const auto slot = shared->GetEntityFromInventory(EnumItemRarity::Common, Chests::GetType(2), EnumClass::WeaponShield);
  ASSERT_TRUE(slot);
  // Copied before the opening, because slot points to the live inventory entry and its quantity
  // changes with the grant.
  const int64_t before = slot->ItemQuantity;
  ChestOpenPopupController* chest = Open(EnumChestType::Big, false);
  ASSERT_EQ(chest->gainedItems.size(), 3u);
  // Three records of one entry: every record queued, the entry once.
  ASSERT_EQ(chest->quantityPerItem.size(), 1u);
  for (const auto& [entry, parts] : chest->quantityPerItem) {
    int64_t sum = 0;
    int records = 0;
    for (const auto& item : chest->gainedItems)
      if (item->Rarity == entry->Rarity && item->Type == entry->Type && item->ItemClass == entry->ItemClass) {
        // Three records of 4 parts, for example, must give one map value of 12.
        sum += item->ItemQuantity;
        ++records;
      }
    EXPECT_EQ(records, 3);
    EXPECT_EQ(parts, sum);
    EXPECT_EQ(chest->GainedParts(entry), parts);
    // Compares pointers, not contents: the map's key has to be the inventory's own entry, not an
    // equal copy.
    EXPECT_EQ(entry, slot);
    EXPECT_EQ(entry->ItemQuantity, before + parts) << "the inventory has them all";
  }
}

TEST_F(ChestOpenRoll, ABoughtChestGrantsNoGoldDiamondsOrSkinAndIsNotCounted) {
  const float gold = shared->Gold();
  const int32_t diamonds = shared->Diamonds();
  for (EnumChestType type : {EnumChestType::Regular, EnumChestType::Grand, EnumChestType::BigItems}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The fixture's list grows across openings, so without this the second chest's count would
    // include the first one's rewards.
    rewards.clear();
    ChestOpenPopupController* chest = Open(type, true);
    EXPECT_EQ(chest->goldInChest + chest->diamondsInChest + chest->skinsInChest, 0);
    EXPECT_FALSE(chest->gainedItems.empty());
    EXPECT_EQ(rewards.size(), chest->gainedItems.size());
    for (const Reward& r : rewards) EXPECT_TRUE(r.isBought);
  }
  // Checked after the loop, so one comparison covers all three openings together.
  EXPECT_FLOAT_EQ(shared->Gold(), gold);
  EXPECT_EQ(shared->Diamonds(), diamonds);
  EXPECT_EQ(Save().GetIntFromCore(Chests::ChestOpenedKey, 0), 5);
}

TEST_F(ChestOpenRoll, TheCallbackRunsOnceTheInventoryHasTheItemsAndBeforeTheSave) {
  // A value that no real quantity should match, kept if the callback never runs.
  int64_t partsAtCallback = -1;
  size_t savesAtCallback = 0;
  std::shared_ptr<JsonEntity_Item> entry;
  ChestOpenPopupController* chest = Open(EnumChestType::Regular, false, ChestOpenPopupController::Callback([&] {
    // The local chest is not assigned yet while Open is still running, so the controller is
    // reached through instance().
    ChestOpenPopupController* c = ChestOpenPopupController::instance();
    entry = c->quantityPerItem.begin()->first;
    partsAtCallback = entry->ItemQuantity;
    // Saves asked for before (the wallet's) are answered, so the next one shows.
    while (!cloud.data->pending.empty()) cloud.data->Complete(true);
    // Counted after the pending saves are drained. With 2 requests here, at least 3 must exist
    // once Open returns.
    savesAtCallback = cloud.data->saveRequests.size();
  }));
  ASSERT_TRUE(entry);
  // Equality with the final quantity also shows that nothing more was added after the callback.
  EXPECT_EQ(partsAtCallback, entry->ItemQuantity) << "the parts were in before the callback";
  // The entry may have held parts before the chest, so its quantity can exceed what the chest
  // gave.
  EXPECT_GE(entry->ItemQuantity, chest->quantityPerItem.begin()->second);
  EXPECT_GT(cloud.data->saveRequests.size(), savesAtCallback) << "the save comes after it";
}

TEST_F(ChestOpenRoll, AChampionsChestIsOneWhateverTypeCameAndFewHeroesHideTheirBoost) {
  auto* chest = Engine::GameObject::Create("ChestOpen")->AddComponent<ChestOpenPopupController>();
  // Calls PrepareChest directly, since Open fixes both flags to false and the level to 30. Nothing
  // is enqueued or saved in this test.
  chest->PrepareChest(EnumChestType::Grand, {}, false, true, true, 0);
  EXPECT_EQ(chest->currentChestType, EnumChestType::ChampionsChest);
  EXPECT_EQ(chest->bannerName, "ID_CHAMPIONSCHEST");
  EXPECT_EQ(chest->currentArenaLevel, 30) << "level 0: the level for rewards";
  chest->Setup();
  EXPECT_LT(chest->boostCharacters, 0) << "one hero lowers the quantities";
  EXPECT_FALSE(chest->characters.shown);
  EXPECT_FALSE(chest->subscription.shown);
  // The badge number is one above the league value: league 0 uses "badge1".
  EXPECT_EQ(chest->leagueBadgeSprite, "badge" + std::to_string(SharedManager::bestLeague() + 1));
}

}  // namespace
}  // namespace Quenthal
