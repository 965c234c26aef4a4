// The hero records of the central state: the roster save (merge with the
// default, rewrite of one record, the records for the game server, random
// picks, unreadable saves), the hub views' stands and the small lookups.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/save/SavedTextLimit.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/RosterSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using Engine::JsonValue;

// A small record of the hero of data-set class id `id`, told apart by name.
std::string Record(int32_t id, const std::string& name) {
  // The text has to match what JsonWriter writes, byte for byte, because StoredRecords writes each
  // stored record again and the tests compare it with this one. The name goes in unescaped, so it
  // must hold no quote or backslash.
  const auto heroClass = static_cast<int32_t>(Converters::GetClassByIdInJSON(id));
  return R"({"ID":")" + std::to_string(id) + R"(","Class":")" + std::to_string(heroClass) + R"(","Name":")" + name +
         R"(","Items":[]})";
}

// Roster(2, "stored ") holds ids 0 and 1 named "stored 0" and "stored 1"; a count of 0 gives "[]".
// Each record's index equals its id, which the tests rely on when they index the stored records.
std::string Roster(int32_t count, const std::string& prefix) {
  std::string text = "[";
  for (int32_t id = 0; id < count; ++id) text += (id ? "," : "") + Record(id, prefix + std::to_string(id));
  return text + "]";
}

// Each test gets a started core, a default roster of eight records on disk and a fresh
// SharedManager. Store and Stored go straight to the save manager, past the SharedManager, so a
// test can plant a text without raising any dirty flag.
class HeroRecords : public Testing::CloudSaveFixture {
 protected:
  void ExpectEveryReaderAnswersAsEmpty();
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The directory has to exist first, as ofstream creates none. The stream is a temporary, so
    // the file is flushed and closed before the next statement. The "default " names tell merged
    // records from stored ones.
    std::filesystem::create_directories(resources.Path() / "DefaultJSON");
    std::ofstream(resources.Path() / "DefaultJSON" / "default_json_save_characters.json") << Roster(8, "default ");
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // The saves asked for are answered, so the next test's saves are not
  // held behind them.
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    // The base teardown comes last, since the loop above still needs the data service. The loop
    // checks the queue again after each answer, so a save queued meanwhile is answered too.
    CloudSaveFixture::TearDown();
  }
  // Writes the text as it is, without parsing it, so damaged and oversized rosters can be planted
  // the same way.
  static void Store(const std::string& text) {
    VARNSaveLoadManager::Instance().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters), text);
  }
  static std::string Stored() {
    return VARNSaveLoadManager::Instance().GetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                             "");
  }
  // A text that does not parse fails the expectation and gives an empty list without ending the
  // test, so callers assert the size before they index.
  static std::vector<std::string> StoredRecords() {
    std::vector<std::string> records;
    const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(Stored());
    EXPECT_TRUE(parsed && parsed.value.IsArray()) << Stored();
    if (!parsed) return records;
    for (const JsonValue& record : parsed.value.Items()) records.push_back(Engine::JsonWriter::Write(record));
    return records;
  }
  // A hub view of that class in view slot `slot`.
  TestSupport::FakeMenuHero* View(size_t slot, EnumClass heroClass, float power = 0) {
    auto* hero = TestSupport::FakeMenuHero::Make(heroClass, power);
    // The slot is a place in PlayerUI and says nothing of the class: one test puts the Assassin,
    // data-set id 3, in slot 0.
    state->PlayerUI[slot] = MenuHeroView(hero);
    return hero;
  }

  SharedManager* state = nullptr;
};

TEST_F(HeroRecords, ASaveOfSixRecordsGainsTheDefaultsLastTwoAndKeepsItsOwn) {
  // Ids 0 to 5 are stored and the default has 0 to 7, so only 6 and 7 are missing and come from
  // the default.
  Store(Roster(6, "stored "));
  state->PrepareAllCharacters();
  const std::vector<std::string> records = StoredRecords();
  ASSERT_EQ(records.size(), 8u);
  for (int32_t id = 0; id < 6; ++id) EXPECT_EQ(records[id], Record(id, "stored " + std::to_string(id)));
  EXPECT_EQ(records[6], Record(6, "default 6"));
  EXPECT_EQ(records[7], Record(7, "default 7"));

  // Nothing stored: the default itself.
  Store("");
  state->PrepareAllCharacters();
  EXPECT_EQ(StoredRecords().size(), 8u);
}

