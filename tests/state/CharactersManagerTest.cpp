/*
 * Exercises the static hero roster of CharactersManager: reading and writing a hero's record,
 * party slots, unlocks by story level, fight allowances and boosted games. Roster tests put values
 * into the save facade or the remote-parameter fake first, then prepare a data set and call Init,
 * because Init merges the two into the static records. They then call the manager and check three
 * places: the static fields, the text stored through the save facade, and the log.
 * EnumClass::Count stands for "no hero" in the expected results.
 */
#include "balance/utils/CharactersManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TutorialProgressFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::CharacterInfo;
using Quenthal::CharactersManager;
using Quenthal::EnumClass;
using Quenthal::EnumTutorialNewCharacters;
namespace Testing = Quenthal::Testing;

// A data set: the boost, the basic unlock levels and one entry per id, each
// with a price of 100 + id, the currency id % 3, and level 10 × id for the
// non-basic heroes (ids 4, 6, 7).
std::string DataSet(const std::vector<int>& ids) {
  // The id alone fixes an entry, so expected values can be worked out by hand. Id 4 gives price
  // 104, currency 4 % 3 = 1, level 40 and tutorial 0; id 5 is basic and gives price 105, currency
  // 2, level 0 and tutorial 1. The assertions on cost 104, level 40 or level 70 further down rest
  // on these formulas, so a change here moves them too.
  std::string characters;
  for (int id : ids) {
    const bool basic = id != 4 && id != 6 && id != 7;
    if (!characters.empty()) characters += ",";
    characters += "{\"id\":" + std::to_string(id) + ",\"price\":" + std::to_string(100 + id) +
                  ",\"currency\":" + std::to_string(id % 3) + ",\"level\":" + std::to_string(basic ? 0 : 10 * id) +
                  ",\"tutorial\":" + (basic ? "1" : "0") + "}";
  }
  // The settings are the same for any id list: boost 4 and the basic unlock levels 12 and 25.
  // Tests that leave an id out still get complete settings.
  return R"({"jsonRevision":2,"settings":{"boost":4,"basicCharUnlockLvl1":12,"basicCharUnlockLvl2":25},)"
         R"("characters":[)" +
         characters + "]}";
}

const std::vector<int> kAllIds{0, 1, 2, 3, 4, 5, 6, 7};

// Spearman comes before Reaper here although their ids are 5 and 4. Lists of classes are expected
// in this order, so position in the roster and id must not be mixed up.
constexpr EnumClass kRoster[] = {EnumClass::WeaponShield, EnumClass::Archer,  EnumClass::Mage,
                                 EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                 EnumClass::Paladin,      EnumClass::Shinobi};

// Starts the core for each test but leaves the data set and Init to the test, so that a test can
// first place saved text or remote values that Init has to find.
class Roster : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
  }

  // Values set through this facade before InitWith play the part of an earlier session's save.
  static Quenthal::VARNSaveLoadManager& Save() { return Quenthal::VARNSaveLoadManager::Instance(); }
  static void Prepare(const std::string& document) {
    Quenthal::CharactersDataHandler::Instance()->PrepareJSON(document);
  }
  static void InitWith(const std::string& document) {
    // Preparing has to come before Init, which takes prices, levels and settings from the document
    // prepared last.
    Prepare(document);
    CharactersManager::Init();
  }
  // Every write through the save facade also reaches the device store;
  // reads do not.
  static bool Written(const std::string& key) { return Engine::PlayerPrefs::HasKey(key); }
  // The per-hero allowance: base 3, one more each 60 levels, at most 5.
  void AllowanceUpToFive() {
    // With these values level 59 gives 3, level 60 gives 4 and level 120 gives 3 + 2 = 5. Level
    // 600 would give 13 but is held at 5.
    remote.remote["_GAME_POG_GAMES_LIMIT_BASE"] = "3";
    remote.remote["_GAME_POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE"] = "1";
    remote.remote["_GAME_POG_GAMES_LIMIT_MAX"] = "5";
  }
  // The parameter is phrased as a disabling switch, so "false" is the value that lets basic heroes
  // unlock through the story.
  void BasicStoryUnlocksOn() { remote.remote["_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY"] = "false"; }

  // As a fixture member it is constructed before SetUp runs, so it already exists when the core
  // starts. Tests may change its map at any point; several do so between two calls to the manager.
  Testing::RemoteParametersFake remote;
};

// ---------------------------------------------------------------- the record

TEST(RosterRecord, TheExampleRecordIsWrittenByteForByte) {
  // Only three fields are set. The rest of the expected text therefore pins the creation defaults,
  // among them cost 5000 and ignoreGamesWithBoost true.
  CharacterInfo graz;
  graz.name = "Graz";
  graz.state = 2;
  graz.isSelectableInTutorial = true;
  const std::string example =
      R"({"name":"Graz","id":0,"state":2,"ignoreGamesWithBoost":true,"gamesWithBoostModified":false,)"
      R"("gamesWithBoost":0,"cost":5000,"currencyType":0,"unlockLevel":0,"isSelectableInTutorial":true,)"
      R"("displayRewardClaim":false})";
  // Compared as text, so key order, spacing and the spelling of flags are part of the stored
  // format. The second check reads the same text back and needs an equal record, which catches a
  // field that is written but not read.
  EXPECT_EQ(graz.ToJson(), example);
  EXPECT_EQ(CharacterInfo::FromJson(example), graz);
}

