// The item inventory of the central state: the starting entries, loading and
// completing a save, the merge of granted items, the lookups and mutators,
// and the base-stat tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/save/SavedTextLimit.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/Converters.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/SetupJournal.h"

namespace {

using namespace Quenthal;

// The order in which the starting entries are made, and so their place in the list. A position is
// 20 times the class's place here, plus 4 times the rarity's, plus the slot's. The Archer's Rare
// Weapon is 20 + 4 + 0 = 24. The bare indexes in the tests below rest on this, so a reordering
// would make them point at other items.
constexpr EnumClass kCreationOrder[] = {EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                        EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                        EnumClass::Paladin,      EnumClass::Shinobi};
// The five rarities that have entries in the inventory. Others exist, such as Basic, but a granted
// item of that rarity finds no entry.
constexpr EnumItemRarity kRarities[] = {EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                                        EnumItemRarity::Legendary, EnumItemRarity::Mythic};
constexpr EnumItemType kSlots[] = {EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                                   EnumItemType::AdditionalGear};

// SetUp creates the state but does not load the inventory, so that a test can first store a text
// of its own and then see what LoadInventoryObjects makes of it. A test that forgets to load works
// on an empty list.
class InventoryStore : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }

  std::string Saved() { return VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, ""); }
  void Store(const std::string& text) {
    VARNSaveLoadManager::Instance().SetStringFromCore(SharedManager::InventorySaveKey, text);
  }
  // A granted part, as a chest hands it over.
  static std::shared_ptr<JsonEntity_Item> Part(EnumClass cls, EnumItemType type, EnumItemRarity rarity,
                                               int64_t parts) {
    // The 7 is the item level. It differs from the 0 of the starting entries, so a merge that took
    // over the granted level would be noticed.
    return Testing::InventoryRecord(cls, type, rarity, 7, parts, 1, 1);
  }
  std::vector<std::filesystem::path> Dumps() const {
    std::vector<std::filesystem::path> dumps;
    // Only names that begin with the dump prefix count. A directory is walked in no fixed order,
    // so a test with more than one dump has to sort what it reads.
    for (const auto& file : std::filesystem::directory_iterator(host->DataFolder()))
      if (file.path().filename().string().rfind(SharedManager::InventoryDumpPrefix, 0) == 0)
        dumps.push_back(file.path());
    return dumps;
  }

  SharedManager* state = nullptr;
};

TEST_F(InventoryStore, ANewPlayerGetsEveryClassRaritiesAndSlotsInCreationOrderCommonOnesWornAndSaved) {
  state->LoadInventoryObjects(0);
  const auto& list = state->allItemsInInventory;
  // 8 classes, 5 rarities and 4 slots make 160. Asserted, since the loops below index the list.
  ASSERT_EQ(list.size(), 160u);
  size_t i = 0;
  for (EnumClass cls : kCreationOrder)
    for (EnumItemRarity rarity : kRarities)
      for (EnumItemType slot : kSlots) {
        SCOPED_TRACE("entry " + std::to_string(i));
        ASSERT_NE(list[i], nullptr);
        const JsonEntity_Item& entry = *list[i];
        EXPECT_EQ(entry.ItemClass, cls);
        EXPECT_EQ(entry.Rarity, rarity);
        EXPECT_EQ(entry.Type, slot);
        EXPECT_EQ(entry.Index, static_cast<int32_t>(i)) << "indexes follow the creation order";
        const bool common = rarity == EnumItemRarity::Common;
        EXPECT_EQ(entry.ItemQuantity, common ? 1 : 0);
        EXPECT_EQ(entry.IsEquiped, common);
        EXPECT_FALSE(entry.IsNew);
        EXPECT_EQ(entry.ItemLevel, 0);
        ++i;
      }
  // Asking with false only looks at the counter: the starting entries used 0 to 159.
  EXPECT_EQ(SharedManager::GetNextItemIndex(false), 160);

  const auto saved = Engine::JsonReader::Parse(Saved());
  ASSERT_TRUE(saved && saved.value.IsArray()) << "the starting entries are saved";
  ASSERT_EQ(saved.value.Items().size(), 160u);
  // The last element stands for the order of the saved array, which is that of the list.
  const auto last = JsonEntity_Item::CreateFromJSON(saved.value.Items().back(), EnumClass::Count, false);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->ItemClass, EnumClass::Shinobi);
  EXPECT_EQ(last->Index, 159);
}