TEST_F(HeroRecords, SavingAHeroRewritesOnlyTheRecordOfItsClassAndRaisesBothDirtyFlags) {
  Store(Roster(8, "stored "));
  const std::vector<std::string> before = StoredRecords();
  // Both flags are lowered first, so finding them raised below can only come from the save.
  state->charactersDirty = false;
  state->saveCharacterIsDirty = false;
  // Data-set id 3 is the Assassin.
  TestSupport::FakeMenuHero* hero = View(0, EnumClass::Assassin);
  hero->record = Engine::JsonReader::Parse(Record(3, "rewritten")).value;

  // The record to rewrite is found by the hero's class, not by the ID passed: with 7 given, index
  // 3 changes and index 7 stays as it was.
  state->SaveCurrentCharacterUnderSpecifiedID(*hero, 7, false);
  const std::vector<std::string> after = StoredRecords();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i)
    EXPECT_EQ(after[i], i == 3 ? Record(3, "rewritten") : before[i]) << "record " << i;
  EXPECT_TRUE(state->charactersDirty);
  EXPECT_TRUE(state->saveCharacterIsDirty);

  // An empty stored roster stays an empty list: the default document is
  // what readers see, not what a hero's save writes over.
  Store("");
  state->SaveCurrentCharacterUnderSpecifiedID(*hero, 7, false);
  // There is no record of the class to replace and none is appended, so the empty list is what
  // gets written.
  EXPECT_EQ(Stored(), "[]");
}

TEST_F(HeroRecords, TheServersRecordsSkipLockedHeroesAndStayTheSameUntilARecordChanges) {
  Store(Roster(8, "stored "));
  // State 2 unlocks the first two; the Mage is left out of the table and so stays locked, though
  // it has a view and a stored record.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}});
  View(0, EnumClass::WeaponShield);
  View(1, EnumClass::Archer);
  View(2, EnumClass::Mage);  // locked

  const std::string sent = state->GetCharactersDataForOplux();
  EXPECT_EQ(sent, "[" + Record(0, "stored 0") + "," + Record(1, "stored 1") + "]");
  // Building the text lowers the flag. While it stays down, the next calls return the text already
  // built without reading the save again.
  EXPECT_FALSE(state->charactersDirty);
  // Store bypasses the flag, so the changed roster goes unnoticed until the flag is raised by hand
  // below, as a hero's save would raise it.
  Store(Roster(8, "changed "));
  EXPECT_EQ(state->GetCharactersDataForOplux(), sent) << "no record was saved in between";
  state->charactersDirty = true;
  EXPECT_NE(state->GetCharactersDataForOplux(), sent);
}

TEST_F(HeroRecords, ARandomSavedHeroNeverRepeatsTheLastAndCopesWithOneOrNoRecord) {
  Store("[]");
  EXPECT_FALSE(state->GetRandomCharacterData(true)) << "no records, no hero";

  Store(Roster(1, "only "));
  // With a single record the rule against repeats has to give way: the same hero comes back each
  // time, rather than none.
  for (int call = 0; call < 3; ++call) {
    const std::optional<JsonValue> hero = state->GetRandomCharacterData(call == 0);
    ASSERT_TRUE(hero) << "call " << call;
    EXPECT_EQ((*hero)["Name"].AsString(), "only 0");
  }

  Store(Roster(3, "pool "));
  std::string last;
  std::set<std::string> seen;
  // After the first draw two names are open each time. If both are equally likely, the third name
  // stays unseen through all 40 draws with a chance of one in 2 to the 38th, so the check on three
  // names is steady.
  for (int call = 0; call < 40; ++call) {
    const std::optional<JsonValue> hero = state->GetRandomCharacterData(call == 0);
    ASSERT_TRUE(hero);
    const std::string name = (*hero)["Name"].AsString();
    // On the first pass last is still empty, which no record's name is, so the comparison holds.
    EXPECT_NE(name, last) << "call " << call;
    last = name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 3u);
}