TEST(RosterRecord, ValuesReadFromTextAnyFlagCaseAndCommaDecimals) {
  // Numbers may arrive as quoted text, with spaces around them as in " 1 ", or with a comma as
  // decimal separator: "3,0" is read as 3 because nothing is left after the comma. Flags may be
  // quoted and capitalised. displayRewardClaim is left out on purpose for the last check.
  const auto record = CharacterInfo::FromJson(
      R"({"name":"Grim","id":"4","state":" 1 ","ignoreGamesWithBoost":"False","gamesWithBoostModified":"true",)"
      R"("gamesWithBoost":"3,0","cost":"750","currencyType":2,"unlockLevel":"40","isSelectableInTutorial":false})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id, 4);
  EXPECT_EQ(record->state, 1);
  EXPECT_FALSE(record->ignoreGamesWithBoost);
  EXPECT_TRUE(record->gamesWithBoostModified);
  EXPECT_EQ(record->gamesWithBoost, 3);
  EXPECT_EQ(record->cost, 750);
  EXPECT_EQ(record->currencyType, 2);
  EXPECT_EQ(record->unlockLevel, 40);
  EXPECT_FALSE(record->displayRewardClaim) << "a missing key keeps its creation default";
}

TEST(RosterRecord, TextThatIsNoRecordReadsAsNone) {
  // Covers empty text, JSON that is not an object, cut-off JSON and single fields that do not fit
  // their type: a word or 2.5 for an integer, "yes" for a flag, and 1e20, which is beyond a 32-bit
  // integer. One bad field rejects the whole record; nothing is read in part.
  for (const char* text : {"", "null", "{\"state\":", "[1,2]", "\"Graz\"", R"({"state":"two"})",
                           R"({"cost":2.5})", R"({"displayRewardClaim":"yes"})", R"({"id":1e20})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CharacterInfo::FromJson(text));
  }
}

// ---------------------------------------------------------------- set-up

TEST_F(Roster, ASavedRecordKeepsItsProgressAndTakesItsTermsAndNameFromTheDataSet) {
  // Each field differs from both the creation default and the data set's entry for id 4, or from
  // at least the one that could wrongly win, so the checks can tell where a value came from.
  CharacterInfo saved;
  saved.name = "Someone";
  saved.id = 4;
  saved.state = 1;
  saved.ignoreGamesWithBoost = false;
  saved.gamesWithBoostModified = true;
  saved.gamesWithBoost = 2;
  saved.cost = 1;
  saved.currencyType = 2;
  saved.unlockLevel = 999;
  saved.isSelectableInTutorial = true;
  saved.displayRewardClaim = true;
  // Must be stored before InitWith, since Init is what reads the saved record.
  Save().SetStringFromCore("characterReaper", saved.ToJson());

  InitWith(DataSet(kAllIds));
  const CharacterInfo& reaper = CharactersManager::characterReaper;
  // The player's progress comes from the save: state, both boost flags, the boost count of 2
  // instead of the data set's 4, and the pending reward.
  EXPECT_EQ(reaper.state, 1);
  EXPECT_FALSE(reaper.ignoreGamesWithBoost);
  EXPECT_TRUE(reaper.gamesWithBoostModified);
  EXPECT_EQ(reaper.gamesWithBoost, 2) << "a count once read is the saved one";
  EXPECT_TRUE(reaper.displayRewardClaim);
  // The terms come from the data set's entry for id 4: 100 + 4, 4 % 3 and 10 × 4. The saved 1, 2
  // and 999 are dropped, so a price change reaches players who already have a save.
  EXPECT_EQ(reaper.cost, 104);
  EXPECT_EQ(reaper.currencyType, 1);
  EXPECT_EQ(reaper.unlockLevel, 40);
  EXPECT_FALSE(reaper.isSelectableInTutorial);
  // The entries made by DataSet carry no name, yet the saved "Someone" is still replaced.
  EXPECT_EQ(reaper.name, "Grim");

  // A hero never saved starts from the creation defaults and the data set.
  const CharacterInfo& paladin = CharactersManager::characterPaladin;
  EXPECT_EQ(paladin.state, 0);
  EXPECT_EQ(paladin.id, 6);
  EXPECT_EQ(paladin.gamesWithBoost, 4);
  EXPECT_TRUE(paladin.ignoreGamesWithBoost);
  EXPECT_EQ(paladin.cost, 106);
  EXPECT_FALSE(Written("characterPaladin")) << "the set-up saves nothing";
}

TEST_F(Roster, APreparedDataSetFillsTheEightRecords) {
  // Takes the remote route: the document sits in a remote parameter and TryToPrepareData fetches
  // it, where the other tests hand the text over with PrepareJSON.
  remote.remote["CHARACTERS_DATA"] = DataSet(kAllIds);
  Quenthal::CharactersDataHandler::Instance()->TryToPrepareData();
  CharactersManager::Init();
  for (EnumClass heroClass : kRoster) {
    SCOPED_TRACE(std::string(Quenthal::EnumName(heroClass)));
    const CharacterInfo& record = CharactersManager::GetCharacterInfo(heroClass);
    // Checks each record against its own id, so an entry applied to the wrong hero would show up
    // as a price that does not match.
    EXPECT_EQ(record.cost, 100 + record.id);
    EXPECT_EQ(record.currencyType, record.id % 3);
  }
  EXPECT_EQ(CharactersManager::characterShinobi.id, 7);
  EXPECT_EQ(CharactersManager::amountOfGamesWithBoost, 4);
  EXPECT_EQ(CharactersManager::characterUnlockLevel1, 12);
  EXPECT_EQ(CharactersManager::characterUnlockLevel2, 25);
  EXPECT_EQ(CharactersManager::jsonCharacters.Size(), 8u);
  EXPECT_TRUE(CharactersManager::jsonCharactersSettings.Has("boost"));
  EXPECT_EQ(CharactersManager::GetCharacterName(EnumClass::Spearman), "RAAG");
  // Count has no record of its own; the name lookup answers with the placeholder "NAME" instead of
  // failing.
  EXPECT_EQ(CharactersManager::GetCharacterName(EnumClass::Count), "NAME");
  // Tiers follow the "tutorial" flags, in roster order.
  EXPECT_EQ(CharactersManager::GetCharacterTier(EnumClass::Spearman), 0);
  EXPECT_EQ(CharactersManager::GetCharacterTier(EnumClass::Paladin), 1);
  ASSERT_EQ(CharactersManager::charactersBasic.size(), 5u);
  // The tier lists hold pointers to the static records, not copies, so a change to a record is
  // seen through its list as well. Index 4 is Spearman because the basic ids are 0, 1, 2, 3 and 5.
  EXPECT_EQ(CharactersManager::charactersBasic[4], &CharactersManager::characterSpearman);
  ASSERT_EQ(CharactersManager::charactersNonBasic.size(), 3u);
  EXPECT_EQ(CharactersManager::charactersNonBasic[0], &CharactersManager::characterReaper);

  // Every set-up builds the tiers anew.
  CharactersManager::Init();
  // Without emptying the lists first, a second Init would leave ten pointers here.
  EXPECT_EQ(CharactersManager::charactersBasic.size(), 5u);
}

TEST_F(Roster, TheShippedDataSetHoldsEveryHero) {
  Engine::Resources::SetRoot({});  // the game's own resources
  Quenthal::CharactersDataHandler::Instance()->TryToPrepareData();
  // The root goes back to the test's own folder once the data is prepared; Init then works from
  // the prepared document.
  Engine::Resources::SetRoot(resources.Path());
  Testing::LogCapture log;
  CharactersManager::Init();
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  struct Terms {
    EnumClass heroClass;
    int cost, currency, level;
    bool basic;
  };
  // These rows repeat the terms in the shipped data, so a deliberate change of a price or level
  // there has to be made here too.
  for (const Terms& t : {Terms{EnumClass::WeaponShield, 0, 1, 0, true}, Terms{EnumClass::Archer, 0, 1, 0, true},
                         Terms{EnumClass::Mage, 0, 1, 0, true}, Terms{EnumClass::Assassin, 5000, 1, 0, true},
                         Terms{EnumClass::Reaper, 500, 0, 40, false}, Terms{EnumClass::Spearman, 10000, 1, 0, true},
                         Terms{EnumClass::Paladin, 750, 0, 80, false}, Terms{EnumClass::Shinobi, 1500, 0, 0, false}}) {
    SCOPED_TRACE(std::string(Quenthal::EnumName(t.heroClass)));
    const CharacterInfo& record = CharactersManager::GetCharacterInfo(t.heroClass);
    EXPECT_EQ(record.cost, t.cost);
    EXPECT_EQ(record.currencyType, t.currency);
    EXPECT_EQ(record.unlockLevel, t.level);
    EXPECT_EQ(record.isSelectableInTutorial, t.basic);
    EXPECT_EQ(record.gamesWithBoost, 5);
  }
  EXPECT_EQ(CharactersManager::characterUnlockLevel1, 10);
  EXPECT_EQ(CharactersManager::characterUnlockLevel2, 20);
  const Engine::JsonValue& settings = CharactersManager::jsonCharactersSettings;
  // The fallback of -1 keeps a missing key from passing as the expected 0. The prices below need
  // no such care, since they are not zero.
  EXPECT_EQ(settings["skinsSaleStatus"].AsInt(-1), 0);
  EXPECT_EQ(settings["skinsPriceVcRubiesNormal"].AsInt(), 500);
  EXPECT_EQ(settings["skinsPriceVcRubiesSale"].AsInt(), 350);
  EXPECT_EQ(settings["skinsPriceVcNormal"].AsInt(), 20000);
  EXPECT_EQ(settings["skinsPriceVcSale"].AsInt(), 14000);
  EXPECT_TRUE(settings["skinsSaleEnd"].IsString());
}

TEST_F(Roster, AHeroMissingFromTheDataSetKeepsItsRecord) {
  // Set in memory before Init, as a mark that shows whether the record was touched.
  CharactersManager::characterSpearman.state = 1;
  CharactersManager::characterSpearman.cost = 42;
  Testing::LogCapture log;
  // Id 5, Spearman, is left out. Init logs one error for it, keeps its cost of 42 and goes on with
  // the remaining heroes.
  InitWith(DataSet({0, 1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Character data isn't set properly."), 1u);
  EXPECT_EQ(CharactersManager::characterSpearman.cost, 42);
  EXPECT_EQ(CharactersManager::characterSpearman.state, 1);
  EXPECT_EQ(CharactersManager::characterReaper.cost, 104) << "the others are set up";
}

TEST_F(Roster, AnUnreadableRecordOrListStartsAnewWithAnError) {
  // Three kinds of damage: a record cut off in the middle, the text "null", and a list with a
  // letter among its numbers. Each is reported under its own key and does not stop Init.
  Save().SetStringFromCore("characterMage", R"({"name":"Taloc","state":)");
  Save().SetStringFromCore("characterArcher", "null");
  Save().SetStringFromCore("amountOfGamesInPvPPerCharacter", "2,x,1");
  CharactersManager::characterMage.state = 1;
  Testing::LogCapture log;
  InitWith(DataSet(kAllIds));
  EXPECT_TRUE(log.Contains("the stored characterMage does not read"));
  EXPECT_TRUE(log.Contains("the stored characterArcher does not read"));
  EXPECT_TRUE(log.Contains("the stored amountOfGamesInPvPPerCharacter does not read"));
  const CharacterInfo& mage = CharactersManager::characterMage;
  EXPECT_EQ(mage.cost, 102) << "the creation defaults, then the data set";
  EXPECT_EQ(mage.gamesWithBoost, 4);
  EXPECT_EQ(mage.name, "Taloc");
  // One bad item discards the whole list; the 2 and the 1 around the "x" are not kept. The
  // replacement has one entry per hero, filled with the current maximum of 3.
  EXPECT_EQ(CharactersManager::amountOfGamesInPvPPerCharacter, std::vector<int32_t>(8, 3));
}

TEST_F(Roster, HeroesChosenInTheTutorialJoinTheParty) {
  // Ids 5, 4 and 7 differ from the default slots 0, 1 and 2, so a party built from the defaults
  // would fail the checks.
  Save().SetIntFromCore("firstCharacterID", 5);   // Spearman
  Save().SetIntFromCore("secondCharacterID", 4);  // Reaper
  Save().SetIntFromCore("thirdCharacterID", 7);   // Shinobi
  struct Case {
    EnumTutorialNewCharacters step;
    std::vector<EnumClass> party;
    EnumTutorialNewCharacters after;
  };
  using S = EnumTutorialNewCharacters;
  // A hero joins only when its choice is completed. At SecondCharacterChose just the first is in
  // the party, and at ThirdCharacterChose the first two are. Only the last row moves the step on,
  // from ThirdCharacterChoseCompleted to Finished.
  for (const Case& c : {Case{S::FirstCharacterChose, {}, S::FirstCharacterChose},
                        Case{S::FirstCharacterChoseCompleted, {EnumClass::Spearman}, S::FirstCharacterChoseCompleted},
                        Case{S::SecondCharacterChose, {EnumClass::Spearman}, S::SecondCharacterChose},
                        Case{S::ThirdCharacterChose, {EnumClass::Spearman, EnumClass::Reaper}, S::ThirdCharacterChose},
                        Case{S::ThirdCharacterChoseCompleted,
                             {EnumClass::Spearman, EnumClass::Reaper, EnumClass::Shinobi},
                             S::Finished}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Clears the states left by the previous row, since a hero put in the party there would
    // otherwise still count here.
    Testing::SetRosterStates();
    // Has to be in place with its step set before InitWith, because Init both reads the step and
    // may advance it.
    Testing::TutorialProgressFake track(true, true);
    track.newCharacters = c.step;
    InitWith(DataSet(kAllIds));
    EXPECT_EQ(CharactersManager::GetClassesInParty(), c.party);
    EXPECT_EQ(track.newCharacters, c.after) << "three heroes at hand finish the hero choice";
  }
}

// ---------------------------------------------------------------- party slots

TEST_F(Roster, PartySlotsAreSavedIdsWithTheirDefaults) {
  // Nothing has been saved yet, so the slots answer with the ids 0, 1 and 2.
  EXPECT_EQ(CharactersManager::firstCharacterID(), 0);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 1);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), 2);
  Save().SetIntFromCore("secondCharacterID", 6);
  // The new id shows without another Init: the getter follows the saved value.
  EXPECT_EQ(CharactersManager::secondCharacterID(), 6);
}

TEST_F(Roster, ChoosingAnotherSlotsHeroSwapsThemAndRaisesBothFlags) {
  // Mage, id 2, sits in slot 3 at this point. Slot 1 takes id 2 and slot 3 receives the old id 0,
  // so no hero ends up in two slots. Slot 2 has no part in it and its flag stays down.
  CharactersManager::ChangeFirstCharacter(EnumClass::Mage);
  EXPECT_EQ(CharactersManager::firstCharacterID(), 2);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 1);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), 0) << "slot 1's hero moves to slot 3";
  EXPECT_TRUE(Quenthal::SharedManager::characterChangedFirst);
  EXPECT_FALSE(Quenthal::SharedManager::characterChangedSecond);
  EXPECT_TRUE(Quenthal::SharedManager::characterChangedThird);

  // A hero in no slot only replaces the slot's.
  CharactersManager::characterChangedFirst = CharactersManager::characterChangedThird = false;
  // Paladin, id 6, stands in no slot, so there is nothing to swap and slot 1 keeps its hero and
  // its lowered flag.
  CharactersManager::ChangeThirdCharacter(EnumClass::Paladin);
  EXPECT_EQ(CharactersManager::firstCharacterID(), 2);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 1);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), 6);
  EXPECT_FALSE(CharactersManager::characterChangedFirst);
  EXPECT_TRUE(CharactersManager::characterChangedThird);
}