TEST_F(InventoryStore, ASaveWithoutSomeClassesGainsThemWornAndSavedAndKeepsWhatItHeld) {
  state->LoadInventoryObjects(0);
  auto& list = state->allItemsInInventory;
  // Parts and level are changed so that the reload can be told from a fresh set of starting
  // entries, which would have 0 parts and level 0 here.
  list[5]->ItemQuantity = 9;  // the WeaponShield Rare Armor
  list[5]->ItemLevel = 3;
  // These two classes come last in the creation order, so removing their 40 entries leaves
  // positions 0 to 119 as they were.
  std::erase_if(list, [](const auto& e) {
    return e->ItemClass == EnumClass::Paladin || e->ItemClass == EnumClass::Shinobi;
  });
  ASSERT_EQ(list.size(), 120u);
  state->SaveInventoryObjects();
  list.clear();

  state->LoadInventoryObjects(0);
  ASSERT_EQ(list.size(), 160u);
  EXPECT_EQ(list[5]->ItemQuantity, 9);
  EXPECT_EQ(list[5]->ItemLevel, 3);
  // The missing classes are appended: 120 to 139 are the Paladin's and 140 to 159 the Shinobi's.
  for (size_t i = 120; i < 160; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    const JsonEntity_Item& entry = *list[i];
    EXPECT_EQ(entry.ItemClass, i < 140 ? EnumClass::Paladin : EnumClass::Shinobi);
    EXPECT_EQ(entry.IsEquiped, entry.Rarity == EnumItemRarity::Common);
    EXPECT_FALSE(entry.IsNew);
  }
  // The counter had already reached 160 and goes on from there. The removed entries had 120 to
  // 159, and these numbers are not handed out again.
  EXPECT_EQ(list[120]->Index, 160) << "new entries take fresh indexes";
  const auto saved = Engine::JsonReader::Parse(Saved());
  ASSERT_TRUE(saved && saved.value.IsArray());
  EXPECT_EQ(saved.value.Items().size(), 160u) << "the completed inventory is saved";
}

TEST_F(InventoryStore, ASaveWithoutMythicEntriesGainsThemUnsavedNotNewAndWithoutParts) {
  state->LoadInventoryObjects(0);
  auto& list = state->allItemsInInventory;
  // Takes out 8 classes with 4 slots each, which leaves 128 entries.
  std::erase_if(list, [](const auto& e) { return e->Rarity == EnumItemRarity::Mythic; });
  state->SaveInventoryObjects();
  const std::string savedBefore = Saved();
  // The list still holds its 128 records here. Ending at 160 shows that loading replaces the list
  // and does not add to it.
  state->LoadInventoryObjects(0);
  ASSERT_EQ(list.size(), 160u);
  // Appended in their own class order, four slots each.
  const EnumClass mythicOrder[] = {EnumClass::WeaponShield, EnumClass::Paladin,  EnumClass::Shinobi,
                                   EnumClass::Archer,       EnumClass::Mage,     EnumClass::Assassin,
                                   EnumClass::Spearman,     EnumClass::Reaper};
  for (size_t c = 0; c < 8; ++c)
    for (size_t s = 0; s < 4; ++s) {
      // The completed entries follow the 128 that were read. The Paladin, second in this order,
      // has its weapon at 128 + 4 = 132.
      const JsonEntity_Item& entry = *list[128 + c * 4 + s];
      EXPECT_EQ(entry.ItemClass, mythicOrder[c]);
      EXPECT_EQ(entry.Rarity, EnumItemRarity::Mythic);
      EXPECT_EQ(entry.Type, kSlots[s]);
      EXPECT_EQ(entry.ItemQuantity, 0);
      EXPECT_FALSE(entry.IsNew);
    }
  EXPECT_EQ(Saved(), savedBefore) << "completing the Mythic entries does not save";
}

TEST_F(InventoryStore, SavingAndLoadingGivesTheSameTextByteForByte) {
  state->LoadInventoryObjects(0);
  // Changed the way play changes them, so the stats text matches its fields.
  state->SetQuantityInInventoryItems(*state->allItemsInInventory[3], 12, false);
  state->SetLevelInInventoryItems(*state->allItemsInInventory[3], 4);
  state->allItemsInInventory[7]->IsNew = true;
  state->SaveInventoryObjects();
  const std::string first = Saved();
  state->LoadInventoryObjects(0);
  // Nothing is changed between the load and this save, so a difference would mean that reading or
  // writing alters a record.
  state->SaveInventoryObjects();
  EXPECT_EQ(Saved(), first);
}

TEST_F(InventoryStore, AnElementThatDoesNotReadIsSkippedAndLogged) {
  const std::string good = JsonEntity_Item::CreateJSON(
                               *Testing::InventoryRecord(EnumClass::WeaponShield, EnumItemType::Weapon,
                                                         EnumItemRarity::Common, 2, 5, 1, 1))
                               .ToJson();
  // Four elements: a readable item, a number, an object whose type is no number, and null. The
  // messages count from 0, so the number is element 1 and the null is element 3.
  const std::string saved = "[" + good + R"(,5,{"Type":"Sword"},null])";
  Store(saved);
  Testing::LogCapture log;
  state->LoadInventoryObjects(0);
  EXPECT_TRUE(log.Contains("inventory element 1 does not read as an item"));
  EXPECT_TRUE(log.Contains("inventory element 3 does not read as an item"));
  // Skipping must not leave an empty pointer behind, because other code walks this list and
  // dereferences each record.
  for (const auto& entry : state->allItemsInInventory) ASSERT_NE(entry, nullptr);
  ASSERT_FALSE(state->allItemsInInventory.empty());
  // The readable element keeps its own 5 parts and level 2, so one bad neighbour does not cost the
  // player the whole inventory.
  EXPECT_EQ(state->allItemsInInventory[0]->ItemQuantity, 5);
  EXPECT_EQ(state->allItemsInInventory[0]->ItemLevel, 2);
  // The next save drops the skipped elements, so the whole text is kept aside.
  const auto dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  std::ifstream kept(dumps[0], std::ios::binary);
  // Compared with the whole stored text, bad elements and good one alike, and read as binary so
  // that no line ending is translated.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), saved);
  EXPECT_TRUE(log.Contains("the saved inventory has elements that do not read; kept it in '"));
}