// Every reader and writer of the roster, on a save it cannot read: each
// answers as for an empty roster and none writes.
void HeroRecords::ExpectEveryReaderAnswersAsEmpty() {
  TestSupport::FakeMenuHero* hero = View(0, EnumClass::WeaponShield);
  // This call has to stay first: the size limit test expects the single log line to carry its
  // name. The helper checks only the answers; its callers compare the stored text afterwards to
  // see that nothing was written.
  state->PrepareAllCharacters();
  state->SaveCurrentCharacterUnderSpecifiedID(*hero, 1, false);
  // Zero means nothing was saved; a successful save answers 1 or more.
  EXPECT_EQ(state->SaveNewCharacter(*hero), 0);
  state->DeleteCharacter("0");
  EXPECT_TRUE(SharedManager::SavesIDs().empty());
  EXPECT_FALSE(state->GetRandomCharacterData(true));
}

// A damaged roster save is read as an empty one and never written over.
TEST_F(HeroRecords, AnUnreadableRosterSaveAnswersAsEmptyIsLoggedAndKeptAsItIs) {
  // An object in place of the list, a list whose record lacks its class, and text that is no JSON.
  // The second shows that one bad record makes the whole roster unreadable.
  const char* damaged[] = {R"({"ID":"0"})", "[{\"ID\":\"0\",\"Name\":\"no class\"}]", "not json at all"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    Store(text);
    Testing::LogCapture log;
    ExpectEveryReaderAnswersAsEmpty();
    EXPECT_EQ(Stored(), text);
    // Without the raised flag the server's text could be one kept from an earlier build, and the
    // damaged save would not be read at all.
    state->charactersDirty = true;
    EXPECT_EQ(state->GetCharactersDataForOplux(), "[]");
    // The helper makes six calls on the roster and the server's records are a seventh. Damage is
    // logged again on each reading, unlike the size refusal, which is told once.
    EXPECT_GE(log.Count(Engine::LogType::Error), 6u);
  }
}

// A roster text above the saved texts' limit is refused unread, however
// well formed: every reader answers as for a damaged one, the first tells it
// in one line, and nothing writes over it.
TEST_F(HeroRecords, ARosterTextAboveTheSizeLimitIsRefusedInOneLineAndKeptAsItIs) {
  // The name alone fills the limit, so the brackets and the other fields push the text over it.
  const std::string oversized = "[" + Record(0, std::string(SavedTextLimit::MaxBytes, 'x')) + "]";
  // Proves the text parses, so the refusal below can only be due to its length.
  ASSERT_TRUE(Engine::JsonReader::Parse(oversized)) << "a readable roster, only too long";
  Store(oversized);
  Testing::LogCapture log;
  ExpectEveryReaderAnswersAsEmpty();
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of over a megabyte.
  EXPECT_TRUE(Stored() == oversized) << "kept as it is";
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("PrepareAllCharacters: the roster save is " + std::to_string(oversized.size()) +
                           " bytes, above the limit of 1048576; it is read as empty and kept as it is."));

  // A roster within the limit reads again.
  Store(Roster(8, "stored "));
  // The refusal does not stick: as soon as a shorter text is stored, all eight ids are read.
  EXPECT_EQ(SharedManager::SavesIDs().size(), 8u);
}