TEST_F(Roster, ChoosingTheHeroASlotHoldsWritesNothing) {
  // The three classes match the default ids 0, 1 and 2. Choosing them again must neither store a
  // key nor raise a flag, otherwise a plain confirmation would look like a change.
  CharactersManager::ChangeFirstCharacter(EnumClass::WeaponShield);
  CharactersManager::ChangeSecondCharacter(EnumClass::Archer);
  CharactersManager::ChangeThirdCharacter(EnumClass::Mage);
  for (const char* key : {"firstCharacterID", "secondCharacterID", "thirdCharacterID"})
    EXPECT_FALSE(Written(key)) << key;
  EXPECT_FALSE(CharactersManager::characterChangedFirst);
  EXPECT_FALSE(CharactersManager::characterChangedSecond);
  EXPECT_FALSE(CharactersManager::characterChangedThird);
}

TEST_F(Roster, APreviewShowsTheHeroOnItsViewWithoutChangingTheSlot) {
  std::vector<std::pair<int32_t, int32_t>> shown;
  // Collects the calls that would go to the preview views, so the test can compare view index and
  // hero id.
  Quenthal::NeighbourEntry<void(int32_t, int32_t)> views{
      Quenthal::CharactersManagerNeighbours::PreviewCharacter,
      [&](int32_t view, int32_t id) { shown.emplace_back(view, id); }};
  CharactersManager::PreviewFirstCharacter(EnumClass::Reaper);
  CharactersManager::PreviewThirdCharacter(EnumClass::Shinobi);
  // Views are counted from 0: the first slot is view 0 and the third is view 2. The second number
  // is the hero's id, 4 for Reaper and 7 for Shinobi.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {2, 7}}));
  EXPECT_EQ(CharactersManager::firstCharacterID(), 0);
  EXPECT_FALSE(CharactersManager::characterChangedFirst);
}