TEST_F(InventoryStore, ASavedTextThatIsNoArrayIsKeptInADumpFileBeforeTheStartingEntriesReplaceIt) {
  struct Case {
    const char* text;
    bool dumped;
  };
  // An object and a cut-off array hold something that could be lost, so they are dumped. An empty
  // text and one of blanks hold nothing, and no file is made for them.
  const Case cases[] = {{R"({"Type":"2"})", true}, {"[{\"Type\":", true}, {"", false}, {"  ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("saved '") + c.text + "'");
    // Dumps from the round before are removed, so that the count below belongs to this round
    // alone.
    for (const auto& old : Dumps()) std::filesystem::remove(old);
    Store(c.text);
    Testing::LogCapture log;
    state->LoadInventoryObjects(0);
    EXPECT_EQ(state->allItemsInInventory.size(), 160u);
    EXPECT_FALSE(state->allItemsInInventory[0]->IsNew) << "the starting entries, worn and not new";
    const auto dumps = Dumps();
    if (!c.dumped) {
      EXPECT_TRUE(dumps.empty());
      continue;
    }
    ASSERT_EQ(dumps.size(), 1u);
    std::ifstream file(dumps[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.text);
    EXPECT_TRUE(log.Contains("the saved inventory is no JSON array; kept it in '" + dumps[0].string() + "'"));
    // The save is replaced only after its text was put aside: it now holds the 160 starting
    // entries and no longer the text that could not be read.
    const auto saved = Engine::JsonReader::Parse(Saved());
    EXPECT_TRUE(saved && saved.value.IsArray() && saved.value.Items().size() == 160u);
  }
}

// A text above the saved texts' limit is not parsed, however well formed:
// it is kept aside whole and the starting entries take its place.
TEST_F(InventoryStore, ASavedTextAboveTheSizeLimitIsKeptInADumpUnreadAndTheStartingEntriesReplaceIt) {
  const std::string record = JsonEntity_Item::CreateJSON(
                                 *Testing::InventoryRecord(EnumClass::WeaponShield, EnumItemType::Weapon,
                                                           EnumItemRarity::Common, 9, 77, 1, 1))
                                 .ToJson();
  // Repeats one valid record until the text is longer than the limit, so the length is the only
  // thing wrong with it. The closing bracket adds one more byte.
  std::string saved = "[" + record;
  while (saved.size() <= SavedTextLimit::MaxBytes) saved += "," + record;
  saved += "]";
  ASSERT_TRUE(Engine::JsonReader::Parse(saved)) << "a readable list, only too long";
  Store(saved);
  Testing::LogCapture log;
  state->LoadInventoryObjects(0);
  ASSERT_EQ(state->allItemsInInventory.size(), 160u);
  // The stored records have 77 parts and the starting Common weapon has 1, so this number tells
  // which of the two lists was used.
  EXPECT_EQ(state->allItemsInInventory[0]->ItemQuantity, 1) << "a starting entry, not the saved 77 parts";
  const auto dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  std::ifstream kept(dumps[0], std::ios::binary);
  // Written as a plain comparison because EXPECT_EQ would print both texts when it fails, and each
  // is over a megabyte long.
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == saved) << "the dump holds the whole text";
  // One error in all: a text turned away for its size is not reported a second time as no JSON
  // array.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("the saved inventory is " + std::to_string(saved.size()) +
                           " bytes, above the limit of 1048576; kept it in '" + dumps[0].string() + "'"));
  EXPECT_LT(Saved().size(), SavedTextLimit::MaxBytes) << "the starting entries are saved in its place";
}