TEST_F(HeroRecords, NewRecordsAreCountedAndDeletedByTheirID) {
  Store(Roster(2, "stored "));
  TestSupport::FakeMenuHero* hero = View(0, EnumClass::Mage);
  EXPECT_EQ(state->SaveNewCharacter(*hero), 1);
  EXPECT_EQ(state->SaveNewCharacter(*hero), 2);
  // Both saves append a record with ID 2, so IDs are not unique in the roster. Deleting "2" then
  // removes one of the pair and leaves the other.
  EXPECT_EQ(SharedManager::SavesIDs(), (std::vector<int32_t>{0, 1, 2, 2}));
  state->DeleteCharacter("2");
  EXPECT_EQ(SharedManager::SavesIDs(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(HeroRecords, TheSmallLookupsOfTheStoryMapCutscenesAndFights) {
  // The pairs fit 3 plus the block of ten levels, starting over after six blocks: level 11 is in
  // block 1 and gives 4, level 60 in block 5 gives 8, and level 61 in block 6 is back at 3.
  const std::pair<int32_t, int32_t> cutscenes[] = {{1, 3}, {10, 3}, {11, 4}, {51, 8}, {60, 8}, {61, 3}, {121, 3}};
  for (auto [level, cutscene] : cutscenes) {
    state->SetCurrentArenaLevel(level);
    EXPECT_EQ(state->GetCurrentCutsceneID(), cutscene) << "level " << level;
  }

  state->SetCurrentArenaLevel(130);
  EXPECT_EQ(state->currentAscendLevel(), 2);
  state->SetCurrentArenaLevel(10);
  EXPECT_EQ(state->currentAscendLevel(), 2) << "kept once computed";

  // The values fit 1 plus the stored number, held between 0.5 and 2: -0.7 gives 0.3 and is raised
  // to 0.5, 0.2 gives 1.2, and 1.5 gives 2.5 and is cut to 2.
  const std::pair<float, float> modifiers[] = {{-0.7f, 0.5f}, {0.2f, 1.2f}, {1.5f, 2.0f}};
  for (auto [stored, read] : modifiers) {
    SharedManager::pvpLeagueDifficultyModifier = stored;
    EXPECT_FLOAT_EQ(SharedManager::PvPLeagueDifficultyModifier(), read) << stored;
  }

  SharedManager::CurrentPlayerSaveID = 0;
  EXPECT_EQ(SharedManager::LevelIDInSave(12, false), "Quenthal_Save_ProgressOnLevel_0Falseextra12");
  EXPECT_EQ(SharedManager::LevelIDInSave(12, true), "Quenthal_Save_ProgressOnLevel_0False12");
}

TEST_F(HeroRecords, StandsOneAndTwoMirrorEachOtherByTheScreensShape) {
  for (size_t i = 0; i < 3; ++i)
    state->SharedPlayerContainer[i] = Engine::GameObject::Create("Stand")->GetTransform();
  // The x of 7 is there to be overwritten, while y and z must survive all three cases.
  state->SharedPlayerContainer[1]->SetLocalPosition({7, -150, 2});
  // At 1920 by 1080 the stands are 160 off centre. In the other cases the factor is 16:9 divided
  // by the screen's own ratio: 0.8 for 2400 by 1080, giving about 202.56, and 1.3333 for 1440 by
  // 1080, giving about 110.01.
  struct Case {
    int width, height;
    float x;
  } cases[] = {{1920, 1080, 160}, {2400, 1080, 160 * 0.8f * (2.3825f - 0.8f)}, {1440, 1080, 160 * 1.333333f * (1.849f - 1.333333f)}};
  for (const Case& c : cases) {
    Engine::Screen::SetResolution(c.width, c.height);
    state->SetCharactersPositionsGivenAspectRatio();
    EXPECT_NEAR(state->SharedPlayerContainer[1]->LocalPosition().x, -c.x, 0.01f) << c.width;
    EXPECT_NEAR(state->SharedPlayerContainer[2]->LocalPosition().x, c.x, 0.01f) << c.width;
    EXPECT_EQ(state->SharedPlayerContainer[1]->LocalPosition().y, -150) << "y and z stay";
    EXPECT_EQ(state->SharedPlayerContainer[1]->LocalPosition().z, 2);
  }
  // The resolution is shared by the whole run, so the last case's shape must not leak into later
  // tests.
  Engine::Screen::SetResolution(1280, 720);
}

TEST_F(HeroRecords, TeamPowerCountsUnlockedViewsAndFallsBackToTheLastPositiveSum) {
  // States 2 and 1 both count as unlocked, so the team sums 100 and 50, while the Mage's 400 stays
  // out.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 1}});
  View(0, EnumClass::WeaponShield, 100);
  View(1, EnumClass::Archer, 50);
  TestSupport::FakeMenuHero* locked = View(2, EnumClass::Mage, 400);
  EXPECT_FLOAT_EQ(state->MyTeamPower(), 150);
  EXPECT_FLOAT_EQ(state->HighestPowerInTeam(), 400) << "locked or not";
  // With nobody unlocked the sum is zero, and MyTeamPower answers with the 150 it kept from the
  // earlier call.
  Testing::SetRosterStates();
  locked->power = 0;
  EXPECT_FLOAT_EQ(state->MyTeamPower(), 150) << "nothing unlocked: the last sum";
  EXPECT_EQ(state->GetPlayerIDByClass(EnumClass::Archer), 1);
  // The Shinobi has no view and gives 0, which is also the first slot's number.
  EXPECT_EQ(state->GetPlayerIDByClass(EnumClass::Shinobi), 0);
  EXPECT_EQ(state->GetPlayerIDByIdInJSON(2), 2) << "data-set id 2 is the Mage";
}


// The hub views come from the figure maker, show party slots 1 to 3 on
// their stands, and fill the worn-item records from what they wear.
TEST_F(HeroRecords, TheHubViewsAreBuiltOnTheirStandsAndTheirWornPiecesMarkedInTheInventory) {
  // The inventory comes first: the maker and the lines below dereference its entries.
  state->LoadInventoryObjects(0);
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  std::vector<TestSupport::FakeMenuHero*> made;
  // The maker counts through made, declared before it so that the captured reference outlives the
  // entry. Its second figure, meant for slot 1 and the Archer, wears a copy of the inventory's
  // Rare helmet.
  NeighbourEntry<MenuHeroView()> maker{SharedManagerNeighbours::CreateMenuHero, [&] {
    made.push_back(TestSupport::FakeMenuHero::Make(EnumClass::Count));
    if (made.size() == 2) {
      JsonEntity_Item helmet = *state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet,
                                                              EnumClass::Archer);
      made.back()->worn[EnumItemType::Helmet] = helmet;
    }
    return MenuHeroView(made.back());
  }};
  // Set before the load, because the figure's helmet is copied during it; the 6 is looked for in
  // the worn-item record below.
  state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Archer)->ItemQuantity = 6;
  for (size_t i = 0; i < 3; ++i) state->SharedPlayerContainer[i] = Engine::GameObject::Create("Stand")->GetTransform();

  state->LoadCharactersToMemory();
  ASSERT_EQ(made.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(state->PlayerUI[i].Get(), made[i]);
    EXPECT_EQ(made[i]->notes, std::vector<std::string>{"InitFromSave(" + std::to_string(i) + ")"}) << "party slot ids";
    EXPECT_FALSE(made[i]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(made[i]->updatesShadow);
    EXPECT_TRUE(made[i]->shadowShown);
    Engine::Transform* transform = made[i]->GetTransform();
    EXPECT_EQ(transform->Parent(), state->SharedPlayerContainer[i].Get());
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(transform->LocalPosition().y, -10);
  }
  // Only one of the three figures wears anything, so there is one record. The mark is by rarity as
  // well: the Common helmet of the same class stays unmarked.
  ASSERT_EQ(state->EquippedItems.size(), 1u);
  EXPECT_EQ(state->EquippedItems[0]->Rarity, EnumItemRarity::Rare);
  EXPECT_TRUE(state->EquippedItems[0]->IsEquiped);
  EXPECT_EQ(state->EquippedItems[0]->ItemQuantity, 6) << "the inventory's parts";
  EXPECT_TRUE(state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Archer)->IsEquiped);
  EXPECT_FALSE(state->GetEntityFromInventory(EnumItemRarity::Common, EnumItemType::Helmet, EnumClass::Archer)->IsEquiped);

  state->ShowCharacters(true);
  EXPECT_TRUE(made[2]->GetGameObject()->ActiveSelf());
  state->ShowCharacters(false);
  EXPECT_TRUE(made[2]->GetGameObject()->ActiveSelf()) << "hidden views stay active";
  // Hiding moves the view aside to a fixed x instead of switching it off.
  EXPECT_FLOAT_EQ(made[2]->GetTransform()->Position().x, SharedManager::HiddenHeroViewX);

  // Party slot 2 now holds the Shinobi: only that view is saved and rebuilt.
  CharactersManager::GetCharacterInfo(EnumClass::Shinobi).state = 2;
  CharactersManager::SetsecondCharacterID(7);
  // RefreshCharacters goes by this flag to choose the slot and lowers it afterwards, so the next
  // refresh does not rebuild the view again.
  SharedManager::characterChangedSecond = true;
  state->RefreshCharacters();
  EXPECT_EQ(made[1]->notes.back(), "InitFromSave(7)");
  EXPECT_EQ(made[0]->notes.size(), 1u);
  EXPECT_FALSE(SharedManager::characterChangedSecond);
}

// Re-equipping writes the inventory's parts into the figure's own worn
// pieces, not only into the records, so a changed inventory shows on it.
TEST_F(HeroRecords, ReEquippingGivesTheFiguresOwnWornPiecesTheInventorysParts) {
  state->LoadInventoryObjects(0);
  // These pointers lead to the inventory's own entries, so writing through them changes the
  // inventory, whereas the worn pieces set below are copies that change only when re-equipped.
  const std::shared_ptr<JsonEntity_Item> helmet =
      state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Archer);
  const std::shared_ptr<JsonEntity_Item> armor =
      state->GetEntityFromInventory(EnumItemRarity::Common, EnumItemType::Armor, EnumClass::Archer);
  ASSERT_TRUE(helmet && armor);
  TestSupport::FakeMenuHero* archer = View(0, EnumClass::Archer);
  archer->worn[EnumItemType::Helmet] = *helmet;
  archer->worn[EnumItemType::Armor] = *armor;
  // The second pass shows that later changes arrive too: helmet and armor go from 6 and 7 to 11
  // and 12. The list still has two entries, so it is rebuilt and not added to.
  for (int64_t parts : {6, 11}) {
    SCOPED_TRACE(parts);
    helmet->ItemQuantity = parts;
    armor->ItemQuantity = parts + 1;
    state->SetupEquipedItems();
    EXPECT_EQ(archer->WornPiece(EnumItemType::Helmet)->ItemQuantity, parts);
    EXPECT_EQ(archer->WornPiece(EnumItemType::Armor)->ItemQuantity, parts + 1);
    ASSERT_EQ(state->EquippedItems.size(), 2u);
    EXPECT_EQ(state->EquippedItems[0]->ItemQuantity, parts);
    EXPECT_EQ(state->EquippedItems[1]->ItemQuantity, parts + 1);
  }
  EXPECT_FALSE(archer->WornPiece(EnumItemType::Weapon)) << "an empty slot stays empty";
}