// ---------------------------------------------------------------- states and unlocks

TEST_F(Roster, ClassesComeInTheRostersOrderNotTheEnumerations) {
  // The states are given in mixed order so that the results cannot take their order from the
  // input. Archer and Assassin are not named and count as locked.
  Testing::SetRosterStates({{EnumClass::Shinobi, 1}, {EnumClass::Spearman, 2}, {EnumClass::Mage, 1},
                            {EnumClass::WeaponShield, 2}, {EnumClass::Reaper, 0}, {EnumClass::Paladin, 2}});
  // Available means state 1 or 2, that is unlocked or in the party. GetClassesUnlocked below is
  // narrower and returns only state 1.
  EXPECT_EQ(CharactersManager::GetAvailableClasses(false),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Mage, EnumClass::Spearman, EnumClass::Paladin,
                                    EnumClass::Shinobi}));
  // With true the non-basic heroes drop out, here Paladin and Shinobi.
  EXPECT_EQ(CharactersManager::GetAvailableClasses(true),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Mage, EnumClass::Spearman}));
  EXPECT_EQ(CharactersManager::GetClassesInParty(),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Paladin}));
  EXPECT_EQ(CharactersManager::GetClassesUnlocked(), (std::vector<EnumClass>{EnumClass::Mage, EnumClass::Shinobi}));
  EXPECT_EQ(CharactersManager::GetClassesLocked(),
            (std::vector<EnumClass>{EnumClass::Archer, EnumClass::Assassin, EnumClass::Reaper}));
  EXPECT_TRUE(CharactersManager::CheckIfClassIsInParty(EnumClass::Paladin));
  EXPECT_FALSE(CharactersManager::CheckIfClassIsInParty(EnumClass::Mage));
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Archer), 0);
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Count), 0);
  // For Count the lookup returns a reference to WeaponShield's own record, so writing through it
  // would change that hero. Its state is 2 here while GetCharacterState(Count) gives 0, so the
  // state lookup does not go by this fallback.
  EXPECT_EQ(&CharactersManager::GetCharacterInfo(EnumClass::Count), &CharactersManager::characterWeaponShield);
}