TEST_F(InventoryStore, TwoDumpsInTheSameMomentKeepBothTexts) {
  Store("not an inventory 1");
  state->LoadInventoryObjects(0);
  // The first load has just saved the starting entries. This puts an unreadable text in their
  // place, so the second load has something to dump right after the first.
  Store("not an inventory 2");
  state->LoadInventoryObjects(0);
  const auto dumps = Dumps();
  // A name built from the time alone could be the same for both, and the second text would then
  // overwrite the first.
  ASSERT_EQ(dumps.size(), 2u);
  std::vector<std::string> texts;
  for (const auto& path : dumps) {
    std::ifstream file(path, std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // Sorted because the directory gives the two files in no fixed order.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"not an inventory 1", "not an inventory 2"}));
}

// ---------------------------------------------------------------- the merge

class InventoryMerge : public InventoryStore {
 protected:
  void SetUp() override {
    InventoryStore::SetUp();
    state->LoadInventoryObjects(0);
    // These three are unlocked beforehand, so a part granted to them tests the merge alone. The
    // other five classes stay locked, and a part for one of those also unlocks its hero.
    for (EnumClass cls : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage})
      CharactersManager::SetCharacterAsUnlocked(cls, false, 0, false, "start");
  }
};

TEST_F(InventoryMerge, AFirstPartMarksTheEntryNewAndLaterPartsOnlyAddUp) {
  // Looks the entry up again at each use, so the checks read what the list holds at that moment.
  auto rareWeapon = [&] {
    return state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Weapon, EnumClass::Archer);
  };
  // A copy, not the shared record, so it keeps the values from before the first grant.
  const JsonEntity_Item before = *rareWeapon();
  ASSERT_EQ(before.ItemQuantity, 0);
  ASSERT_FALSE(before.IsNew);
  state->AddListOfItemsToInventory({Part(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Rare, 1)}, true);
  EXPECT_TRUE(rareWeapon()->IsNew);
  EXPECT_EQ(rareWeapon()->ItemQuantity, 1);
  // The record passed in still says 0 parts. The answer 1 comes from the matching entry of the
  // list, so the argument serves only to name the item.
  EXPECT_EQ(state->GetQuantityInInventoryItems(before), 1);

  rareWeapon()->IsNew = false;  // seen by the player
  state->AddListOfItemsToInventory({Part(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Rare, 1)}, true);
  const JsonEntity_Item after = *rareWeapon();
  EXPECT_EQ(after.ItemQuantity, 2);
  EXPECT_FALSE(after.IsNew) << "an owned entry is not new again";
  EXPECT_EQ(after.ItemLevel, 0) << "the granted record's level is ignored";
  EXPECT_EQ(after.Index, before.Index);
  EXPECT_EQ(after.Data, before.Data);

  const auto saved = Engine::JsonReader::Parse(Saved());
  ASSERT_TRUE(saved && saved.value.IsArray());
  // Position 24 is the Archer's Rare Weapon: 1 class of 20 entries, 1 rarity of 4, slot 0.
  const auto stored = JsonEntity_Item::CreateFromJSON(saved.value.Items()[24], EnumClass::Count, false);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ItemQuantity, 2) << "the merge saves";
}

TEST_F(InventoryMerge, EverySaveAfterGrantsAndChangesInPlaceStoresTheWholeListAsItNowStandsAndReloadsToIt) {
  // Builds the expected text straight from the records in memory, one at a time. Comparing it with
  // the save would expose a save that reused an outdated text for a record changed in place.
  auto fresh = [&] {
    std::string text = "[";
    for (const auto& record : state->allItemsInInventory) {
      // The text starts with its opening bracket, so a length above 1 means that a record is
      // already there and a comma is due.
      if (text.size() > 1) text += ',';
      JsonEntity_Item::AppendJSON(text, *record);
    }
    return text + "]";
  };
  auto& list = state->allItemsInInventory;
  // The steps build on each other and run in this order. They mix grants, which save by
  // themselves, with direct changes followed by a save. The Mage's Epic Armor gets 3 parts and
  // later 1 more, and entry 41 goes up to 5 parts and then to 0.
  const std::function<void()> steps[] = {
      [&] { state->AddListOfItemsToInventory({Part(EnumClass::Mage, EnumItemType::Armor, EnumItemRarity::Epic, 3)}, true); },
      // Changed in place through the shared records, as the screens do.
      [&] { list[40]->IsNew = false; list[41]->ItemQuantity = 5; state->SaveInventoryObjects(); },
      [&] { state->SetLevelInInventoryItems(*list[12], 6); state->SaveInventoryObjects(); },
      [&] { state->AddListOfItemsToInventory({Part(EnumClass::Mage, EnumItemType::Armor, EnumItemRarity::Epic, 1),
                                              Part(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Rare, 2)}, true); },
      [&] { list[41]->ItemQuantity = 0; state->SaveInventoryObjects(); },
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i]();
    const std::string saved = Saved();
    ASSERT_EQ(saved, fresh());
    // Copies the records themselves and not the pointers, so that the values from before the
    // reload stay available for comparison whatever the load does with the list.
    const std::vector<JsonEntity_Item> held = [&] {
      std::vector<JsonEntity_Item> copy;
      for (const auto& record : list) copy.push_back(*record);
      return copy;
    }();
    state->LoadInventoryObjects(0);
    ASSERT_EQ(list.size(), held.size());
    // The stats are made again from the level when read, so they are left aside.
    for (size_t r = 0; r < held.size(); ++r) {
      const JsonEntity_Item& read = *list[r];
      EXPECT_TRUE(read.Type == held[r].Type && read.ItemClass == held[r].ItemClass && read.Rarity == held[r].Rarity &&
                  read.Index == held[r].Index && read.ItemLevel == held[r].ItemLevel &&
                  read.ItemQuantity == held[r].ItemQuantity && read.IsNew == held[r].IsNew &&
                  read.IsEquiped == held[r].IsEquiped)
          << "record " << r;
    }
    EXPECT_EQ(Saved(), saved) << "reading the save back changes nothing";
  }
}

