// Equipping: an inventory entry put on its hub hero and marked, the error
// of an item whose hero is not there, the offline stop, the saved equip
// queue, and the swap of two heroes' inventories.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using R = EnumItemRarity;
using T = EnumItemType;

// Puts one fake hub hero, a WeaponShield of power 500, at place 0 of the hub, next to a freshly
// loaded inventory. The fake notes each item it is told to wear, so a test can compare three
// things after a call: the marks in the list, the marks in the save and what the hero put on.
class Equipping : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    state->LoadInventoryObjects(0);
    // The warrior is in the party (2) and the archer is unlocked but outside it (1). The swap
    // tests rely on this difference: the first is dressed on the hub, the second is only marked.
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 1}});
    CharactersManager::isInitialized = true;
    warrior = TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield, 500);
    state->PlayerUI[0] = MenuHeroView(warrior);
  }
  // The saves asked for are answered, so the next test's saves are not
  // held behind them.
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }

  // Returns the record that the list holds, so a change through it changes the inventory. The
  // class comes first here, while GetEntityFromInventory takes the rarity first.
  std::shared_ptr<JsonEntity_Item> Entry(EnumClass heroClass, R rarity, T slot) const {
    return state->GetEntityFromInventory(rarity, slot, heroClass);
  }
  // A record of the entry as a screen holds it: a copy, not the entry.
  std::shared_ptr<JsonEntity_Item> Copy(EnumClass heroClass, R rarity, T slot) const {
    // The entry is dereferenced without a check, so the inventory has to be loaded and hold that
    // class, rarity and slot.
    return std::make_shared<JsonEntity_Item>(*Entry(heroClass, rarity, slot));
  }
  // The rarities marked equipped in that class's slot, in the list or in the save.
  std::vector<R> Marked(EnumClass heroClass, T slot) const {
    // Comparing the result with a vector of one rarity checks two things: that rarity is marked,
    // and no second one is left marked in the slot.
    std::vector<R> marked;
    for (const auto& entry : state->allItemsInInventory)
      if (entry->ItemClass == heroClass && entry->Type == slot && entry->IsEquiped) marked.push_back(entry->Rarity);
    return marked;
  }
  static std::vector<R> SavedMarked(EnumClass heroClass, T slot) {
    std::vector<R> marked;
    const auto saved = Engine::JsonReader::Parse(
        VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, ""));
    for (const Engine::JsonValue& element : saved.value.Items()) {
      // An element that does not read as an item is passed over.
      auto entry = JsonEntity_Item::CreateFromJSON(element, EnumClass::Count, false);
      if (entry && entry->ItemClass == heroClass && entry->Type == slot && entry->IsEquiped)
        marked.push_back(entry->Rarity);
    }
    return marked;
  }
  static std::string SavedInventory() {
    return VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, "");
  }

  TestSupport::NetworkReachabilityFake network;
  SharedManager* state = nullptr;
  TestSupport::FakeMenuHero* warrior = nullptr;
};

TEST_F(Equipping, ARareHelmetOverTheCommonOneLeavesOneMarkedHelmetInTheListAndTheSave) {
  // The starting inventory marks the Common entries. Asserted first, because the test is about
  // this mark going away.
  ASSERT_EQ(Marked(EnumClass::WeaponShield, T::Helmet), std::vector<R>{R::Common});
  // Cleared so that finding it set afterwards can only come from the equip call.
  state->saveCharacterIsDirty = false;
  // The argument is a copy, so the mark has to reach the matching entry of the list and not just
  // the record passed in.
  state->EquipItemBase(Copy(EnumClass::WeaponShield, R::Rare, T::Helmet));

  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Helmet), std::vector<R>{R::Rare});
  EXPECT_EQ(SavedMarked(EnumClass::WeaponShield, T::Helmet), std::vector<R>{R::Rare});
  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Armor), std::vector<R>{R::Common}) << "other slots untouched";
  EXPECT_EQ(Marked(EnumClass::Archer, T::Helmet), std::vector<R>{R::Common}) << "other classes untouched";
  // The note gives the slot and then the rarity as numbers: 0 is the helmet and 2 is Rare. The
  // Epic weapon of the queue test reads "Wear(2 3)".
  EXPECT_EQ(warrior->notes, std::vector<std::string>{"Wear(0 2)"});
  EXPECT_TRUE(state->saveCharacterIsDirty) << "the hero's record was saved";
}