TEST_F(HeroRecords, ArchEnemiesAreReadKeptWhenUnreadableAndDrawnFrom) {
  VARNSaveLoadManager::Instance().SetStringFromCore(SharedManager::ArchEnemiesKey, R"([{"Name":"Grosk"},7])");
  state->SetupArchEnemies();
  // The number 7 is no record, yet it keeps its place as an empty entry, so code that walks the
  // list has to check each one.
  ASSERT_EQ(state->archEnemyList.size(), 2u);
  EXPECT_EQ((*state->archEnemyList[0])["Name"].AsString(), "Grosk");
  EXPECT_FALSE(state->archEnemyList[1]) << "not a record";

  VARNSaveLoadManager::Instance().SetStringFromCore(SharedManager::ArchEnemiesKey, "{broken");
  state->SetupArchEnemies();
  // A text that does not parse leaves the list in memory untouched instead of emptying it.
  EXPECT_EQ(state->archEnemyList.size(), 2u) << "kept";

  state->archEnemyList.clear();
  EXPECT_FALSE(state->GetArchEnemy());
  state->AddArchEnemy(Engine::JsonReader::Parse(R"({"Name":"Vell"})").value);
  // Adding also saves the whole list, which replaces the broken text stored above.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::ArchEnemiesKey, ""), R"([{"Name":"Vell"}])");
  // With a single entry each draw must give the same enemy, so the two calls can be checked
  // separately.
  ASSERT_TRUE(state->GetArchEnemy());
  EXPECT_EQ((*state->GetArchEnemy())["Name"].AsString(), "Vell");
}

}  // namespace