TEST_F(InventoryMerge, GrantedItemsWithoutAnEntryAreDroppedAndTheRestMerged) {
  // Basic has no entry and the second item is null. Neither may stop the merge, so the Epic helmet
  // after them must still get its 3 parts, and no entry is added for the Basic one.
  state->AddListOfItemsToInventory({Part(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Basic, 4), nullptr,
                                    Part(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Epic, 3)},
                                   true);
  EXPECT_EQ(state->allItemsInInventory.size(), 160u);
  EXPECT_EQ(state->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Helmet, EnumClass::Mage)->ItemQuantity,
            3);
}

TEST_F(InventoryMerge, APartOfALockedClassUnlocksItsHero) {
  ASSERT_FALSE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Reaper));
  std::vector<std::string> sources;
  // Takes the place of the report that goes out when a hero is unlocked. The single source
  // collected shows that it was sent once, as unpaid and from the chest.
  NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> report{
      CharactersManagerNeighbours::ReportUnlockedCharacter,
      [&](EnumClass heroClass, int32_t, bool paid, const std::string& source) {
        EXPECT_EQ(heroClass, EnumClass::Reaper);
        EXPECT_FALSE(paid);
        sources.push_back(source);
      }};
  state->AddListOfItemsToInventory({Part(EnumClass::Reaper, EnumItemType::Armor, EnumItemRarity::Epic, 1)}, true);
  EXPECT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Reaper));
  EXPECT_EQ(sources, std::vector<std::string>{"chest_popup"});
}

TEST_F(InventoryMerge, WithOneHeroChosenAtATimeTheNewHeroFillsTheNextPartySlotOnTheHub) {
  // The fixture has already unlocked the Archer and the Mage. The roster is set again with the
  // warrior alone, so that the parts granted below meet locked classes.
  Testing::SetRosterStates();
  CharactersManager::SetCharacterAsUnlocked(EnumClass::WeaponShield, false, 0, false, "start");
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  // The tutorial stands where the second hero is chosen. Each new hero moves it one stage on, from
  // the second to the third and then to Finished, and the stage decides which party slot is
  // filled.
  tutorial->currentTutorialNewCharacters = EnumTutorialNewCharacters::SecondCharacterChose;
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Locked;
  Testing::CallJournal journal;
  Testing::SetupJournalFake hub(journal);

  state->AddListOfItemsToInventory({Part(EnumClass::Archer, EnumItemType::Weapon, EnumItemRarity::Rare, 1)}, true);
  EXPECT_EQ(CharactersManager::secondCharacterID(), Converters::GetIdInJSONByClass(EnumClass::Archer));
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Archer), 2) << "in the party";
  EXPECT_EQ(tutorial->currentTutorialNewCharacters, EnumTutorialNewCharacters::ThirdCharacterChose);
  EXPECT_EQ(tutorial->currentTutorialNewItem, EnumTutorialNewItem::Unlocked) << "the first item's tutorial may start";
  // Only() picks these four names out of the journal in call order. HideChoseCharacter3 is asked
  // for as well, so its absence from the expected list means that the third place was left alone.
  EXPECT_EQ(journal.Only({"SetUpHubHeroView", "TweenHubHeroes", "HideChoseCharacter2", "HideChoseCharacter3"}),
            (std::vector<std::string>{"SetUpHubHeroView(2, 1)", "TweenHubHeroes(false, 0)",
                                      "HideChoseCharacter2(false)"}));

  // Cleared so that the calls made for the second hero are not mixed with those made for the
  // third.
  journal.Clear();
  state->AddListOfItemsToInventory({Part(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Rare, 1)}, true);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), Converters::GetIdInJSONByClass(EnumClass::Mage));
  EXPECT_EQ(tutorial->currentTutorialNewCharacters, EnumTutorialNewCharacters::Finished);
  EXPECT_EQ(journal.Only({"SetUpHubHeroView", "TweenHubHeroes", "HideChoseCharacter2", "HideChoseCharacter3"}),
            (std::vector<std::string>{"SetUpHubHeroView(3, 2)", "TweenHubHeroes(false, 0)", "HideChoseCharacter3"}));
}

// ---------------------------------------------------------------- lookups and mutators

