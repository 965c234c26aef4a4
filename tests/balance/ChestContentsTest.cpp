/*
 * Checks what chests give: the class, type, rarity and quantity of their items, and the deck that
 * classes and types are drawn from. The fixture installs Draws as the random source, so a test
 * scripts the numbers that Chests receives and then counts how often a range was asked for. Each
 * test first arranges the save values, hero states, unlock levels and remote parameters it needs,
 * and then calls Chests. A deck entry is one number, class * 4 + type, with the types in the order
 * helmet, armour, weapon, gear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/StoryManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/RandomStream.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::GMCalculator {
namespace {

using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;
using Chest = EnumChestType;

// Draws that tell the rarity rolls (the only draws in [0, 100)) from the
// rest, and record every whole-number range asked for. Unscripted rolls give
// 99 (no luck), other whole numbers their lowest value, reals their low end.
class Draws : public Engine::RandomSource {
 public:
  // Answers for the range [0, 100), used up from the front. The other whole-number draws take
  // theirs from others, so scripting a rarity does not shift the class and type draws.
  std::deque<int32_t> rolls;
  std::deque<int32_t> others;
  std::vector<std::pair<int32_t, int32_t>> ranges;

  int32_t Range(int32_t min, int32_t max) override {
    ranges.emplace_back(min, max);
    std::deque<int32_t>& queue = min == 0 && max == 100 ? rolls : others;
    if (queue.empty()) return min == 0 && max == 100 ? 99 : min;
    const int32_t value = queue.front();
    queue.pop_front();
    // Keeps a scripted value inside the range asked for, whose upper end is exclusive: a 1 offered
    // to [0, 1) becomes 0.
    return std::clamp(value, min, max - 1);
  }
  // Real draws are not recorded, so Count sees whole-number draws alone.
  float Range(float min, float) override { return min; }
  float Value() override { return 0; }
  void InitState(int32_t) override {}
  Engine::Vector2 InsideUnitCircle() override { return {}; }

  size_t Count(int32_t min, int32_t max) const {
    return static_cast<size_t>(std::count(ranges.begin(), ranges.end(), std::make_pair(min, max)));
  }
};

class ChestContents : public Testing::CloudSaveFixture {
 protected:
  // Five opened chests are past the scripted first ones, and reward level 200 is high enough for
  // the tests to lock items by setting 1000. Tests that need another start override these values.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    chests = Chests::Instance();
    Quenthal::Testing::SetRewardLevel(200);
    SetOpened(5);
  }
  void TearDown() override {
    CloudSaveFixture::TearDown();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  static void SetOpened(int opened) { Save().SetIntFromCore(Chests::ChestOpenedKey, opened); }
  // The default "none" sets a key that was not written apart from a saved deck.
  static std::string SavedDeck() { return Save().GetStringFromCore(Chests::GroupOfItemsKey, "none"); }
  // States 1 (unlocked) or 2 (in the party).
  static void Unlock(std::initializer_list<std::pair<C, int>> states) {
    for (auto [enumClass, state] : states) CharactersManager::GetCharacterInfo(enumClass).state = state;
  }
  // The party slots name heroes by their save ids: WeaponShield 0, Archer 1,
  // Mage 2, Assassin 3, Reaper 4, Spearman 5.
  static void Party(int first, int second, int third) {
    Save().SetIntFromCore("firstCharacterID", first);
    Save().SetIntFromCore("secondCharacterID", second);
    Save().SetIntFromCore("thirdCharacterID", third);
  }
  // Goes through the save, so the text is parsed and checked just as a stored deck would be;
  // afterwards both the save and memory hold it.
  void LoadDeck(const std::string& text) {
    Save().SetStringFromCore(Chests::GroupOfItemsKey, text);
    chests->LoadGroupOfItems();
  }
  static int Parts(R rarity) { return UpgradeCosts::Instance()->GetUpgradeCostParts(0, rarity, 1); }
  // Every row of the rarity unlocks only at this story level.
  static void LockRarity(R rarity, int level) {
    // Covers all four item types and all three class columns, so no draw of class or type can
    // escape the lock. A level of 0 opens the rarity again.
    Items* items = Items::Instance();
    for (auto* rows : {&items->statisticsWeapon, &items->statisticsArmor, &items->statisticsHelmet,
                       &items->statisticsAdditionalGear}) {
      ValuesItemStatistics& row = rows->at(rarity);
      row.unlockLevelWarrior = row.unlockLevelArcher = row.unlockLevelMage = level;
    }
  }

  // Must stand before scopedDraws, which is initialised from it; members are built in the order
  // they are declared.
  std::shared_ptr<Draws> draws = std::make_shared<Draws>();
  Engine::ScopedRandomSource scopedDraws{draws};
  Testing::RemoteParametersFake remote;
  Chests* chests = nullptr;
};

// An expected item. A negative quantity means that the amount is not checked.
struct Item {
  R rarity;
  T type;
  C enumClass;
  int64_t quantity;
};
std::vector<Item> Summary(const std::vector<ItemStats>& items) {
  std::vector<Item> out;
  for (const ItemStats& item : items) out.push_back({item.RARITY, item.TYPE, static_cast<C>(item.CLASS), item.QUANTITY});
  return out;
}
void ExpectItems(const std::vector<ItemStats>& items, const std::vector<Item>& expected, const std::string& label) {
  const std::vector<Item> got = Summary(items);
  // Stops before the loop would index past the shorter list. It leaves this helper and not the
  // test that called it.
  ASSERT_EQ(got.size(), expected.size()) << label;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].rarity, expected[i].rarity) << label << " item " << i;
    EXPECT_EQ(got[i].type, expected[i].type) << label << " item " << i;
    EXPECT_EQ(got[i].enumClass, expected[i].enumClass) << label << " item " << i;
    if (expected[i].quantity >= 0) {
      EXPECT_EQ(got[i].quantity, expected[i].quantity) << label << " item " << i;
    }
  }
}

// ---- The deck -------------------------------------------------------------------------

TEST_F(ChestContents, ADeckHoldsEveryPairOfEachUnlockedClassTwiceShuffledForward) {
  Unlock({{C::WeaponShield, 1}, {C::Mage, 1}, {C::Archer, 2}});
  draws->others = {23};  // the first swap takes the last entry; every later j is i
  // Three classes, four types and two copies make 24 entries. The script is used up by the first
  // draw; later draws get the low end of their range, so those entries swap with themselves.
  chests->ResetItemsGroup();
  ASSERT_TRUE(chests->groupOfItems);
  const std::vector<int>& deck = *chests->groupOfItems;
  ASSERT_EQ(deck.size(), 24u);
  std::map<int, int> copies;
  for (int entry : deck) ++copies[entry];
  // The enum values of WeaponShield, Archer and Mage, which differ from the save ids used by
  // Party.
  for (int enumClass : {0, 4, 5})
    for (int type = 0; type < 4; ++type) EXPECT_EQ(copies[enumClass * 4 + type], 2) << enumClass << "/" << type;
  // Built in roster order (WeaponShield, Archer, Mage), each entry twice.
  EXPECT_EQ(deck.front(), 23) << "the Mage's second gear swapped to the front";
  // The first swap exchanged places 0 and 23, so the entry 0 that was built first ends up last.
  EXPECT_EQ(deck.back(), 0);
  std::vector<std::pair<int32_t, int32_t>> expected;
  for (int i = 0; i < 23; ++i) expected.emplace_back(i, 24);
  EXPECT_EQ(draws->ranges, expected) << "j is drawn in [i, n) for i up to n - 2";
}

TEST_F(ChestContents, ASavedDeckIsDrawnFromItsEndAndSavedWithoutSpaces) {
  Unlock({{C::Mage, 2}});
  // 20 is 5 * 4 + 0, the Mage's helmet, and 21 the armour. The end of the list is drawn first, so
  // the armour comes out before the helmet.
  LoadDeck("[20,21]");
  ItemStats first = chests->GetItemInChest(Chest::Regular, 0, 1);
  ItemStats second = chests->GetItemInChest(Chest::Regular, 1, 1);
  EXPECT_EQ(static_cast<C>(first.CLASS), C::Mage);
  EXPECT_EQ(first.TYPE, T::Armor);
  EXPECT_EQ(static_cast<C>(second.CLASS), C::Mage);
  EXPECT_EQ(second.TYPE, T::Helmet);

  // A Regular chest holds two items and so takes 21 and 20, leaving the two entries in front of
  // them.
  LoadDeck("[5,4,20,21]");
  chests->GetItemsInChest(Chest::Regular, 1);
  EXPECT_EQ(SavedDeck(), "[5,4]") << "what is left is saved, in list order";
}

TEST_F(ChestContents, ASavedDeckThatIsNoListOfItemsIsBuiltAnewAtTheNextDraw) {
  Unlock({{C::Archer, 2}});
  // An object, a cut-off list, a text element, a negative entry, one past the largest entry 31,
  // and a fraction. One bad entry discards the whole deck.
  for (const char* text : {"{\"a\":1}", "[20,", "[20,\"21\"]", "[20,-1]", "[20,32]", "[2.5]"}) {
    Testing::LogCapture log;
    LoadDeck(text);
    EXPECT_FALSE(chests->groupOfItems) << text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << text;
    ItemStats item = chests->GetItemInChest(Chest::Regular, 0, 1);
    EXPECT_EQ(static_cast<C>(item.CLASS), C::Archer) << text << ": drawn from a new deck";
    ASSERT_TRUE(chests->groupOfItems);
    // One class gives eight entries, and the draw just made took one of them.
    EXPECT_EQ(chests->groupOfItems->size(), 7u) << text;
  }
  Save().SetStringFromCore(Chests::GroupOfItemsKey, "");
  chests->LoadGroupOfItems();
  ASSERT_TRUE(chests->groupOfItems);
  EXPECT_EQ(chests->groupOfItems->size(), 8u) << "no saved deck builds one at once";
}

// ---- The first chests ------------------------------------------------------------------

TEST_F(ChestContents, TheFirstChestsAreScripted) {
  // An ASSERT, as the expected amounts are worked out from it: half of two plus one is 2, and two
  // plus one is 3.
  ASSERT_EQ(Parts(R::Common), 2) << "the quantities below assume two parts";
  LoadDeck("[7,7]");
  const std::string deckBefore = SavedDeck();
  // Mage is the first hero and Archer the second, so a script that mixed up the party slots with
  // the roster order would name the wrong class.
  Party(2, 1, 0);  // Mage, Archer, WeaponShield

  // Opened 0: the first hero's helmet and armour, Common, half the parts plus one.
  Unlock({{C::Mage, 2}});
  SetOpened(0);
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::Armor, C::Mage, 2}, {R::Common, T::Helmet, C::Mage, 2}}, "opened 0");
  // The scripts replace the class and type of the items, yet the chest still uses up its two deck
  // entries.
  EXPECT_TRUE(chests->groupOfItems->empty());
  EXPECT_EQ(SavedDeck(), deckBefore) << "an emptied deck is not saved";

  // Opened 1 with one class: the gear, then a weapon with the parts plus one.
  SetOpened(1);
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::AdditionalGear, C::Mage, 2}, {R::Common, T::Weapon, C::Mage, 3}}, "opened 1, one class");

  // Opened 1 with two classes: the second hero's weapon and gear.
  Unlock({{C::Archer, 2}});
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::AdditionalGear, C::Archer, 2}, {R::Common, T::Weapon, C::Archer, 3}},
              "opened 1, two classes");

  // Opened 2 with two in the party: slot 1 is the first hero's Rare weapon, one part.
  SetOpened(2);
  // Only slot 1 is scripted here, with the Rare weapon for the Mage, the first hero; the Archer's
  // armour in slot 0 is Common.
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::Armor, C::Archer, 2}, {R::Rare, T::Weapon, C::Mage, 1}}, "opened 2");

  // Opened 3 with two in the party: slot 1 is the second hero's Rare helmet.
  SetOpened(3);
  LoadDeck("[20,20]");
  std::vector<ItemStats> fourth = chests->GetItemsInChest(Chest::Regular, 1);
  ASSERT_EQ(fourth.size(), 2u);
  EXPECT_EQ(fourth[1].RARITY, R::Rare);
  // Slot 0 is left unchecked, since at this count only slot 1 is scripted.
  EXPECT_EQ(fourth[1].TYPE, T::Helmet);
  EXPECT_EQ(static_cast<C>(fourth[1].CLASS), C::Archer);
}

TEST_F(ChestContents, ABigFirstChestDrawsItsRandomThirdEntryFirst) {
  Party(0, 1, 2);
  Unlock({{C::WeaponShield, 2}});
  SetOpened(0);
  // The first draw that is no rarity roll picks the type of slot 0, and 3 is the additional gear.
  draws->others = {3};
  std::vector<ItemStats> items = chests->GetItemsInChest(Chest::Big, 1);
  ExpectItems(items,
              {{R::Common, T::AdditionalGear, C::WeaponShield, -1},
               {R::Common, T::Armor, C::WeaponShield, -1},
               {R::Common, T::Helmet, C::WeaponShield, -1}},
              "Big, opened 0");
  // One type draw for three items: the armour and the helmet come from the script.
  EXPECT_EQ(draws->Count(0, 4), 1u);
}

TEST_F(ChestContents, WithoutForcedCommonChestsTheScriptsStillHold) {
  // With no chest forced to Common, the rarity of the first chest is rolled, while its classes and
  // types remain scripted.
  remote.remote["_GAME_CHEST_NUMBER_FORCED_RARITY_COMMON"] = "0";
  Party(0, 1, 2);
  Unlock({{C::WeaponShield, 2}, {C::Archer, 2}});
  SetOpened(0);
  draws->rolls = {0, 99, 99};  // slot 0 rolls a Legendary
  // Slot 0 rolled the Legendary armour but is listed second, because items are returned lowest
  // rarity first. The quantities follow the rarity that was rolled.
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::Helmet, C::WeaponShield, Parts(R::Common) / 2 + 1},
               {R::Legendary, T::Armor, C::WeaponShield, Parts(R::Legendary) / 2 + 1}},
              "opened 0, nothing forced");
  SetOpened(2);
  // The rolls have run out, so each further one gives 99 and slot 0 stays Common. The Rare weapon
  // of slot 1 comes from the script.
  ExpectItems(chests->GetItemsInChest(Chest::Regular, 1),
              {{R::Common, T::Armor, C::Archer, -1}, {R::Rare, T::Weapon, C::WeaponShield, 1}}, "opened 2");
}

// ---- Rarities --------------------------------------------------------------------------

TEST_F(ChestContents, GuaranteedRaritiesComeFirstWithoutAFreeRoll) {
  Unlock({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}});
  // Each list gives the guaranteed rarity by slot, rarest first, and fills the chest completely,
  // so no slot is left for a free roll.
  const std::vector<std::pair<Chest, std::vector<R>>> cases = {
      {Chest::SmallItems, {R::Rare, R::Rare}},
      {Chest::MediumItems, {R::Epic, R::Rare, R::Rare, R::Rare}},
      {Chest::BigItems, {R::Legendary, R::Epic, R::Epic, R::Rare, R::Rare, R::Rare}},
      {Chest::ChestForGold, {R::Epic, R::Rare}},
  };
  for (const auto& [chest, bySlot] : cases) {
    // Cleared for each chest, so the count of free rolls at the end covers both the slot-by-slot
    // questions and the opening of the whole chest.
    draws->ranges.clear();
    for (size_t id = 0; id < bySlot.size(); ++id)
      EXPECT_EQ(chests->GetItemRarity(chest, static_cast<int>(id)), bySlot[id])
          << static_cast<int>(chest) << " slot " << id;
    // Relies on the rarity enum rising from Common to Legendary.
    std::vector<R> sorted = bySlot;
    std::sort(sorted.begin(), sorted.end());
    std::vector<R> returned;
    for (const ItemStats& item : chests->GetItemsInChest(chest, 10)) returned.push_back(item.RARITY);
    EXPECT_EQ(returned, sorted) << static_cast<int>(chest) << ": returned lowest rarity first";
    EXPECT_EQ(draws->Count(0, 100), 0u) << static_cast<int>(chest) << " rolled a free rarity";
  }
}

TEST_F(ChestContents, AFreeRollDrawsThreeNumbersBeforeComparingThem) {
  // A Regular chest's chances: Legendary 1, Epic 4, Rare 10.
  const std::vector<std::pair<std::vector<int32_t>, R>> cases = {
      {{0, 99, 99}, R::Legendary}, {{1, 3, 99}, R::Epic},  {{0, 0, 0}, R::Legendary},
      {{1, 4, 9}, R::Rare},        {{1, 4, 10}, R::Common}, {{99, 99, 99}, R::Common},
  };
  // The three rolls stand for Legendary, Epic and Rare in that order, and a roll wins when it is
  // below its chance. With 1, 3, 99 the 1 misses the chance of 1 and the 3 beats 4, so the item is
  // Epic; with 1, 4, 10 all three miss. When several win, the rarest is taken.
  for (const auto& [rolls, rarity] : cases) {
    draws->rolls.assign(rolls.begin(), rolls.end());
    draws->ranges.clear();
    EXPECT_EQ(chests->GetItemRarity(Chest::Regular, 0), rarity) << rolls[0] << "," << rolls[1] << "," << rolls[2];
    // All three numbers are drawn even when the first wins, so the random sequence advances by the
    // same amount whatever the result.
    EXPECT_EQ(draws->Count(0, 100), 3u);
  }
  // A class chest: slot 0 Epic, slot 1 Rare, and its free rolls never Legendary.
  EXPECT_EQ(chests->GetItemRarity(Chest::ClassMage, 0), R::Epic);
  EXPECT_EQ(chests->GetItemRarity(Chest::ClassMage, 1), R::Rare);
  for (int id : {2, 3}) {
    // The leading 0 would be a Legendary in a Regular chest; here it is passed over and the two
    // 99s miss.
    draws->rolls = {0, 99, 99};
    EXPECT_EQ(chests->GetItemRarity(Chest::ClassMage, id), R::Common);
  }
  // The first chests are Common, whatever is drawn.
  SetOpened(2);
  draws->rolls = {0, 0, 0};
  EXPECT_EQ(chests->GetItemRarity(Chest::Big, 0), R::Common);
  Chests::forceLegendaryItemsOnly = true;
  // The flag wins over the Rare that SmallItems guarantees for this slot.
  EXPECT_EQ(chests->GetItemRarity(Chest::SmallItems, 1), R::Legendary);
}

TEST_F(ChestContents, ManyRegularRollsHitEachRarityAtItsShare) {
  // A fixed seed repeats the same sequence on each run, so the shares do not vary from run to run.
  auto stream = std::make_shared<Engine::RandomStream>(29);
  // Stands in for the scripted draws during this test, as the fixture's source would answer each
  // roll with 99.
  Engine::ScopedRandomSource seeded(stream);
  // With three chests opened the rolls are no longer forced to Common.
  SetOpened(3);
  std::map<R, int> counts;
  constexpr int kRolls = 100'000;
  for (int i = 0; i < kRolls; ++i) ++counts[chests->GetItemRarity(Chest::Regular, 0)];
  // Each later rarity gets what the earlier ones leave: 1, then 4 % of 99, ...
  const std::vector<std::pair<R, double>> shares = {
      {R::Legendary, 1.0}, {R::Epic, 3.96}, {R::Rare, 9.504}, {R::Common, 85.536}};
  for (const auto& [rarity, percent] : shares)
    EXPECT_NEAR(100.0 * counts[rarity] / kRolls, percent, 0.3) << EnumName(rarity);
}

TEST_F(ChestContents, DisplayedChancesAndGuarantees) {
  // These are the chances as displayed: Common shows what the others leave of 100, which is 85,
  // and not the 85.536 that the successive rolls give.
  const std::vector<std::pair<R, float>> regular = {
      {R::Legendary, 1}, {R::Epic, 4}, {R::Rare, 10}, {R::Common, 85}};
  for (const auto& [rarity, chance] : regular) {
    EXPECT_FLOAT_EQ(chests->GetChestRarityChances(Chest::Regular, rarity, true), chance) << EnumName(rarity);
    EXPECT_EQ(chests->GetItemRarityProbability(Chest::Regular, rarity), static_cast<int>(chance));
  }
  // Outside the screens a rarity the story has not reached shows nothing.
  Quenthal::Testing::SetRewardLevel(9);
  // The last argument decides whether the story's progress matters. At reward level 9 a Legendary
  // shows 0 when it is false and its plain chance of 1 when it is true, while a Sponsor chest's
  // Rare keeps its 50.
  EXPECT_FLOAT_EQ(chests->GetChestRarityChances(Chest::Regular, R::Legendary, false), 0);
  EXPECT_FLOAT_EQ(chests->GetChestRarityChances(Chest::Sponsor, R::Rare, false), 50);
  EXPECT_FLOAT_EQ(chests->GetChestRarityChances(Chest::Regular, R::Legendary, true), 1);

  EXPECT_FLOAT_EQ(chests->GetChestRarityGuarantee(Chest::BigItems, R::Legendary), 1);
  EXPECT_FLOAT_EQ(chests->GetChestRarityGuarantee(Chest::BigItems, R::Epic), 2);
  EXPECT_FLOAT_EQ(chests->GetChestRarityGuarantee(Chest::BigItems, R::Common), 3);
}

// ---- Duplicates, classes and unlocks ---------------------------------------------------

TEST_F(ChestContents, ADuplicateIsRolledAgainAtMostFifteenTimes) {
  Unlock({{C::WeaponShield, 2}});  // one class, and every type draw gives a helmet
  std::vector<ItemStats> items = chests->GetItemsInChest(Chest::SmallItems, 1);
  ExpectItems(items, {{R::Rare, T::Helmet, C::WeaponShield, -1}, {R::Rare, T::Helmet, C::WeaponShield, -1}},
              "the last re-roll is kept");
  // One type draw for the first slot, one for the second, then fifteen more tries that give the
  // same helmet.
  EXPECT_EQ(draws->Count(0, 4), 1u + 1u + 15u);

  draws->ranges.clear();
  // The numbers go in pairs of class and type: 0, 0 for the first slot, 0, 0 for the duplicate,
  // and 0, 2 for the re-roll, which makes it a weapon.
  draws->others = {0, 0, 0, 0, 0, 2};  // class and type: the second slot's first re-roll differs
  items = chests->GetItemsInChest(Chest::SmallItems, 1);
  EXPECT_EQ(items[1].TYPE, T::Weapon);
  EXPECT_EQ(draws->Count(0, 4), 3u);
}

TEST_F(ChestContents, AnItemOutsideThePartyGoesToItsPartnerOnlyWhenThePartnerHoldsNone) {
  Party(0, 1, 2);  // WeaponShield, Archer, Mage
  Unlock({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}, {C::Assassin, 1}});
  SharedManager* state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // Builds an inventory with one entry, a Common Archer helmet of the given quantity. It matches
  // the drawn item in all but the class.
  auto held = [](int64_t quantity) {
    auto entity = std::make_shared<JsonEntity_Item>();
    entity->Rarity = R::Common;
    entity->Type = T::Helmet;
    entity->ItemClass = C::Archer;
    entity->ItemQuantity = quantity;
    return std::vector<std::shared_ptr<JsonEntity_Item>>{entity};
  };
  // The Archer receives the helmet when his entry exists with a quantity of 0. With three in
  // stock, or with no entry at all, it stays with the Assassin.
  const std::vector<std::pair<std::vector<std::shared_ptr<JsonEntity_Item>>, C>> cases = {
      {held(0), C::Archer}, {held(3), C::Assassin}, {{}, C::Assassin}};
  for (const auto& [inventory, owner] : cases) {
    state->allItemsInInventory = inventory;
    LoadDeck("[12]");  // the Assassin's helmet
    EXPECT_EQ(static_cast<C>(chests->GetItemInChest(Chest::Regular, 0, 1).CLASS), owner)
        << (inventory.empty() ? "no entry" : std::to_string(inventory[0]->ItemQuantity));
    // A class chest keeps its class.
    state->allItemsInInventory = held(0);
    draws->others = {0};
    // Slot 2 is a free roll, and unscripted it gives Common. The item thus matches the Archer's
    // empty entry, and the kind of chest is what keeps it with the Assassin.
    EXPECT_EQ(static_cast<C>(chests->GetItemInChest(Chest::ClassAssassin, 2, 1).CLASS), C::Assassin);
  }
}

TEST_F(ChestContents, ItemAndClassChestsStopRedrawingAfterAHundredDraws) {
  // Slot 0 is guaranteed Legendary in BigItems and Epic in ClassArcher. Both rarities unlock at
  // 1000, far above the reward level of 200, so no redraw can succeed.
  LockRarity(R::Legendary, 1000);
  LockRarity(R::Epic, 1000);
  Unlock({{C::WeaponShield, 2}, {C::Archer, 2}});
  const std::vector<std::pair<Chest, int>> cases = {{Chest::BigItems, 0}, {Chest::ClassArcher, 0}};
  for (const auto& [chest, slot] : cases) {
    Testing::LogCapture log;
    draws->ranges.clear();
    // Enough numbers for a class and a type in each of the hundred rounds. A queue that ran dry
    // would answer 0 and turn the last item into a helmet instead of armour.
    draws->others.assign(300, 1);
    ItemStats item = chests->GetItemInChest(chest, slot, 1);
    EXPECT_EQ(draws->Count(0, 4), 100u) << static_cast<int>(chest);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << static_cast<int>(chest);
    EXPECT_EQ(item.TYPE, T::Armor) << "the last draw stands";
  }
}

TEST_F(ChestContents, DeckChestsLowerALockedRarityNoFurtherThanCommon) {
  Unlock({{C::WeaponShield, 2}});
  LockRarity(R::Legendary, 1000);
  // Entry 2 is the WeaponShield's weapon, put in the deck so that the draw does not depend on a
  // shuffle.
  LoadDeck("[2]");
  draws->rolls = {0, 99, 99};
  // The roll gives a Legendary, which is locked, and the item drops one step to Epic, which is
  // open.
  EXPECT_EQ(chests->GetItemInChest(Chest::Regular, 0, 1).RARITY, R::Epic);

  // Nothing unlocked at any rarity: the item stays Common.
  for (R rarity : {R::Common, R::Rare, R::Epic}) LockRarity(rarity, 1000);
  LoadDeck("[2]");
  draws->rolls = {0, 99, 99};
  EXPECT_EQ(chests->GetItemInChest(Chest::Regular, 0, 1).RARITY, R::Common);

  // A Sponsor chest's rarity waits for the story's unlock, but not below Rare.
  for (R rarity : {R::Common, R::Rare, R::Epic, R::Legendary}) LockRarity(rarity, 0);
  // The locks on the items are gone, so what lowers the rolled Legendary now is the low reward
  // level.
  Quenthal::Testing::SetRewardLevel(4);
  LoadDeck("[2]");
  draws->rolls = {0, 99, 99};
  EXPECT_EQ(chests->GetItemInChest(Chest::Sponsor, 0, 1).RARITY, R::Rare);
}

TEST_F(ChestContents, ASponsorChestDrawsAnyClassForALockedItemTwentyTimesAtMost) {
  Unlock({{C::WeaponShield, 2}});
  LockRarity(R::Rare, 1000);
  LoadDeck("[2]");
  // The first two rolls miss and the third, for Rare, wins with 0.
  draws->rolls = {99, 99, 0};  // a Rare
  Testing::LogCapture log;
  ItemStats item = chests->GetItemInChest(Chest::Sponsor, 0, 1);
  // Unlike the other deck chests, a Sponsor chest keeps the rarity when the item is locked and
  // looks for another class and type.
  EXPECT_EQ(item.RARITY, R::Rare);
  EXPECT_EQ(draws->Count(0, 4), 20u);
  // Each failed draw logs its class and type; unscripted type draws give 0, hence the helmet each
  // time. The line that ends the search is logged once.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "<><> GetRandomClassId WeaponShield   Helmet"), 20u);
  EXPECT_EQ(log.Count(Engine::LogType::Error, " <<<>>> Break 3"), 1u);

  // An unlocked draw ends the search quietly.
  LockRarity(R::Rare, 0);
  LoadDeck("[2]");
  draws->rolls = {99, 99, 0};
  log.Clear();
  // The weapon is the deck's own entry. A redraw would have produced a helmet, so none took place.
  EXPECT_EQ(chests->GetItemInChest(Chest::Sponsor, 0, 1).TYPE, T::Weapon);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ChestContents, TheComponentLoadsTheSavedDeckWhenItStarts) {
  Engine::Object::Destroy(chests->GetGameObject());
  // The step lets the destroyed component go before a new one is asked for; the deck is saved in
  // between, so the new component has it to load.
  host->Step(1);
  Save().SetStringFromCore(Chests::GroupOfItemsKey, "[20,21]");
  Chests* started = Chests::Instance();
  // The deck is present but holds no entries, which differs from the absent deck that a rejected
  // save leaves. The saved entries appear after the next step.
  EXPECT_EQ(started->groupOfItems, std::vector<int>{}) << "built empty";
  host->Step(1);
  EXPECT_EQ(started->groupOfItems, (std::vector<int>{20, 21}));
}

TEST_F(ChestContents, LockedClassesInTheDeckArePassedOverWithinABudget) {
  Unlock({{C::Mage, 2}});
  // The two zeros at the end are drawn first, and they are skipped because the WeaponShield is
  // locked.
  LoadDeck("[20,0,0]");  // two WeaponShield helmets on top of a Mage helmet
  EXPECT_EQ(static_cast<C>(chests->GetItemInChest(Chest::Regular, 0, 1).CLASS), C::Mage);

  // No hero unlocked at all: the draws give up, and nothing is drawn for a class.
  Testing::SetRosterStates();
  Testing::LogCapture log;
  draws->ranges.clear();
  // With no class to choose from, WeaponShield is the fallback, and no random number is used up
  // for it.
  EXPECT_EQ(chests->GetRandomClassId(), C::WeaponShield);
  EXPECT_TRUE(draws->ranges.empty());
  ItemStats item = chests->GetItemInChest(Chest::Regular, 0, 1);
  EXPECT_EQ(static_cast<C>(item.CLASS), C::WeaponShield);
  EXPECT_TRUE(log.Contains(" <<<>>> Break 1"));
  // An item chest draws no deck entry, yet it falls back to the same class.
  item = chests->GetItemInChest(Chest::SmallItems, 0, 1);
  EXPECT_EQ(static_cast<C>(item.CLASS), C::WeaponShield);
}

// ---- Quantities ------------------------------------------------------------------------

TEST_F(ChestContents, QuantitiesFollowTheChestKind) {
  Party(0, 1, 2);
  Unlock({{C::WeaponShield, 2}});
  const Items& items = *Items::Instance();
  // The reals of the parts draw give their low end, so a draw is repeatable.
  auto expected = [&](Chest chest, int level, bool onlyMax) {
    // Repeats the calculation as a float product cut to a whole number, so a fraction in the
    // modifier drops the remainder.
    const float m = chests->GetChesItemData(chest).itemsQuantityModifier;
    return static_cast<int64_t>(m * static_cast<float>(items.GetItemQuantity(T::Helmet, R::Common, level, onlyMax)));
  };
  Quenthal::Testing::SetRewardLevel(40);
  // Deck chests use the level passed in, 7. SmallItems ignores it and takes the maximum amount for
  // level 41, one above the reward level just set.
  const std::vector<std::pair<Chest, int64_t>> cases = {
      {Chest::Regular, expected(Chest::Regular, 7, false)},
      {Chest::Grand, expected(Chest::Grand, 7, false)},
      {Chest::Boss, expected(Chest::Boss, 7, false)},
      {Chest::SmallItems, expected(Chest::SmallItems, 41, true)},
  };
  for (const auto& [chest, quantity] : cases) {
    LoadDeck("[0]");
    draws->rolls = {99, 99, 99};
    // Slot 9 lies past the guaranteed slots, so the rarity is a free roll, and the 99s make it
    // Common. Together with deck entry 0 this gives the Common helmet that expected assumes.
    EXPECT_EQ(chests->GetItemInChest(chest, 9, 7).QUANTITY, quantity) << static_cast<int>(chest);
  }

  // A Boss chest opened from the story map in hard mode gives ten times as many.
  ArenaMapPopupController* map = Engine::GameObject::Create("Map")->AddComponent<ArenaMapPopupController>();
  LoadDeck("[0]");
  // A map controller that is not in hard mode changes nothing; the flag set on the next line makes
  // the difference.
  EXPECT_EQ(chests->GetItemInChest(Chest::Boss, 9, 7).QUANTITY, expected(Chest::Boss, 7, false));
  map->isActiveHardMode = true;
  LoadDeck("[0]");
  EXPECT_EQ(chests->GetItemInChest(Chest::Boss, 9, 7).QUANTITY, expected(Chest::Boss, 7, false) * 10);
  // The parameter takes the place of the factor ten. Its comma is read as the decimal sign, and
  // the product is cut to a whole number.
  remote.remote["_GAME_HARDMODE_ITEMS_QUANTITY_MODIFIER_IN_BOSSCHEST"] = "2,5";
  LoadDeck("[0]");
  EXPECT_EQ(chests->GetItemInChest(Chest::Boss, 9, 7).QUANTITY,
            static_cast<int64_t>(static_cast<float>(expected(Chest::Boss, 7, false)) * 2.5f));
}

TEST_F(ChestContents, TheLegendaryFlagIsWrittenFalseByEveryRegularChest) {
  Unlock({{C::WeaponShield, 2}});
  Save().SetBoolFromCore(Chests::LastTimeLegendaryKey, true);
  chests->GetItemsInChest(Chest::Big, 1);
  // The default is the opposite of the expected value here and in the two reads below, so a
  // missing key cannot pass for a written one.
  EXPECT_TRUE(Save().GetBoolFromCore(Chests::LastTimeLegendaryKey, false)) << "only a Regular chest writes it";
  chests->GetItemsInChest(Chest::Regular, 1);
  EXPECT_FALSE(Save().GetBoolFromCore(Chests::LastTimeLegendaryKey, true));
  chests->GetTestItems(2, false);
  EXPECT_TRUE(Save().GetBoolFromCore(Chests::LastTimeLegendaryKey, false));
}

TEST_F(ChestContents, PlainItemRecordsTakeTheForcedLevelOrTheArenaLevel) {
  SharedManager* state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  state->SetCurrentArenaLevel(25);
  // The last argument forces the level when it is above 0; with 0, as in the last check, the arena
  // level of 25 is used. The quantity is a plain 1, with no parts calculation.
  ItemStats forced = chests->GetItemStats(R::Epic, T::Weapon, static_cast<int>(C::Paladin), 4);
  EXPECT_EQ(forced.LEVEL, 4);
  EXPECT_EQ(forced.QUANTITY, 1);
  EXPECT_EQ(forced.TIER, 2);
  EXPECT_EQ(forced.CLASS, static_cast<int>(C::Paladin));
  EXPECT_EQ(chests->GetItemStats(R::Epic, T::Weapon, 0, 0).LEVEL, 25);
}

}  // namespace
}  // namespace Quenthal::GMCalculator