TEST_F(Equipping, AnItemWhoseHeroIsNotOnTheHubIsLoggedAndChangesNothing) {
  // The whole saved text is kept, so a change to an entry of some other class or slot would be
  // found as well.
  const std::string before = SavedInventory();
  Testing::LogCapture log;
  state->EquipItemBase(Copy(EnumClass::Mage, R::Epic, T::Weapon));
  // The message names the class found on the hub and then the class the item is for.
  EXPECT_TRUE(log.Contains("WeaponShield != Mage"));
  EXPECT_EQ(SavedInventory(), before);
  EXPECT_EQ(Marked(EnumClass::Mage, T::Weapon), std::vector<R>{R::Common});
  EXPECT_TRUE(warrior->notes.empty());
}

TEST_F(Equipping, OfflineTheNoInternetPopupShowsAndNothingChanges) {
  int popups = 0;
  NeighbourEntry<void()> popup{SharedManagerNeighbours::ShowNoInternetPopup, [&] { ++popups; }};
  // The equip below is the one that succeeds in the first test of this fixture, so the missing
  // network is the only reason for it to stop.
  network.Set(false);
  const std::string before = SavedInventory();
  state->saveCharacterIsDirty = false;
  state->EquipItemBase(Copy(EnumClass::WeaponShield, R::Rare, T::Helmet));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Helmet), std::vector<R>{R::Common});
  EXPECT_EQ(SavedInventory(), before);
  EXPECT_TRUE(warrior->notes.empty());
  EXPECT_FALSE(state->saveCharacterIsDirty);
}

TEST_F(Equipping, TheQueueKeepsARecordOnceIsStoredLastFirstAndRestoredInStoredOrder) {
  auto helmet = Copy(EnumClass::WeaponShield, R::Rare, T::Helmet);
  auto weapon = Copy(EnumClass::WeaponShield, R::Epic, T::Weapon);
  state->AddItemToEquipList(helmet);
  // The same shared pointer a second time. The copy for the weapon further down is another object
  // and is queued.
  state->AddItemToEquipList(helmet);
  EXPECT_EQ(state->listToEquip.size(), 1u) << "the same record object is queued once";
  state->AddItemToEquipList(weapon);
  const auto stored = Engine::JsonReader::Parse(
      VARNSaveLoadManager::Instance().GetString(SharedManager::ItemsForEquipKey, ""));
  // Asserted before the elements are read by index. The order in the text is the reverse of the
  // queueing: helmet then weapon was queued, weapon (type 2) then helmet (type 0) is stored.
  ASSERT_TRUE(stored && stored.value.IsArray());
  ASSERT_EQ(stored.value.Size(), 2u);
  EXPECT_EQ(stored.value[0]["Type"].AsString(), "2") << "the last queued first";
  EXPECT_EQ(stored.value[1]["Type"].AsString(), "0");

  // As after a restart: the queue comes back from the device only.
  state->listToEquip.clear();
  state->ExecuteItemsForEquipFromSave();
  // The weapon is worn first although the helmet was queued first, because the stored order is
  // followed from its start and not turned round again.
  EXPECT_EQ(warrior->notes, (std::vector<std::string>{"Wear(2 3)", "Wear(0 2)"}));
  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Weapon), std::vector<R>{R::Epic});
  EXPECT_TRUE(state->listToEquip.empty());
  // A queue that has run is emptied on the device too, otherwise the next start would put the same
  // items on again.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(SharedManager::ItemsForEquipKey, ""), "[]");

  // An empty queue writes "[]" and wears nothing.
  warrior->notes.clear();
  state->ExecuteItemsForEquip();
  EXPECT_TRUE(warrior->notes.empty());
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(SharedManager::ItemsForEquipKey, ""), "[]");
}