TEST_F(InventoryStore, TheHigherRarityEntryIsOneRarityUpAndLegendaryForAnyOther) {
  state->LoadInventoryObjects(0);
  struct Case {
    EnumItemRarity from, to;
  };
  // Four rarities go one step up. Mythic has nothing above it and Basic is no step of this ladder,
  // and both answer with the Legendary entry, which for Mythic is a step down.
  const Case cases[] = {{EnumItemRarity::Common, EnumItemRarity::Rare},
                        {EnumItemRarity::Rare, EnumItemRarity::Epic},
                        {EnumItemRarity::Epic, EnumItemRarity::Legendary},
                        {EnumItemRarity::Legendary, EnumItemRarity::Mythic},
                        {EnumItemRarity::Mythic, EnumItemRarity::Legendary},
                        {EnumItemRarity::Basic, EnumItemRarity::Legendary}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    JsonEntity_Item probe;
    probe.Rarity = c.from;
    probe.Type = EnumItemType::Helmet;
    probe.ItemClass = EnumClass::Shinobi;
    const auto found = state->GetHigherRarityEntityFromInventory(probe);
    ASSERT_NE(found, nullptr);
    // The pointers are compared, so the result is the list's own record, and a change through it
    // changes the inventory.
    EXPECT_EQ(found, state->GetEntityFromInventory(c.to, EnumItemType::Helmet, EnumClass::Shinobi));
  }
  state->allItemsInInventory.clear();
  // With an empty list the lookup gives null and the quantity gives 0, so a caller of the first
  // has to check the result before using it.
  JsonEntity_Item probe;
  probe.Rarity = EnumItemRarity::Common;
  EXPECT_EQ(state->GetHigherRarityEntityFromInventory(probe), nullptr);
  EXPECT_EQ(state->GetQuantityInInventoryItems(probe), 0);
}

TEST_F(InventoryStore, LevelAndPartsAreSetOnEveryMatchingEntryAndTheStatsFollowTheLevel) {
  state->LoadInventoryObjects(0);
  const auto entry = state->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Weapon, EnumClass::Mage);
  const std::string levelZeroStats = *entry->Data;
  state->SetLevelInInventoryItems(*entry, 6);
  EXPECT_EQ(entry->ItemLevel, 6);
  // The stats are a text of their own inside the entry. It is parsed here because the level is
  // kept twice, in ItemLevel and in that text, and the two have to agree.
  const auto stats = ItemStats::CreateFromJSON(*entry->Data, false, false, -1);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->LEVEL, 6) << "the stats are rebuilt for the new level";

  // With false the parts change and level 6 stays. The same call with true below sets the level
  // back to 0 and has to rebuild the stats along with it.
  state->SetQuantityInInventoryItems(*entry, 40, false);
  EXPECT_EQ(entry->ItemQuantity, 40);
  EXPECT_EQ(entry->ItemLevel, 6);
  // A copy of the text, since the next call changes the entry's stats.
  const std::string levelSixStats = *entry->Data;
  state->SetQuantityInInventoryItems(*entry, 3, true);
  EXPECT_EQ(entry->ItemQuantity, 3);
  EXPECT_EQ(entry->ItemLevel, 0);
  EXPECT_NE(*entry->Data, levelSixStats);
  EXPECT_EQ(ItemStats::CreateFromJSON(*entry->Data, false, false, -1)->LEVEL, 0);
}

TEST_F(InventoryStore, RemovingAndReplacingActOnTheMatchingEntryAndSave) {
  state->LoadInventoryObjects(0);
  auto& list = state->allItemsInInventory;
  // Replace: the object itself takes the entry's place.
  auto replacement = std::make_shared<JsonEntity_Item>(*list[10]);
  replacement->ItemQuantity = 77;
  state->SaveChangeInInventory(replacement, true);
  // Compared as pointers: the list now shares this very object, so later changes to replacement
  // also change the inventory.
  EXPECT_EQ(list[10], replacement);
  EXPECT_EQ(JsonEntity_Item::CreateFromJSON(Engine::JsonReader::Parse(Saved()).value.Items()[10], EnumClass::Count,
                                            false)
                ->ItemQuantity,
            0)
      << "withoutSaveObject keeps the save as it was";
  state->SaveChangeInInventory(replacement, false);
  EXPECT_EQ(JsonEntity_Item::CreateFromJSON(Engine::JsonReader::Parse(Saved()).value.Items()[10], EnumClass::Count,
                                            false)
                ->ItemQuantity,
            77);

  // Remove: only the same item (stats, index, level, identity) goes.
  JsonEntity_Item other = *list[11];
  // An index that no entry has, with everything else equal. The list must keep its 160 entries, so
  // class, slot and rarity alone do not make two items the same.
  other.Index += 1000;
  state->RemoveItemFromInventory(other);
  EXPECT_EQ(list.size(), 160u);
  // Copied before the removal, because afterwards position 11 holds the entry that followed.
  const JsonEntity_Item same = *list[11];
  state->RemoveItemFromInventory(same);
  ASSERT_EQ(list.size(), 159u);
  EXPECT_NE(list[11]->Index, same.Index);
  EXPECT_EQ(Engine::JsonReader::Parse(Saved()).value.Items().size(), 159u);

  // The provided list is saved last element first.
  state->SaveProvidedInventory({list[0], list[1]});
  const auto provided = Engine::JsonReader::Parse(Saved());
  ASSERT_EQ(provided.value.Items().size(), 2u);
  EXPECT_EQ(JsonEntity_Item::CreateFromJSON(provided.value.Items()[0], EnumClass::Count, false)->Index, list[1]->Index);
}