TEST_F(Roster, UnlockingReportsEachHeroNotYetUnlockedAndAlwaysSaves) {
  // Holds what the analytics call received. The defaulted comparison lets whole vectors of reports
  // be compared at once.
  struct Report {
    EnumClass heroClass;
    int32_t before;
    bool paid;
    std::string source;
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> reports;
  std::vector<EnumClass> avatars;
  // Both entries stand in for calls the manager makes to other parts, and they are kept apart
  // because an unlock does not always trigger both.
  Quenthal::NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> analytics{
      Quenthal::CharactersManagerNeighbours::ReportUnlockedCharacter,
      [&](EnumClass c, int32_t before, bool paid, const std::string& source) {
        reports.push_back({c, before, paid, source});
      }};
  Quenthal::NeighbourEntry<void(EnumClass)> avatarCollection{
      Quenthal::CharactersManagerNeighbours::UnlockAvatarFromCharacter, [&](EnumClass c) { avatars.push_back(c); }};
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 1}});

  Testing::LogCapture log;
  // Archer is in the party (2), Mage already unlocked (1) and Paladin locked (0). Archer and
  // Paladin are reported, Mage is not, while the avatar is requested for the three of them.
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Archer, false, 0, false, "hero_selection");
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Mage, false, 0, false, "again");
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Paladin, false, 0, true, "shop");
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Archer), 1) << "a hero in the party is unlocked again";
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Paladin), 1);
  // The 3 matches the heroes available before each unlock: WeaponShield, Archer and Mage. It is
  // still 3 for Paladin, because Archer going from 2 to 1 remains available.
  EXPECT_EQ(reports, (std::vector<Report>{{EnumClass::Archer, 3, false, "hero_selection"},
                                          {EnumClass::Paladin, 3, true, "shop"}}));
  EXPECT_EQ(avatars, (std::vector<EnumClass>{EnumClass::Archer, EnumClass::Mage, EnumClass::Paladin}));
  EXPECT_TRUE(log.Contains("<<>> SetCharacterAsUnlocked: Paladin False   shop"));
  const auto stored = CharacterInfo::FromJson(Save().GetStringFromCore("characterPaladin", ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->state, 1);
  // An unlock saves the whole roster, not just the hero concerned, so keys of heroes never touched
  // here are present too.
  for (const char* key : {"characterWeaponShield", "characterArcher", "characterMage", "characterAssassin",
                          "characterSpearman", "characterReaper", "characterShinobi"})
    EXPECT_TRUE(Written(key)) << key;

  // The end of the tutorials puts the first three heroes in the party.
  avatars.clear();
  // Archer and Mage rise from 1 to 2, while Paladin stays unlocked outside the party. The avatars
  // are requested again, also for heroes that had them, and the new states are stored.
  CharactersManager::SetCharacterStateOnTutorialFinish();
  EXPECT_EQ(CharactersManager::GetClassesInParty(),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}));
  EXPECT_EQ(avatars, (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}));
  EXPECT_EQ(CharacterInfo::FromJson(Save().GetStringFromCore("characterMage", ""))->state, 2);
}

