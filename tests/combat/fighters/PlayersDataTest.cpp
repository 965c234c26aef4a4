// The roster queries: class powers in their saved list, the helmet rarity,
// outfit and body of a class's hero, from the menu heroes or the roster
// save, and what an unreadable roster save answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/PlayersDataController.h"
#include "engine/json/JsonReader.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using P = PlayersDataController;
using R = EnumItemRarity;

class PlayersData : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // Only these three classes get a state. The mage has none, which lets a later test use it as
    // the locked class.
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Shinobi, 1}});
    CharactersManager::isInitialized = true;
  }
  // The saves asked for are answered, so the next test's saves are not
  // held behind them.
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The fallback "unset" keeps a key that was never written apart from a stored list of zeros.
  static std::string Powers() { return Save().GetStringFromCore(P::ClassPowerKey, "unset"); }
  // Writes the raw text straight to the save, past the controller, so a test can also store a
  // roster the controller would never write.
  static void StoreRoster(const std::string& text) {
    Save().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters), text);
  }
  static std::string Roster() {
    return Save().GetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters), "");
  }

  // Declared before the entry whose lambda fills it, so it is built first and destroyed last.
  std::vector<int32_t> achievement;
  NeighbourEntry<void(int32_t)> achievementEntry{P::ReachPowerOverall,
                                                 [this](int32_t power) { achievement.push_back(power); }};
};

// Loading adds one place to these short lists: seven numbers become eight, six become seven. The
// second is still too short for the shinobi's index 7, so setting the power has to grow the list
// again. Both rows end with the same eight numbers.
TEST_F(PlayersData, ShortSavedListsGrowToTheClassIdAndTheShinobiIsStoredAtSeven) {
  struct Case {
    const char* stored;
    size_t loaded;
  } cases[] = {{"0,0,0,0,0,0,0", 8}, {"0,0,0,0,0,0", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Save().SetStringFromCore(P::ClassPowerKey, c.stored);
    P::LoadClassPower();
    EXPECT_EQ(P::classPower.size(), c.loaded);
    P::SetClassPower(EnumClass::Shinobi, 42.5f);
    EXPECT_EQ(Powers(), "0,0,0,0,0,0,0,42.5");
    // The list is static. Emptying it makes the next row start from its own stored text.
    P::classPower.clear();
  }
}

TEST_F(PlayersData, PowersAreWrittenWithPointDecimalsWithTheirTotalAndTheAchievement) {
  P::SetClassPower(EnumClass::WeaponShield, 1200.5f);
  P::SetClassPower(EnumClass::Archer, 800);
  EXPECT_EQ(Powers(), "1200.5,800,0,0,0,0,0,0");
  EXPECT_FLOAT_EQ(P::totalPower(), 2000.5f);
  // The achievement gets the total after each change, cut to a whole number: 1200.5 gives 1200,
  // and 1200.5 + 800 = 2000.5 gives 2000.
  EXPECT_EQ(achievement, (std::vector<int32_t>{1200, 2000}));
  EXPECT_FLOAT_EQ(P::GetPower(), 2000.5f);

  // The same value again writes nothing and leaves the achievement.
  Save().SetStringFromCore(P::ClassPowerKey, "marker");
  P::SetClassPower(EnumClass::Archer, 800);
  EXPECT_EQ(Powers(), "marker");
  EXPECT_EQ(achievement.size(), 2u);

  // A locked class changes nothing and reads 0.
  P::SetClassPower(EnumClass::Mage, 99);
  EXPECT_EQ(Powers(), "marker");
  EXPECT_EQ(P::GetPower(EnumClass::Mage), 0);
}

// The archer has neither a stored power nor a menu hero here. The first figure is therefore loaded
// with roster place 1, measured and loaded with its own place 0 again. The two notes prove that
// order, and also that asking for the warrior's own power loaded nothing.
TEST_F(PlayersData, AClassNeverMeasuredBorrowsTheFirstMenuFigureAndPutsItBack) {
  TestSupport::StubMenuHeroes heroes;
  TestSupport::StubMenuHero& warrior = heroes.Of(EnumClass::WeaponShield);
  warrior.power = 300;
  EXPECT_FLOAT_EQ(P::GetPower(EnumClass::WeaponShield), 300) << "the menu hero's own power";
  EXPECT_FLOAT_EQ(P::GetPower(EnumClass::Archer), 300) << "measured on the borrowed figure";
  EXPECT_EQ(warrior.notes, (std::vector<std::string>{"InitFromSave(1)", "InitFromSave(0)"}));
  EXPECT_EQ(warrior.HeroClass(), EnumClass::WeaponShield) << "put back";
  EXPECT_TRUE(warrior.shadowShown);
}

TEST_F(PlayersData, HelmetRarityComesFromTheMenuHeroElseTheSavedRecords) {
  // Mage records: the first has no items, the second a helmet.
  StoreRoster(R"([{"Class":"5","Items":[]},{"Class":"5","Items":[{"Type":"0","Rarity":"3"}]},)"
              R"({"Class":"4","Items":[{"Type":"0","Rarity":"2"},{"Type":"1","Rarity":"4"},{"Type":"0","Rarity":"5"}]}])");
  // The search stops at the mage's first record because its item list is empty; the helmet of
  // rarity 3 in the second record is never reached.
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Mage, false), R::Common) << "an empty Items answers at once";
  // The archer's record has two helmets, of rarity 2 and 5, with a piece of another type between
  // them. The later helmet wins, so the answer is 5, Mythic.
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Archer, false), R::Mythic) << "the last helmet found";
  // With the flag set, Mythic is lowered to Legendary; the same holds below for a helmet read from
  // the menu hero.
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Archer, true), R::Legendary);
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Shinobi, false), R::Common) << "no record";

  // From here on a menu hero exists for the mage, and its helmet is asked before the saved
  // records.
  TestSupport::StubMenuHeroes heroes;
  heroes.Of(EnumClass::Mage).worn[EnumItemType::Helmet].Rarity = R::Mythic;
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Mage, false), R::Mythic);
  EXPECT_EQ(P::GetHelmetRarity(EnumClass::Mage, true), R::Legendary);
}