TEST_F(InventoryStore, TheItemIndexCounterMovesOnOnlyWhenSaved) {
  EXPECT_EQ(SharedManager::GetNextItemIndex(false), 0);
  EXPECT_EQ(SharedManager::GetNextItemIndex(false), 0);
  // With true the call returns the current number and then moves on: it answers 0 again, and the
  // next question gives 1.
  EXPECT_EQ(SharedManager::GetNextItemIndex(true), 0);
  EXPECT_EQ(SharedManager::GetNextItemIndex(false), 1);
  // The created item takes index 1, the number the counter had reached. The first three arguments
  // are its level, its parts and its tier.
  const JsonEntity_Item made =
      state->CreateRandomItem(3, 2, 1, EnumClass::Paladin, EnumItemRarity::Epic, EnumItemType::Armor);
  EXPECT_EQ(made.Index, 1);
  EXPECT_EQ(made.ItemClass, EnumClass::Paladin);
  EXPECT_EQ(made.ItemLevel, 3);
  EXPECT_EQ(made.ItemQuantity, 2);
  EXPECT_EQ(made.Tier, 1);
  EXPECT_TRUE(state->allItemsInInventory.empty()) << "a created record is not added";
}

// ---------------------------------------------------------------- base stats and tables

TEST_F(InventoryStore, TheBaseStatPastATableGrowsByItsLastSteps) {
  struct Case {
    std::vector<int32_t> table;
    int32_t level;
    int32_t expected;
  };
  // Inside the table the level is a plain index, and a negative level reads the first value. Past
  // the end the numbers agree with adding the last steps, here 10 and 15: level 5 gives 35 + 2 x
  // 10 = 55, and level 8 gives 35 + 5 x 10 + 15 = 100. With {5, 9} the step before the last is
  // missing, so level 6 stays at 9 and level 7 gives 9 + 4 = 13.
  const Case cases[] = {
      {{10, 20, 35}, 0, 10},  {{10, 20, 35}, 2, 35},  {{10, 20, 35}, 5, 55},
      {{10, 20, 35}, 8, 100}, {{10, 20, 35}, -1, 10},
      // Tables too short for the growth: the missing steps count as 0.
      {{}, 4, 0},             {{7}, 4, 7},            {{5, 9}, 6, 9},
      {{5, 9}, 7, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " of a table of " + std::to_string(c.table.size()));
    EXPECT_EQ(SharedManager::getItemStat(c.table, c.level), c.expected);
  }
  // The tables are filled by hand with short, distinct values, so the results show which table
  // each getter reads and do not depend on the shipped numbers.
  state->_item_stats_weapon_min_dmg = {10, 20, 35};
  state->_item_stats_weapon_max_dmg = {11, 21, 36};
  state->_item_stats_hp = {100, 200, 300};
  EXPECT_EQ(state->GetWeaponMinDamage(5), 55);
  EXPECT_EQ(state->GetWeaponMaxDamage(1), 21);
  EXPECT_EQ(state->GetItemHP(2), 300);
  // A fractional level reads the next level, scaled down below level 1.
  EXPECT_FLOAT_EQ(state->GetWeaponMinDamage(0.5f), 10.0f);
  // 1.2 reads level 2, which is 36, and is not scaled because it is above 1. The 0.5 before it
  // reads level 1, which is 20, and takes half of it. A whole level such as 2.0 reads its own
  // value and not the next.
  EXPECT_FLOAT_EQ(state->GetWeaponMaxDamage(1.2f), 36.0f);
  EXPECT_FLOAT_EQ(state->GetItemHP(2.0f), 300.0f);
}

TEST_F(InventoryStore, TheShippedBaseStatTablesLoadAtSetUp) {
  // The fixture has its own resource folder, the one the next test writes to. Clearing the root
  // lets the shipped tables be found instead.
  Engine::Resources::SetRoot({});
  state->setupItemsStats();
  // Each of the three tables has 20 values, for levels 0 to 19. From level 20 on the growth past
  // the end takes over, so a change to the last values also changes the stats of higher levels.
  EXPECT_EQ(state->_item_stats_weapon_min_dmg,
            (std::vector<int32_t>{10, 12, 14, 17, 20, 23, 27, 31, 35, 40, 45, 51, 57, 64, 71, 79, 87, 96, 105, 115}));
  EXPECT_EQ(state->_item_stats_weapon_max_dmg,
            (std::vector<int32_t>{15, 18, 21, 25, 29, 34, 39, 45, 51, 58, 65, 73, 81, 90, 99, 109, 119, 130, 141, 153}));
  EXPECT_EQ(state->_item_stats_hp, (std::vector<int32_t>{100, 115, 130, 150, 170, 195, 220, 250, 280, 315, 350, 390,
                                                         430, 475, 520, 570, 620, 675, 730, 790}));
}