TEST_F(Roster, BasicHeroesUnlockAtTheirStoryLevelsOnlyWhileTheSwitchAllows) {
  InitWith(DataSet(kAllIds));  // levels 12 and 25
  struct Case {
    bool switchOff;
    std::vector<EnumClass> available;
    int32_t passed;
    EnumClass unlocked;
  };
  const std::vector<EnumClass> three{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
  const std::vector<EnumClass> four{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Assassin};
  // Passing a level is enough to reach it: 11 gives nothing, 12 gives Assassin. Level 30 is past
  // both 12 and 25 but still gives Assassin, since heroes come one at a time. Once four are
  // available the next threshold is 25, so 24 gives nothing and 25 gives Spearman. With the switch
  // against it, 30 gives nothing.
  for (const Case& c : {Case{true, three, 11, EnumClass::Count}, Case{true, three, 12, EnumClass::Assassin},
                        Case{true, three, 30, EnumClass::Assassin}, Case{true, four, 24, EnumClass::Count},
                        Case{true, four, 25, EnumClass::Spearman}, Case{false, three, 30, EnumClass::Count}}) {
    SCOPED_TRACE(std::to_string(c.available.size()) + " heroes, level " + std::to_string(c.passed));
    // switchOff means the disabling parameter is off, hence the value "false" for true.
    remote.remote["_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY"] = c.switchOff ? "false" : "true";
    Testing::SetRosterStates();
    for (EnumClass heroClass : c.available) CharactersManager::GetCharacterInfo(heroClass).state = 1;
    EXPECT_EQ(CharactersManager::GetBasicCharacterUnlockedInStoryMode(c.passed), c.unlocked);
  }
}

TEST_F(Roster, TheLevelShownOnALockedHero) {
  BasicStoryUnlocksOn();
  InitWith(DataSet(kAllIds));
  // Paladin and Shinobi stand in the basic unlock list while locked, so only
  // with them unlocked do the two story levels show.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  // Zero means that no level is shown.
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Assassin), 0);
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Reaper), 40);
  // Non-basic heroes show their own level from the data set, 10 × 7 for Shinobi, whether or not
  // the others are locked.
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Shinobi), 70);
  CharactersManager::characterPaladin.state = 1;
  CharactersManager::characterShinobi.state = 1;
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Assassin), 12);
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Spearman), 25);
  CharactersManager::characterAssassin.state = 1;
  // Spearman keeps the second level, 25, after Assassin is unlocked; it does not move up to the
  // freed level 12.
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Spearman), 25);
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Assassin), 0) << "not locked";
  EXPECT_EQ(CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass::Count), 0);
}

TEST_F(Roster, NonBasicHeroesUnlockByTheirOwnLevelsAndTheStoryRewardIsClaimedOnce) {
  BasicStoryUnlocksOn();
  InitWith(DataSet(kAllIds));  // Reaper 40, Paladin 60
  // The hero's own level is inclusive: 39 is too low for Reaper, 40 is enough.
  EXPECT_EQ(CharactersManager::GetNonBasicCharacterUnlockedInStoryMode(39), EnumClass::Count);
  EXPECT_EQ(CharactersManager::GetNonBasicCharacterUnlockedInStoryMode(40), EnumClass::Reaper);
  // Shinobi is not in this list, even though DataSet gives it level 70.
  EXPECT_EQ(CharactersManager::GetNonBasicCharactersUnlockableThroughStoryMode(),
            (std::vector<EnumClass>{EnumClass::Reaper, EnumClass::Paladin}));
  CharactersManager::characterReaper.state = 1;
  EXPECT_EQ(CharactersManager::GetNonBasicCharactersUnlockableThroughStoryMode(),
            (std::vector<EnumClass>{EnumClass::Paladin}));
  // Level 60 satisfies both Reaper's 40 and Paladin's 60; the first in roster order is returned,
  // although Reaper is already unlocked.
  EXPECT_EQ(CharactersManager::GetNonBasicCharacterUnlockedInStoryMode(60), EnumClass::Reaper)
      << "the answer does not look at the state";

  // A story unlock at one of the basic levels leaves a reward to claim.
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Assassin, true, 12, false, "story");
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Spearman, true, 13, false, "story");
  // Asking is also claiming: the call returns Assassin, clears the mark and saves the record. A
  // second call therefore finds nothing, and a restart would not offer the reward again.
  EXPECT_EQ(CharactersManager::GetBasicCharacterForRewardClaim(), EnumClass::Assassin);
  EXPECT_FALSE(CharacterInfo::FromJson(Save().GetStringFromCore("characterAssassin", ""))->displayRewardClaim);
  EXPECT_EQ(CharactersManager::GetBasicCharacterForRewardClaim(), EnumClass::Count);
  EXPECT_EQ(CharactersManager::GetNonBasicCharacterForRewardClaim(), EnumClass::Count);
}