// The game may close while the item details are open: the queue of the worn
// item then never ran, and only what reached the save comes back.
TEST_F(Equipping, SeveralUpgradesOfAWornItemOutliveARestartBeforeItsQueueRan) {
  for (const bool byIngots : {false, true}) {
    SCOPED_TRACE(byIngots ? "by ingots" : "by parts");
    // The second round loads what the first one saved. The armor then starts at the level reached
    // there, for example 0 to 3 by parts and then 3 to 6 by ingots, so the checks count from
    // levelBefore and not from 0.
    state->allItemsInInventory.clear();
    state->LoadInventoryObjects(0);
    auto armor = Entry(EnumClass::WeaponShield, R::Common, T::Armor);
    ASSERT_TRUE(armor->IsEquiped);
    // Parts, gold and ingots are set far above what three upgrades need, so that none of them is
    // refused for a shortage. The assert after the loop makes sure of it.
    armor->ItemQuantity = 100000;
    const int32_t levelBefore = armor->ItemLevel;
    state->SetGold(1.0e7f, "Test", true);
    state->SetIngots(1000000, "Test", true);
    for (int i = 0; i < 3; ++i)
      byIngots ? state->UpgradeCurrentItemByIngots(*armor, true, {}) : state->UpgradeCurrentItem(*armor, true, {});
    ASSERT_EQ(armor->ItemLevel, levelBefore + 3);

    // A restart: the inventory and the queue come back from the save only.
    state->allItemsInInventory.clear();
    // The equip queue is still waiting at this point, since nothing has run it after the upgrades.
    // Clearing it leaves the stored text as its only source.
    state->listToEquip.clear();
    state->LoadInventoryObjects(0);
    warrior->worn.clear();  // a new hero: only the queue can dress him
    state->ExecuteItemsForEquipFromSave();

    // Looked up again on purpose: the variable armor still holds the record from before the
    // restart and would show the new level even if nothing had been saved.
    EXPECT_EQ(Entry(EnumClass::WeaponShield, R::Common, T::Armor)->ItemLevel, levelBefore + 3);
    ASSERT_EQ(warrior->worn.count(T::Armor), 1u) << "the queue re-wore the armor";
    // Three upgrades were made before the queue ran. A queue that kept the record of the first one
    // would dress the hero at levelBefore + 1.
    EXPECT_EQ(warrior->worn.at(T::Armor).ItemLevel, levelBefore + 3) << "the hero wears every level paid for";
  }
}

TEST_F(Equipping, SwappedItemsTakeTheirNewOwnersEnchantmentUnlessEnchantmentsMove) {
  struct Case {
    const char* name;
    bool withEnchantments;
    bool warriorEnchanted;
    EnchantmentType expected;
    int32_t expectedLevel;
  } cases[] = {
      {"the new owner's", false, true, EnchantmentType::Ice, 3},
      {"none where the new owner had none", false, false, EnchantmentType::None, 0},
      {"its own", true, true, EnchantmentType::Fire, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->allItemsInInventory.clear();
    state->LoadInventoryObjects(0);
    state->SetDiamonds(5000, "Test", true);
    // The archer's armor carries Fire 2 in all three rounds. It differs from the warrior's Ice 3
    // and from None 0, so the result shows whose enchantment the armor ended up with.
    auto archerArmor = Entry(EnumClass::Archer, R::Epic, T::Armor);
    archerArmor->EnchantmentType = EnchantmentType::Fire;
    archerArmor->EnchantmentLevel = 2;
    auto warriorArmor = Entry(EnumClass::WeaponShield, R::Epic, T::Armor);
    warriorArmor->EnchantmentType = c.warriorEnchanted ? EnchantmentType::Ice : EnchantmentType::None;
    warriorArmor->EnchantmentLevel = c.warriorEnchanted ? 3 : 0;

    state->SwapInventoryItems(EnumClass::Archer, EnumClass::WeaponShield, c.withEnchantments);
    // The pointer was taken before the swap, so a changed class on it means that the record
    // changed hands in place and was not replaced by a new one.
    EXPECT_EQ(archerArmor->ItemClass, EnumClass::WeaponShield) << "the same entry, relabelled";
    EXPECT_EQ(archerArmor->EnchantmentType, c.expected);
    EXPECT_EQ(archerArmor->EnchantmentLevel, c.expectedLevel);
    // The swap costs 1000 diamonds, and moving the enchantments along does not change that price:
    // 5000 becomes 4000 in all three rounds.
    EXPECT_EQ(state->Diamonds(), 4000);
  }
}

TEST_F(Equipping, APartyHeroWearsTheOthersRaritiesWhichIsMarkedWithItsOwnAndPowers) {
  state->SetDiamonds(1000, "Test", true);
  // The warrior (in the party) wears a Rare helmet, the archer (outside) an
  // Epic weapon; the archer's stored power is 300.
  state->MarkItemEquiped(*Entry(EnumClass::WeaponShield, R::Rare, T::Helmet));
  state->MarkItemEquiped(*Entry(EnumClass::Archer, R::Epic, T::Weapon));
  // Set to 300, away from the warrior's 500, so that the exchange of powers can be seen
  // afterwards.
  PlayersDataController::SetClassPower(EnumClass::Archer, 300);

  state->SwapInventoryItems(EnumClass::Archer, EnumClass::WeaponShield, false);
  // The marks trade places slot by slot. The warrior had a Common weapon and a Rare helmet, the
  // archer an Epic weapon and a Common helmet; afterwards each class is marked with the rarities
  // the other one had.
  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Weapon), std::vector<R>{R::Epic});
  EXPECT_EQ(Marked(EnumClass::WeaponShield, T::Helmet), std::vector<R>{R::Common});
  EXPECT_EQ(Marked(EnumClass::Archer, T::Helmet), std::vector<R>{R::Rare});
  EXPECT_EQ(Marked(EnumClass::Archer, T::Weapon), std::vector<R>{R::Common});
  EXPECT_EQ(SavedMarked(EnumClass::Archer, T::Helmet), std::vector<R>{R::Rare});
  // The party hero put on what the archer wore; the archer is only marked.
  EXPECT_NE(std::find(warrior->notes.begin(), warrior->notes.end(), "Wear(2 3)"), warrior->notes.end());
  EXPECT_FLOAT_EQ(PlayersDataController::GetPower(EnumClass::Archer), 500) << "the warrior's former power";
  // 1000 diamonds are exactly the price, so a balance equal to the price is enough.
  EXPECT_EQ(state->Diamonds(), 0);
}