TEST_F(InventoryStore, ABaseStatTableReadsWholeNumbersAndEndsAtTheFirstBadOne) {
  // An output file stream creates a file but not its folders, so without this the three files
  // would silently not be written.
  std::filesystem::create_directories(resources.Path() / "JSONs" / "ItemsBaseStats");
  auto write = [&](const char* name, const char* text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before setupItemsStats reads it.
    std::ofstream(resources.Path() / "JSONs" / "ItemsBaseStats" / name) << text;
  };
  write("json_weapon_min_dmg.json", R"([1,"2"," 3 ",4])");
  write("json_weapon_max_dmg.json", R"([5,6,"x",8])");
  write("json_item_hp.json", R"({"not":"a list"})");
  Testing::LogCapture log;
  state->setupItemsStats();
  EXPECT_EQ(state->_item_stats_weapon_min_dmg, (std::vector<int32_t>{1, 2, 3, 4}));
  // The "x" at level 2 ends the table, and the valid 8 after it is dropped too. Skipping only the
  // bad value would move 8 down to level 2 and give the wrong stat.
  EXPECT_EQ(state->_item_stats_weapon_max_dmg, (std::vector<int32_t>{5, 6}));
  EXPECT_TRUE(log.Contains("json_weapon_max_dmg\" holds a value that is no whole number at level 2"));
  EXPECT_TRUE(state->_item_stats_hp.empty());
  EXPECT_TRUE(log.Contains("json_item_hp\" is missing or no JSON array"));
  // The file held an object, so the table is empty, and an empty table answers 0 at level 3
  // instead of reading past its end.
  EXPECT_EQ(state->GetItemHP(3), 0);
}

TEST_F(InventoryStore, TheSmallTablesAnswerTheirOwnNumbering) {
  // These ids are not the numbers the type has in saved items: there the helmet is "0", as the
  // equip queue shows, while here it is 1 and the armor is 0. Count, which is no slot, falls back
  // to 0 and so cannot be told from the armor.
  const std::pair<EnumItemType, int32_t> slots[] = {{EnumItemType::Armor, 0}, {EnumItemType::Helmet, 1},
                                                    {EnumItemType::Weapon, 2}, {EnumItemType::AdditionalGear, 3},
                                                    {EnumItemType::Count, 0}};
  for (const auto& [slot, id] : slots) EXPECT_EQ(SharedManager::GetItemTypeId(slot), id);

  const std::pair<EnumClass, EnumClassAttribute> attributes[] = {
      {EnumClass::WeaponShield, EnumClassAttribute::Strength}, {EnumClass::Spearman, EnumClassAttribute::Strength},
      {EnumClass::Paladin, EnumClassAttribute::Strength},      {EnumClass::Count, EnumClassAttribute::Strength},
      {EnumClass::Reaper, EnumClassAttribute::Magic},          {EnumClass::Mage, EnumClassAttribute::Magic},
      {EnumClass::Assassin, EnumClassAttribute::Dexterity},    {EnumClass::Archer, EnumClassAttribute::Dexterity},
      {EnumClass::Shinobi, EnumClassAttribute::Dexterity}};
  for (const auto& [cls, attribute] : attributes) EXPECT_EQ(SharedManager::GetClassAttribute(cls), attribute);

  // Each class must come back from its own id, so no two of the eight may share one.
  for (EnumClass cls : kCreationOrder)
    EXPECT_EQ(SharedManager::GetClassEnumFromClassId(SharedManager::GetClassId(cls)), cls);
  // Ids outside the known ones, above or below, give the WeaponShield and no error, so a wrong id
  // cannot be recognised by the result.
  EXPECT_EQ(SharedManager::GetClassEnumFromClassId(8), EnumClass::WeaponShield);
  EXPECT_EQ(SharedManager::GetClassEnumFromClassId(-1), EnumClass::WeaponShield);

  const std::pair<EnumItemRarity, int32_t> prices[] = {
      {EnumItemRarity::Basic, 20}, {EnumItemRarity::Common, 35},   {EnumItemRarity::Rare, 200},
      {EnumItemRarity::Epic, 350}, {EnumItemRarity::Legendary, 2}, {EnumItemRarity::Mythic, 1},
      {EnumItemRarity::Heroic, 0}};
  for (const auto& [rarity, price] : prices) {
    // Only the rarity is set and the rest of the stats keep their defaults, so the price depends
    // on the rarity here. It does not rise with it: Epic gives 350, Legendary 2 and Mythic 1, and
    // Heroic, which has no price, gives 0.
    ItemStats stats;
    stats.RARITY = rarity;
    EXPECT_EQ(SharedManager::EvaluateItemPrice(stats), price);
  }
}

}  // namespace