TEST_F(PlayersData, OutfitAndBodyFromTheSaveAndAnOutfitChangeWrittenBack) {
  StoreRoster(R"([{"Class":"5","Outfit":"-1","Skeleton":"2"},{"Class":"5","Outfit":"3","Skeleton":"31"}])");
  // With two records for one class the queries differ: the outfit comes from the first, the body
  // from the last. A change of outfit goes to the first record only.
  EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 0) << "-1 reads as 0";
  EXPECT_EQ(P::GetSkeletonType(EnumClass::Mage), static_cast<EnumSkeleton>(31)) << "the last record's body";
  EXPECT_EQ(P::GetSkeletonType(EnumClass::Paladin), EnumSkeleton::HumanMale5) << "no record: the human body";
  EXPECT_EQ(P::GetOutfit(EnumClass::Paladin), 0);

  P::SetOutfit(EnumClass::Mage, 2, EnumRase::Orc);
  const auto roster = Engine::JsonReader::Parse(Roster());
  ASSERT_TRUE(roster);
  EXPECT_EQ(roster.value[0]["Outfit"].AsInt(), 2);
  EXPECT_EQ(roster.value[0]["Skeleton"].AsString(),
            std::to_string(static_cast<int32_t>(Converters::ToEnumSkeleton(EnumClass::Mage, EnumRase::Orc))));
  EXPECT_EQ(roster.value[1]["Outfit"].AsString(), "3") << "only the first record of the class";

  // Returns a record with the outfit and body filled in for the caller to use; it does not store
  // them.
  const Engine::JsonValue record = P::GetJsonWithOutfit(EnumClass::Mage, 1, EnumRase::Human);
  EXPECT_EQ(record["Outfit"].AsInt(), 1);
  EXPECT_EQ(record["Skeleton"].AsInt(), static_cast<int32_t>(EnumSkeleton::HumanMale2));
  EXPECT_EQ(roster.value[0]["Outfit"].AsInt(), 2) << "nothing saved";

  // The heroes are created this late because they take precedence over the save, which the checks
  // above had to read.
  TestSupport::StubMenuHeroes heroes;
  heroes.Of(EnumClass::Mage).outfit = 4;
  heroes.Of(EnumClass::Mage).body = EnumSkeleton::DrowMale2;
  EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 4);
  EXPECT_EQ(P::GetSkeletonType(EnumClass::Mage), EnumSkeleton::DrowMale2);
}