// ---------------------------------------------------------------- allowances

TEST_F(Roster, TheAllowancesGrowWithTheStoryUpToTheirMaximums) {
  struct Case {
    bool upToFive;
    int32_t level, perHero, quickFights;
  };
  // Without the remote values the per-hero limit stays 3 even at level 500. With them, 59 gives 3,
  // 119 gives 4, 120 gives 5 and 600 is held at 5. The quick-fight limit is 50 throughout.
  for (const Case& c : {Case{false, 0, 3, 50}, Case{false, 500, 3, 50}, Case{true, 59, 3, 50},
                        Case{true, 119, 4, 50}, Case{true, 120, 5, 50}, Case{true, 600, 5, 50}}) {
    SCOPED_TRACE(c.level);
    // The remote values are not taken back between rows, so the rows that run without them have to
    // stay first.
    if (c.upToFive) AllowanceUpToFive();
    Quenthal::Testing::SetRewardLevel(c.level);
    EXPECT_EQ(CharactersManager::GetCurrentMaxGameLimit(), c.perHero);
    EXPECT_EQ(CharactersManager::GetCurrentMaxGameLimitPvP(), c.quickFights);
  }
  remote.remote["_GAME_PVP_GAMES_LIMIT_BASE"] = "20";
  Quenthal::Testing::SetRewardLevel(29);
  // Here the result lies 20 above the configured base, so the base alone does not decide it.
  EXPECT_EQ(CharactersManager::GetCurrentMaxGameLimitPvP(), 40);
}

TEST_F(Roster, AStoredListIsFilledToEveryHeroAndCappedAtTheMaximum) {
  // The stored 9 is cut to the maximum of 3, the 0 stays a used-up hero, and the three missing
  // heroes are added with a full 3.
  Save().SetStringFromCore("amountOfGamesInPvPPerCharacter", "1,2,9,0,3");
  InitWith(DataSet(kAllIds));
  EXPECT_EQ(CharactersManager::amountOfGamesInPvPPerCharacter, (std::vector<int32_t>{1, 2, 3, 0, 3, 3, 3, 3}));
  // Init remembers the maximum it worked with; CheckMaxGameLimitChange compares against it later
  // to find a rise.
  EXPECT_EQ(CharactersManager::lastMaxGameLimit, 3);
  EXPECT_EQ(Save().GetStringFromCore("amountOfGamesInPvPPerCharacter", ""), "1,2,9,0,3") << "the set-up saves nothing";
}

TEST_F(Roster, ARisingMaximumKeepsTheFightsUsed) {
  AllowanceUpToFive();
  // Level 59 is the last one with a maximum of 3, so the next level brings the rise to 4.
  Quenthal::Testing::SetRewardLevel(59);
  Save().SetStringFromCore("amountOfGamesInPvPPerCharacter", "1,3,0");
  InitWith(DataSet(kAllIds));
  CharactersManager::CheckMaxGameLimitChange();
  EXPECT_EQ(Save().GetStringFromCore("amountOfGamesInPvPPerCharacter", ""), "1,3,0") << "unchanged, not saved";

  Quenthal::Testing::SetRewardLevel(60);
  // The rise from 3 to 4 adds 1 to each hero: 1, 3, 0 and the filled-in 3s become 2, 4, 1 and 4s.
  // WeaponShield had used 3 - 1 = 2 fights and still has 4 - 2 = 2 used. Refilling to 4 instead
  // would give used fights back.
  CharactersManager::CheckMaxGameLimitChange();
  EXPECT_EQ(CharactersManager::GetCurrentGamesLimitPerClass(EnumClass::WeaponShield), 2);
  EXPECT_EQ(CharactersManager::lastMaxGameLimit, 4);
  EXPECT_EQ(Save().GetStringFromCore("amountOfGamesInPvPPerCharacter", ""), "2,4,1,4,4,4,4,4");
  // Two fights left of four.
  EXPECT_FLOAT_EQ(CharactersManager::GetGamesLimitPercentagePerClass(EnumClass::WeaponShield), 0.5f);
}