TEST_F(Equipping, ASwapWithoutEnoughDiamondsChangesNeitherItemsNorPowers) {
  // 40 diamonds are below the price of 1000. The power is set as well, because a swap exchanges it
  // along with the items and a refused one must leave both alone.
  state->SetDiamonds(40, "Test", true);
  PlayersDataController::SetClassPower(EnumClass::Archer, 300);
  const std::string before = SavedInventory();
  state->SwapInventoryItems(EnumClass::Archer, EnumClass::WeaponShield, false);
  EXPECT_EQ(SavedInventory(), before);
  EXPECT_EQ(Entry(EnumClass::Archer, R::Epic, T::Armor)->ItemClass, EnumClass::Archer);
  EXPECT_FLOAT_EQ(PlayersDataController::GetPower(EnumClass::Archer), 300);
  EXPECT_EQ(state->Diamonds(), 40);
  EXPECT_TRUE(warrior->notes.empty());
}

TEST_F(Equipping, SkillPointsStopAtTheCapAndNeedPointsLeft) {
  std::vector<std::string> popups;
  NeighbourEntry<void(const StateInformationPopup&)> popup{
      SharedManagerNeighbours::ShowInformationPopup, [&](const StateInformationPopup& p) { popups.push_back(p.titleKey); }};
  warrior->skillPointsLeft = 1;
  EXPECT_TRUE(state->DistributeSkillPoint(EnumSkillType::Charge, *warrior));
  EXPECT_EQ(warrior->skillPoints[EnumSkillType::Charge], 1);
  // Set by hand, so the check for points left does not depend on how the fake hero counts them
  // down.
  warrior->skillPointsLeft = 0;
  EXPECT_FALSE(state->DistributeSkillPoint(EnumSkillType::Charge, *warrior));
  // 25 is the cap. Points are left this time, so the refusal comes from the cap, and the second
  // popup title confirms which rule answered.
  warrior->skillPoints[EnumSkillType::Bash] = 25;
  warrior->skillPointsLeft = 4;
  EXPECT_FALSE(state->DistributeSkillPoint(EnumSkillType::Bash, *warrior));
  EXPECT_EQ(popups, (std::vector<std::string>{"ID_NO_SKILL_POINTS_AVAILABLE_TITLE", "ID_MAX_SKILL_LEVEL_REACHED_TITLE"}));
  state->ResetSkillPoints(*warrior);
  // The size is checked before the value is read, because reading a map with [] adds a missing
  // skill as 0 and would make the next check pass by itself.
  EXPECT_EQ(warrior->skillPoints.size(), static_cast<size_t>(EnumSkillType::Count));
  EXPECT_EQ(warrior->skillPoints[EnumSkillType::Bash], 0);
}

}  // namespace