TEST_F(PlayersData, AClassWithoutASavedRecordGetsItsBuiltInDefault) {
  std::filesystem::create_directories(resources.Path() / "DefaultJSON");
  // The stream is a temporary, so the file is closed, and its text written out, by the end of this
  // statement, before the query reads it.
  std::ofstream(resources.Path() / "DefaultJSON" / "default_json_save_player_sh.json")
      << R"({"Class":"7","Name":"Default Shinobi"})";
  StoreRoster("[]");
  const Engine::JsonValue record = P::GetJsonWithOutfit(EnumClass::Shinobi, 2, EnumRase::Human);
  // The name can only come from the default file, while the outfit and body are put in on top of
  // it.
  EXPECT_EQ(record["Name"].AsString(), "Default Shinobi");
  EXPECT_EQ(record["Outfit"].AsInt(), 2);
  EXPECT_EQ(record["Skeleton"].AsInt(), static_cast<int32_t>(EnumSkeleton::HumanMale6));
}

TEST_F(PlayersData, LookUpsFollowEachRosterChangeAndOneReadKeepsTheSaveItFirstSaw) {
  StoreRoster(R"([{"Class":"5","Outfit":"3","Skeleton":"7"}])");
  EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 3);
  StoreRoster(R"([{"Class":"5","Outfit":"1","Skeleton":"7"}])");
  EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 1) << "a changed save is read again";
  {
    // While this object lives, look-ups keep the roster they first read, even if the saved text
    // changes behind them. Its block ends the scope, and the next look-up sees the new text.
    const P::OneRosterRead oneRead;
    EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 1);
    StoreRoster(R"([{"Class":"5","Outfit":"2","Skeleton":"7"}])");
    EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 1) << "read once while the scope lives";
  }
  EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 2);
  {
    const P::OneRosterRead next;
    // The save changes after the scope opened but before its first look-up, and 4 is the answer.
    // The roster is thus read at the first look-up, not when the scope is created.
    StoreRoster(R"([{"Class":"5","Outfit":"4","Skeleton":"7"}])");
    EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 4) << "a new scope reads afresh";
    P::SetOutfit(EnumClass::Mage, 6, EnumRase::Orc);
    EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 6) << "the game's own write is read inside the scope";
    EXPECT_EQ(P::GetSkeletonType(EnumClass::Mage), Converters::ToEnumSkeleton(EnumClass::Mage, EnumRase::Orc));
  }
}

TEST_F(PlayersData, AnUnreadableRosterSaveAnswersAsEmptyAndIsNeverWrittenOver) {
  // Two ways to be unreadable: the first is a single object where a list is expected, the second a
  // list whose record has no class.
  for (const char* text : {R"({"Class":"5"})", R"([{"Outfit":"3"}])"}) {
    SCOPED_TRACE(text);
    StoreRoster(text);
    // A new capture for each row, so the count below starts from 0.
    Testing::LogCapture log;
    EXPECT_EQ(P::GetHelmetRarity(EnumClass::Mage, false), R::Common);
    EXPECT_EQ(P::GetOutfit(EnumClass::Mage), 0);
    EXPECT_EQ(P::GetSkeletonType(EnumClass::Mage), EnumSkeleton::HumanMale2);
    P::SetOutfit(EnumClass::Mage, 2, EnumRase::Orc);
    // The raw text is compared, so even rewriting the same content in another form would fail. A
    // damaged save thus keeps whatever it still holds.
    EXPECT_EQ(Roster(), text);
    // One error for each of the four calls: the three queries and the attempted change.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
  }
}

}  // namespace