TEST_F(Roster, FightsPerHeroAreUsedUpAndGivenBackByTheDay) {
  InitWith(DataSet(kAllIds));
  Testing::LogCapture log;
  // Three fights use up the maximum of 3. The check comes before each reduction, as the check
  // itself takes nothing away.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(CharactersManager::CheckCharacterCanPlay(EnumClass::Mage));
    CharactersManager::ReduceAmountOfGamesInCharacter(EnumClass::Mage);
  }
  EXPECT_FALSE(CharactersManager::CheckCharacterCanPlay(EnumClass::Mage));
  EXPECT_TRUE(log.Contains("CheckCharacterCanPlay[Mage]: 0"));
  EXPECT_TRUE(log.Contains("Fights Left[Mage]: 0"));
  // Only position 2, Mage's id, has dropped, and the list is already stored without a separate
  // save call.
  EXPECT_EQ(Save().GetStringFromCore("amountOfGamesInPvPPerCharacter", ""), "3,3,0,3,3,3,3,3");

  // Offline, or with the limit switched off, every hero may fight.
  Quenthal::SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(CharactersManager::CheckCharacterCanPlay(EnumClass::Mage));
  // Back online before the limit is switched off, so the next check shows the effect of that
  // switch alone. Mage's count is still 0 in both cases.
  Quenthal::SharedManager::IsOfflineGameMode = false;
  remote.remote["_GAME_PVP_GAMES_LIMIT_ENABLED"] = "false";
  EXPECT_TRUE(CharactersManager::CheckCharacterCanPlay(EnumClass::Mage));

  // This is the shared quick-fight count, separate from the per-hero list: 50 - 2 = 48.
  CharactersManager::ReduceAmountOfGamesPvP();
  CharactersManager::ReduceAmountOfGamesPvP();
  EXPECT_EQ(CharactersManager::GetCurrentGamesLimitInPvP(), 48);
  // One refresh refills both the shared count and the per-hero list, and stores the result; Mage's
  // 0 is 3 again.
  CharactersManager::RefreshGamesLimitInPvP();
  EXPECT_EQ(CharactersManager::GetCurrentGamesLimitInPvP(), 50);
  EXPECT_EQ(Save().GetStringFromCore("amountOfGamesInPvPPerCharacter", ""), "3,3,3,3,3,3,3,3");
}

TEST_F(Roster, TheDaysRefillReadsTheListWhenTheSetUpHasNot) {
  Save().SetStringFromCore("amountOfGamesInPvPPerCharacter", "0,0");
  // Called without an Init before it. The refill must still produce eight entries, not just refill
  // the two stored ones.
  CharactersManager::RefreshGamesLimitInPvP();
  EXPECT_EQ(CharactersManager::amountOfGamesInPvPPerCharacter, std::vector<int32_t>(8, 3));
  // The fallback of -1 shows that 50 was really stored.
  EXPECT_EQ(Save().GetIntFromCore("PvPGamesLimit", -1), 50);
}

// ---------------------------------------------------------------- boosted games

TEST_F(Roster, BoostedGamesCountOnlyOnceActivated) {
  InitWith(DataSet(kAllIds));  // boost 4
  // The record already holds 4 boosted games, but while ignoreGamesWithBoost is set the getter
  // answers 0 and a reduction leaves the count alone.
  EXPECT_EQ(CharactersManager::GetGamesWithBoostByClass(EnumClass::Archer), 0);
  CharactersManager::ReduceGamesWithBoostByClass(EnumClass::Archer);
  EXPECT_EQ(CharactersManager::characterArcher.gamesWithBoost, 4) << "not activated: nothing used";
  EXPECT_FALSE(CharactersManager::characterArcher.gamesWithBoostModified);

  CharactersManager::ActivateGamesWithBoost(EnumClass::Archer);
  // Now the reduction counts: 4 - 1 = 3, and the record is marked as modified.
  CharactersManager::ReduceGamesWithBoostByClass(EnumClass::Archer);
  EXPECT_EQ(CharactersManager::GetGamesWithBoostByClass(EnumClass::Archer), 3);
  EXPECT_TRUE(CharactersManager::characterArcher.gamesWithBoostModified);
  EXPECT_EQ(CharactersManager::GetGamesWithBoostByClass(EnumClass::Count), 0);

  // The saved count outlives a new boost in the data set.
  CharactersManager::SaveCharacterInfo();
  std::string changed = DataSet(kAllIds);
  // The nine characters of "boost":4 are swapped for the same key with 9, leaving the rest of the
  // document as it was.
  changed.replace(changed.find("\"boost\":4"), 9, "\"boost\":9");
  InitWith(changed);
  // Archer's count has been used and is marked modified, so the saved 3 stays. Mage's was never
  // used and takes the new 9.
  EXPECT_EQ(CharactersManager::characterArcher.gamesWithBoost, 3);
  EXPECT_EQ(CharactersManager::characterMage.gamesWithBoost, 9);
}

// ---------------------------------------------------------------- names

TEST(RosterNames, ClassNamesComeFromTheActiveLanguage) {
  // A plain test without the Roster fixture, so it has to set up its own host and clear up the
  // core and the resource root itself.
  Engine::TestHost host;
  {
    // A core that is not started has no locale service.
    Quenthal::Testing::TempFolder resources;
    // The folder must exist first, as an ofstream does not create directories.
    std::filesystem::create_directories(resources.Path() / "Core");
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the core could read it.
    std::ofstream(resources.Path() / "Core" / "config.json") << R"({"servicesFacade":{"initializeCoreAutomatically":false}})";
    Engine::Resources::SetRoot(resources.Path());
    // Drops a core left from an earlier test, which might still have a locale service.
    Orvandel::Core::Reset();
    EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Mage), "") << "no locale service, no name";
    // The core and the root are released before the temporary folder goes out of scope, so neither
    // keeps pointing at it when the shipped core starts.
    Orvandel::Core::Reset();
    Engine::Resources::SetRoot({});
  }
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  // The text comes from the language data, not from the enumerator: WeaponShield is shown as
  // "Warrior".
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::WeaponShield), "Warrior");
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Shinobi), "Shinobi");
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Count), "");
}

}  // namespace
