// The talismans: what a load makes of new, old and broken saves, the
// upgrade prices and refusals, wearing by one class each, the grants, the
// skill statistics from their files and what each change reports.
#include "state/TalismansManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/EnumCurrencyType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::EnumCurrencyType;
using Quenthal::EnumSkillType;
using Quenthal::NeighbourEntry;
using Quenthal::SharedManager;
using Quenthal::SharedManagerNeighbours;
using Quenthal::Talisman;
using Quenthal::TalismanSkill;
using Quenthal::TalismansManager;
using Quenthal::TalismanType;
using Quenthal::VARNSaveLoadManager;
namespace Testing = Quenthal::Testing;

// The order is that of the TalismanType values, so kSaveKeys[t] belongs to the type cast from t.
// The loops over t below rely on it; a type added or moved has to be added or moved here as well.
constexpr const char* kSaveKeys[] = {"p_talismanIce",     "p_talismanScorpion", "p_talismanNecromancy",
                                     "p_talismanSpinning", "p_talismanBats",     "p_talismanFury",
                                     "p_talismanHeal",     "p_talismanEarthquake"};

// Builds the exact text a save holds, so tests can compare stored strings as a whole; the order of
// the fields and the missing spaces matter. Record(1, EnumClass::Count, 2) gives
// {"type":1,"playerClass":8,"level":2}, where Count stands for nobody wearing it.
std::string Record(int type, EnumClass playerClass, int level) {
  return "{\"type\":" + std::to_string(type) + ",\"playerClass\":" + std::to_string(static_cast<int>(playerClass)) +
         ",\"level\":" + std::to_string(level) + "}";
}

// Gives each test a cloud save, a SharedManager and a TalismansManager, and collects what the
// manager reports through its neighbour entries in plain vectors. Level -1 means locked, 0 is the
// first unlocked level.
class Talismans : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // Nothing is loaded yet: a test first stores its saves and skill files, then calls
    // LoadTalismans itself.
    manager = TalismansManager::Instance();
  }
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);  // no save left running for the next test
    // The base goes last, because the loop above still works on its data.
    CloudSaveFixture::TearDown();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The fallback "absent" keeps a key that was never written apart from one that holds an empty
  // text.
  static std::string Stored(const std::string& key) { return Save().GetStringFromCore(key, "absent"); }
  // Returns the manager's own record and not a copy, so Give can write through it. The reference
  // is good only until FreshManager replaces the manager.
  Talisman& Of(TalismanType type) {
    switch (type) {
      case TalismanType::Ice: return manager->ice;
      case TalismanType::Scorpion: return manager->scorpion;
      case TalismanType::Necromancy: return manager->necromancy;
      case TalismanType::Spinning: return manager->spinning;
      case TalismanType::Bats: return manager->bats;
      case TalismanType::Fury: return manager->fury;
      case TalismanType::Heal: return manager->heal;
      // Takes Earthquake, and also Count or a value out of range, so callers must pass a real
      // type.
      default: return manager->earthquake;
    }
  }
  // Each record as "type class level", in type order.
  std::vector<std::string> Records() {
    std::vector<std::string> records;
    for (int t = 0; t < 8; ++t) {
      // The name printed below comes from the record's own type field and not from t, so a record
      // with the wrong type in its place shows up in the comparison.
      const Talisman& r = Of(static_cast<TalismanType>(t));
      records.push_back(std::string(EnumName(r.type)) + " " + std::string(EnumName(r.playerClass)) + " " +
                        std::to_string(r.level));
    }
    return records;
  }
  // A talisman unlocked at the level, worn by the class.
  void Give(TalismanType type, int level, EnumClass wornBy = EnumClass::Count) {
    // Writes to memory alone: the stored text stays as the last save left it until a call on the
    // manager writes the record. Nor does it take another talisman off the same class, so a test
    // has to set up a consistent state itself.
    Talisman& record = Of(type);
    record.type = type;
    record.level = level;
    record.playerClass = wornBy;
  }
  // The records and the price list as a new run finds them.
  void FreshManager() {
    // Only the game object goes, the saved values stay. The step between Destroy and Instance lets
    // the old manager go before a new one is asked for, and the pointer must be renewed because
    // the old one no longer points to a live manager.
    Engine::Object::Destroy(manager->GetGameObject());
    host->Step();
    manager = TalismansManager::Instance();
  }
  // Takes the name without its extension, the form in which the manager's log messages name the
  // file too.
  void WriteSkillFile(const std::string& name, const std::string& text) {
    const auto folder = resources.Path() / "JSONs" / "Talismans" / "Skills";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a load reads it.
    std::ofstream(folder / (name + ".json")) << text;
  }

  SharedManager* state = nullptr;
  TalismansManager* manager = nullptr;
  Testing::RemoteParametersFake remote;
  // Payments, upgrades and new talismans share one list, so a test also checks the order in which
  // they are reported.
  std::vector<std::string> reports;
  // Pairs of achievement number and progress value, in the order they were set.
  std::vector<std::pair<int32_t, int32_t>> achievements;
  std::vector<int32_t> rebuiltViews;

  // The entries capture this and write to the vectors above. Being declared after them, they are
  // constructed later and destroyed earlier, so keep them below.
  NeighbourEntry<void(int32_t, int32_t)> achievementEntry_{
      SharedManagerNeighbours::SetAchievementProgress,
      [this](int32_t achievement, int32_t value) { achievements.emplace_back(achievement, value); }};
  NeighbourEntry<void(const std::string&, int32_t, const std::string&, int32_t, int32_t)> paymentEntry_{
      SharedManagerNeighbours::ReportVirtualPayment,
      [this](const std::string& item, int32_t price, const std::string& cause, int32_t amount, int32_t currency) {
        // The currency arrives as a plain number; its enum name makes the expected texts readable,
        // as in "payment Talisman 400000 Ice 1 Gold".
        const std::string_view currencyName = EnumName(static_cast<EnumCurrencyType>(currency));
        reports.push_back("payment " + item + " " + std::to_string(price) + " " + cause + " " +
                          std::to_string(amount) + " " + std::string(currencyName));
      }};
  NeighbourEntry<void(const std::string&, int32_t, int32_t)> upgradeEntry_{
      SharedManagerNeighbours::ReportTalismanUpgrade, [this](const std::string& name, int32_t level, int32_t price) {
        reports.push_back("upgrade " + name + " " + std::to_string(level) + " " + std::to_string(price));
      }};
  NeighbourEntry<void(const std::string&)> newEntry_{
      SharedManagerNeighbours::ReportNewTalisman,
      [this](const std::string& name) { reports.push_back("new " + name); }};
  NeighbourEntry<void(int32_t)> rebuildEntry_{SharedManagerNeighbours::RebuildHubHeroSkillsAndSave,
                                              [this](int32_t view) { rebuiltViews.push_back(view); }};
};

// ---------------------------------------------------------------- loading

TEST_F(Talismans, ANewPlayerHasEightLockedUnwornTalismansSavedUnderTheNewKeys) {
  Testing::LogCapture log;
  manager->LoadTalismans();
  // Count in the place of the class means that nobody wears the talisman.
  EXPECT_EQ(Records(), (std::vector<std::string>{"Ice Count -1", "Scorpion Count -1", "Necromancy Count -1",
                                                 "Spinning Count -1", "Bats Count -1", "Fury Count -1",
                                                 "Heal Count -1", "Earthquake Count -1"}));
  for (int t = 0; t < 8; ++t) EXPECT_EQ(Stored(kSaveKeys[t]), Record(t, EnumClass::Count, -1)) << kSaveKeys[t];
  // The fallback is true, so reading false proves that the load itself stored the flag. The same
  // holds for the second flag.
  EXPECT_FALSE(Save().GetBoolFromCore(TalismansManager::ConvertFlagKey, true));
  EXPECT_FALSE(Save().GetBoolFromCore(TalismansManager::ConvertFlagV2Key, true));
  EXPECT_FALSE(manager->CheckIfAnyTalismanIsUnlocked());
  // The progress is the sum of the levels, and a locked talisman adds nothing: eight at -1 report
  // 0 and not -8.
  EXPECT_EQ(achievements, (std::vector<std::pair<int32_t, int32_t>>{{7, 0}}));
  EXPECT_TRUE(manager->IsLoaded());
}

// One older save each: what the load makes of it, what it leaves stored,
// and that loading the result again changes nothing.
struct ConversionCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  // Save key to stored text; the keys without "p_" are the older ones.
  std::map<std::string, std::string> stored;
  std::map<std::string, int> flags;  // unset: the flag's default, true
  // In the form Records() gives: type, class and level, in type order.
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// Adds GetParam to the fixture, so the conversions run with the same setup as the plain tests.
class TalismanConversions : public Talismans, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(TalismanConversions, OlderSavesAreConvertedOnceAndTheClassesThatCameLaterTakeTheirTalismansOff) {
  const ConversionCase& c = GetParam();
  for (const auto& [key, text] : c.stored) Save().SetStringFromCore(key, text);
  // Flags are written as integers and read back as booleans; 0 marks a conversion as already done.
  for (const auto& [key, value] : c.flags) Save().SetIntFromCore(key, value);
  manager->LoadTalismans();
  EXPECT_EQ(Records(), c.expected);
  for (int t = 0; t < 8; ++t) {
    // The wearer and level are stored; a type is put right at every load.
    const Talisman& r = Of(static_cast<TalismanType>(t));
    const std::optional<Talisman> stored = Talisman::FromJSON(Stored(kSaveKeys[t]));
    // Stops here if the text does not parse, since the next lines dereference the optional.
    ASSERT_TRUE(stored) << kSaveKeys[t];
    EXPECT_EQ(stored->playerClass, r.playerClass) << kSaveKeys[t];
    EXPECT_EQ(stored->level, r.level) << kSaveKeys[t];
  }
  EXPECT_FALSE(Save().GetBoolFromCore(TalismansManager::ConvertFlagKey, true));
  EXPECT_FALSE(Save().GetBoolFromCore(TalismansManager::ConvertFlagV2Key, true));

  // A new manager has nothing but the save to go on, so equal records prove that the first load
  // stored a complete result and that converted data is not converted again.
  FreshManager();
  manager->LoadTalismans();
  EXPECT_EQ(Records(), c.expected) << "loaded again";
}

using C = EnumClass;
// With both flags unset, old keys are read and a Paladin or Shinobi loses the talisman but its
// level stays: Fury worn by a Paladin at 3 becomes "Fury Count 3", while a Reaper or Mage keeps
// theirs. With only the first flag at 0, the new keys still lose their Shinobi. With both at 0,
// Ice stays with the Shinobi at 2 and the old key's level 9 is ignored. An old Ice record reading
// null makes the whole save a new one, so even the readable Fury at level 3 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Saves, TalismanConversions,
    ::testing::Values(
        ConversionCase{"TheOldestWithoutTheSecondGroup",
                       {{"talismanIce", Record(0, C::Reaper, 1)}, {"talismanFury", Record(5, C::Paladin, 3)}},
                       {},
                       {"Ice Reaper 1", "Scorpion Count -1", "Necromancy Count -1", "Spinning Count -1",
                        "Bats Count -1", "Fury Count 3", "Heal Count -1", "Earthquake Count -1"}},
        ConversionCase{"TheOldestWithBothGroupsAndAShinobi",
                       {{"talismanIce", Record(0, C::Count, 0)},
                        {"talismanHeal", Record(6, C::Paladin, 2)},
                        {"talismanEarthquake", Record(7, C::Shinobi, 4)},
                        {"talismanBats", Record(4, C::Mage, 5)}},
                       {},
                       {"Ice Count 0", "Scorpion Count -1", "Necromancy Count -1", "Spinning Count -1",
                        "Bats Mage 5", "Fury Count -1", "Heal Count 2", "Earthquake Count 4"}},
        ConversionCase{"NewKeysFromBeforeTheShinobi",
                       {{"p_talismanIce", Record(0, C::Shinobi, 2)}, {"p_talismanSpinning", Record(3, C::Archer, 1)}},
                       {{TalismansManager::ConvertFlagKey, 0}},
                       {"Ice Count 2", "Scorpion Count -1", "Necromancy Count -1", "Spinning Archer 1",
                        "Bats Count -1", "Fury Count -1", "Heal Count -1", "Earthquake Count -1"}},
        ConversionCase{"BothDoneSoOldKeysAndAShinobiStay",
                       {{"talismanIce", Record(0, C::Archer, 9)}, {"p_talismanIce", Record(0, C::Shinobi, 2)}},
                       {{TalismansManager::ConvertFlagKey, 0}, {TalismansManager::ConvertFlagV2Key, 0}},
                       {"Ice Shinobi 2", "Scorpion Count -1", "Necromancy Count -1", "Spinning Count -1",
                        "Bats Count -1", "Fury Count -1", "Heal Count -1", "Earthquake Count -1"}},
        ConversionCase{"OldKeysReadingNullMakeANewPlayer",
                       {{"talismanIce", "null"}, {"talismanFury", Record(5, C::Mage, 3)}},
                       {},
                       {"Ice Count -1", "Scorpion Count -1", "Necromancy Count -1", "Spinning Count -1",
                        "Bats Count -1", "Fury Count -1", "Heal Count -1", "Earthquake Count -1"}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST_F(Talismans, ALoadGivesEachRecordTheTypeOfItsPlaceAndSavesAMissingSecondGroup) {
  // Only the second conversion is marked as done. The first flag stays unset, and as no old keys
  // are stored the new ones are still read.
  Save().SetIntFromCore(TalismansManager::ConvertFlagV2Key, 0);
  // An older writer left every type at 0.
  Save().SetStringFromCore("p_talismanIce", Record(0, EnumClass::Mage, 1));
  // Type 0 in Scorpion's place: the key decides, so the record has to come out as type 1.
  Save().SetStringFromCore("p_talismanScorpion", Record(0, EnumClass::Count, 2));
  // Numbers written as strings are read too: "8" is Count and "6" the level.
  Save().SetStringFromCore("p_talismanFury", R"({"type":"0","playerClass":"8","level":"6"})");
  manager->LoadTalismans();
  EXPECT_EQ(Records(), (std::vector<std::string>{"Ice Mage 1", "Scorpion Count 2", "Necromancy Count -1",
                                                 "Spinning Count -1", "Bats Count -1", "Fury Count 6",
                                                 "Heal Count -1", "Earthquake Count -1"}));
  // The corrected type has reached the save as well, not just the record in memory.
  EXPECT_EQ(Stored("p_talismanScorpion"), Record(1, EnumClass::Count, 2));
  // Heal and Earthquake had no stored text at all; the load writes both as locked and unworn.
  EXPECT_EQ(Stored("p_talismanHeal"), Record(6, EnumClass::Count, -1));
  EXPECT_EQ(Stored("p_talismanEarthquake"), Record(7, EnumClass::Count, -1));
}

TEST_F(Talismans, AnUnreadableRecordStartsLockedWithAnErrorAndTheOthersLoad) {
  // Marks the second conversion as done, so the wearers below are not touched by it.
  Save().SetIntFromCore(TalismansManager::ConvertFlagV2Key, 0);
  Save().SetStringFromCore("p_talismanIce", Record(0, EnumClass::Archer, 3));
  // Cut off in the middle, so this is not even valid JSON.
  Save().SetStringFromCore("p_talismanScorpion", "{\"type\":1,\"level\":");
  // Valid JSON, but the class is a word where a number is needed. The whole record is refused, so
  // its readable level 2 is lost too.
  Save().SetStringFromCore("p_talismanBats", R"({"type":4,"playerClass":"worn","level":2})");
  Save().SetStringFromCore("p_talismanHeal", Record(6, EnumClass::Count, 1));
  Testing::LogCapture log;
  manager->LoadTalismans();
  // Each record falls back on its own: Scorpion and Bats start at -1, while Ice before them and
  // Heal after them keep what was stored.
  EXPECT_EQ(Records(), (std::vector<std::string>{"Ice Archer 3", "Scorpion Count -1", "Necromancy Count -1",
                                                 "Spinning Count -1", "Bats Count -1", "Fury Count -1",
                                                 "Heal Count 1", "Earthquake Count -1"}));
  // The message names the save key, so the log tells which record was given up.
  EXPECT_TRUE(log.Contains("the stored p_talismanScorpion does not read"));
  EXPECT_TRUE(log.Contains("the stored p_talismanBats does not read"));
}

// ---------------------------------------------------------------- skill statistics

TEST_F(Talismans, EachTalismanListsTheStatisticsItsSkillFileHolds) {
  // Mixes plain numbers with strings that use a decimal comma: "12,5" has to be read as 12.5 and
  // "0,5" as 0.5.
  WriteSkillFile("json_skill_a_glacial_cube",
                 R"({"CD":"12,5","Time":3,"DamagePercent":"100","IncreasePerUpgrade":)"
                 R"({"CD_Decrease_Value":"0,5","Time_Increase_Value":0.25,"DamagePercent_Increase_Value":"10"}})");
  // Without the upgrade object every line stays the same at every level;
  // only Heal lists a heal.
  WriteSkillFile("json_skill_a_pull", R"({"DamagePercent":80,"HealPercent":5,"CD":16})");
  WriteSkillFile("json_skill_a_heal", R"({"HealPercent":"20","IncreasePerUpgrade":{"HealPercent_Increase_Value":2}})");
  // One bad value next to a good one: the cooldown line is dropped and the duration line stays.
  WriteSkillFile("json_skill_a_fury", R"({"CD":"soon","Time":5})");
  // Valid JSON, but an array where an object is expected, so it is treated like a missing file.
  WriteSkillFile("json_skill_a_bats_rush", "[1,2]");
  Testing::LogCapture log;
  manager->LoadTalismans();
  manager->LoadTalismans();  // a second load lists them once

  using S = TalismanSkill;
  // The cooldown's step is stored in the file as a decrease, so its sign is turned: "0,5" becomes
  // -0.5. The other steps are increases and keep theirs.
  EXPECT_EQ(manager->ice.talismanSkills,
            (std::vector<S>{{"ID_TALISMAN_SKILL_STAT_COOLDOWN", 12.5f, -0.5f},
                            {"ID_TALISMAN_SKILL_STAT_DURATION", 3.0f, 0.25f},
                            {"ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 100.0f, 10.0f}}));
  // The lines have a fixed order, whatever the file's: CD comes last in this file, yet the
  // cooldown leads. The file's HealPercent of 5 is left out.
  EXPECT_EQ(manager->scorpion.talismanSkills, (std::vector<S>{{"ID_TALISMAN_SKILL_STAT_COOLDOWN", 16.0f, 0.0f},
                                                              {"ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 80.0f, 0.0f}}));
  EXPECT_EQ(manager->heal.talismanSkills, (std::vector<S>{{"ID_TALISMAN_SKILL_STAT_HEALPERCENT", 20.0f, 2.0f}}));
  EXPECT_EQ(manager->fury.talismanSkills, (std::vector<S>{{"ID_TALISMAN_SKILL_STAT_DURATION", 5.0f, 0.0f}}))
      << "an unreadable value leaves its line out";
  EXPECT_TRUE(manager->bats.talismanSkills.empty());
  EXPECT_TRUE(manager->earthquake.talismanSkills.empty()) << "no file";
  // The message gives both the field and the file, enough to find the bad value.
  EXPECT_TRUE(log.Contains("\"CD\" in the skill file \"JSONs/Talismans/Skills/json_skill_a_fury\" is no number"));
  EXPECT_TRUE(log.Contains("\"JSONs/Talismans/Skills/json_skill_a_bats_rush\" is missing or no JSON object"));
  EXPECT_TRUE(log.Contains("\"JSONs/Talismans/Skills/json_skill_a_earthquake\" is missing or no JSON object"));
}

// Pins the real balance data: whoever changes a shipped skill file has to change the matching row
// here.
TEST_F(Talismans, TheShippedSkillFilesAndTheirLabelsArePinned) {
  // Leaves the fixture's resource folder for the shipped files. It has to happen before the load,
  // which reads the skill files.
  Engine::Resources::SetRoot({});
  Testing::LogCapture log;
  manager->LoadTalismans();
  // A missing file or unreadable number would log an error, so zero errors shows that all eight
  // files were found and read.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  using S = TalismanSkill;
  struct Case {
    TalismanType type;
    std::vector<S> lines;
  };
  // Takes floats as parameters, so the rows below can use plain integers such as 14 and 0.
  const auto line = [](const char* label, float base, float step) { return S{label, base, step}; };
  const Case cases[] = {
      {TalismanType::Ice,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 14, 0), line("ID_TALISMAN_SKILL_STAT_DURATION", 2.5f, 0),
        line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 120, 15)}},
      {TalismanType::Scorpion,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 16, -0.5f), line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 80, 10)}},
      {TalismanType::Necromancy,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 18, 0), line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 150, 20)}},
      {TalismanType::Spinning,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 15, 0), line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 40, 6)}},
      {TalismanType::Bats,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 15, 0), line("ID_TALISMAN_SKILL_STAT_DURATION", 3, 0),
        line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 30, 5)}},
      {TalismanType::Fury,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 20, 0), line("ID_TALISMAN_SKILL_STAT_DURATION", 5, 0.5f)}},
      {TalismanType::Heal,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 25, 0), line("ID_TALISMAN_SKILL_STAT_HEALPERCENT", 20, 2.5f)}},
      {TalismanType::Earthquake,
       {line("ID_TALISMAN_SKILL_STAT_COOLDOWN", 20, 0), line("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 200, 25)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    EXPECT_EQ(Of(c.type).talismanSkills, c.lines);
  }

  // Every label the lines show has its English text.
  const auto config = Engine::Resources::LoadText("Core/config");
  ASSERT_TRUE(config);
  const auto parsed = Engine::JsonReader::Parse(*config);
  ASSERT_TRUE(parsed);
  // Points into parsed, which therefore has to outlive each use of english and text below.
  const Engine::JsonValue* english = &parsed.value;
  for (const char* step : {"localization", "languageTranslationsCollection", "english"}) {
    // Once a step is missing the pointer stays null through the remaining steps, and the assertion
    // after the loop reports it instead of a null being dereferenced.
    english = english ? english->Find(step) : nullptr;
  }
  ASSERT_NE(english, nullptr);
  for (const char* key : {"ID_TALISMAN_SKILL_STAT_COOLDOWN", "ID_TALISMAN_SKILL_STAT_DURATION",
                          "ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", "ID_TALISMAN_SKILL_STAT_HEALPERCENT"}) {
    const Engine::JsonValue* text = english->Find(key);
    // The checks run from left to right, so a missing key fails the test with its name and is not
    // dereferenced.
    EXPECT_TRUE(text && text->IsString() && !text->AsString().empty()) << key;
  }
}

// ---------------------------------------------------------------- upgrading

TEST_F(Talismans, AnUpgradeCostsTheListsEntryForTheLevelOr500000BeyondIt) {
  struct Case {
    const char* remoteList;  // null: the default list
    int level;
    int price;
  };
  // A level below 0 costs what level 0 does: -7 gives 10000. A level past the end costs 500000, so
  // "1000,2000" gives 2000 at level 1 and 500000 at level 2. One unreadable entry discards the
  // whole list: "12,x" gives 500000 at level 0 and not 12.
  const Case cases[] = {
      {nullptr, 0, 10000},       {nullptr, -1, 10000},     {nullptr, -7, 10000},   {nullptr, 8, 400000},
      {nullptr, 9, 450000},      {nullptr, 10, 500000},    {nullptr, 11, 500000},  {"1000,2000", 1, 2000},
      {"1000,2000", 2, 500000},  {"1000,2000", -1, 1000},  {"12,x", 0, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remoteList ? c.remoteList : "default") + " at " + std::to_string(c.level));
    // The rows share one fake, so a row for the default list must erase what an earlier row has
    // set.
    if (c.remoteList)
      remote.remote["_GAME_TALISMAN_UPGRADE_COSTS"] = c.remoteList;
    else
      remote.remote.erase("_GAME_TALISMAN_UPGRADE_COSTS");
    // A manager keeps the first list it reads, so each row needs a new one to see its own list.
    FreshManager();
    EXPECT_EQ(manager->GetUpgradeCostInGold(c.level), c.price);
  }
  remote.remote["_GAME_TALISMAN_UPGRADE_COSTS"] = "12,13";
  FreshManager();
  EXPECT_EQ(manager->GetUpgradeCostInGold(1), 13);
  // Changes the list under a manager that has already read "12,13"; the price at level 1 stays 13.
  remote.remote["_GAME_TALISMAN_UPGRADE_COSTS"] = "7";
  EXPECT_EQ(manager->GetUpgradeCostInGold(1), 13) << "read once and kept";
}

TEST_F(Talismans, UpgradesPayGoldUpToTheLevelLimitAndReportEachStep) {
  manager->LoadTalismans();
  // The load has already reported a progress of 0; clearing it leaves only what the upgrade sends.
  achievements.clear();
  Give(TalismanType::Ice, 8);
  Give(TalismanType::Heal, 2);
  // Enough for the step from level 8 to 9 and for the one after it, so the second refusal below
  // can only come from the level limit.
  state->SetGold(400000 + 450000);
  ASSERT_TRUE(manager->IsUpgradeTalismanAvailable(TalismanType::Ice));

  Testing::LogCapture log;
  // A screen's copy of the record upgrades the player's own.
  const Talisman shown = manager->ice;
  // The copy only tells which talisman is meant: its type leads to the manager's own record, and
  // that is the one whose level goes up.
  EXPECT_TRUE(manager->UpgradeTalisman(shown));
  EXPECT_EQ(manager->ice.level, 9);
  EXPECT_EQ(state->Gold(), 450000.0f);
  EXPECT_EQ(Save().GetFloatFromCore(SharedManager::GoldSaveKey, 0), 450000.0f) << "the wallet saves";
  EXPECT_EQ(Stored("p_talismanIce"), Record(0, EnumClass::Count, 9));
  EXPECT_TRUE(manager->isDirty);
  // The payment comes first, with the 400000 paid. The upgrade then reports the level as shown, 9
  // + 1 = 10, and the price of the next step, 450000, not the price just paid.
  EXPECT_EQ(reports, (std::vector<std::string>{"payment Talisman 400000 Ice 1 Gold", "upgrade Ice 10 450000"}));
  // The sum of all levels, 9 for Ice and 2 for Heal; the six locked talismans add nothing.
  EXPECT_EQ(achievements, (std::vector<std::pair<int32_t, int32_t>>{{7, 11}}));

  // Gold for the next price is there, the limit is not.
  EXPECT_FALSE(manager->IsUpgradeTalismanAvailable(TalismanType::Ice));
  // Set back by hand, so that the flag still being false afterwards proves the refused upgrade
  // changed nothing.
  manager->isDirty = false;
  reports.clear();
  EXPECT_FALSE(manager->UpgradeTalisman(manager->ice));
  // The text must match the logged one letter for letter. One message in all: asking whether an
  // upgrade is available and then trying it do not both log.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "TODO information popup (talisman reched max level)"), 1u);
  EXPECT_EQ(manager->ice.level, 9);
  EXPECT_EQ(state->Gold(), 450000.0f);
  EXPECT_FALSE(manager->isDirty);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Talismans, WithoutTheGoldNothingIsPaidAndALockedTalismanIsPricedAsLevelZero) {
  manager->LoadTalismans();
  Give(TalismanType::Fury, 3);
  // One gold below the price at level 3, the closest amount that still has to be refused.
  state->SetGold(150000 - 1);
  Testing::LogCapture log;
  EXPECT_FALSE(manager->IsUpgradeTalismanAvailable(manager->fury));
  EXPECT_FALSE(manager->UpgradeTalisman(manager->fury));
  EXPECT_EQ(log.Count(Engine::LogType::Error, "TODO information popup (not enaught gold)"), 1u);
  EXPECT_EQ(manager->fury.level, 3);
  EXPECT_EQ(state->Gold(), 149999.0f);
  EXPECT_TRUE(reports.empty());
  // Count names no talisman, so the answer is no and not the state of some record.
  EXPECT_FALSE(manager->IsUpgradeTalismanAvailable(TalismanType::Count));

  // Bats is at -1 and priced like level 0, and the 149999 gold left covers 10000. Being locked
  // does not make the answer no.
  EXPECT_TRUE(manager->IsUpgradeTalismanAvailable(manager->bats)) << "locked, priced 10000";
}

// ---------------------------------------------------------------- wearing

TEST_F(Talismans, AClassWearsOneTalismanAndATalismanIsWornByOneClass) {
  manager->LoadTalismans();
  // Level 0 already counts as unlocked, so Bats can be worn.
  Give(TalismanType::Bats, 0, EnumClass::Mage);
  Give(TalismanType::Ice, 2, EnumClass::Archer);
  Give(TalismanType::Fury, 1);

  // One call has to settle two conflicts: the Mage already wears Bats, and Ice is worn by the
  // Archer.
  manager->EquipTalisman(manager->ice, EnumClass::Mage);
  EXPECT_EQ(manager->ice.playerClass, EnumClass::Mage);
  EXPECT_EQ(manager->bats.playerClass, EnumClass::Count) << "the Mage's former talisman comes off";
  EXPECT_EQ(manager->GetTalismanByPlayerClass(EnumClass::Archer), nullptr) << "the Archer lost Ice";
  // Both records that changed are stored, the one put on and the one taken off. Were only Ice
  // saved, the next load would bring back a Mage with two talismans.
  EXPECT_EQ(Stored("p_talismanIce"), Record(0, EnumClass::Mage, 2));
  EXPECT_EQ(Stored("p_talismanBats"), Record(4, EnumClass::Count, 0));
  EXPECT_TRUE(manager->isDirty);

  // Cleared so that the calls below have to set it again themselves.
  manager->isDirty = false;
  manager->EquipTalisman(manager->fury, EnumClass::Archer);
  manager->UnequipTalisman(manager->ice);
  EXPECT_EQ(manager->ice.playerClass, EnumClass::Count);
  EXPECT_EQ(Stored("p_talismanIce"), Record(0, EnumClass::Count, 2));
  // For a class without a talisman the lookups differ: this one returns Count, while
  // GetTalismanByPlayerClass returns null.
  EXPECT_EQ(manager->GetTalismanTypeByPlayerClass(EnumClass::Archer), TalismanType::Fury);
  EXPECT_EQ(manager->GetTalismanTypeByPlayerClass(EnumClass::Mage), TalismanType::Count);
  EXPECT_TRUE(manager->isDirty);
}

TEST_F(Talismans, ALockedTalismanIsNeitherPutOnNorTakenOff) {
  manager->LoadTalismans();
  Give(TalismanType::Spinning, 1, EnumClass::Reaper);
  // A locked record worn from a broken save stays as it is.
  Give(TalismanType::Heal, -1, EnumClass::Assassin);
  // Give has not saved, so this is still the locked record from the load. Had the refused call
  // taken Spinning off and stored it, the text would differ.
  const std::string before = Stored("p_talismanSpinning");
  Testing::LogCapture log;
  manager->EquipTalisman(manager->necromancy, EnumClass::Reaper);
  manager->UnequipTalisman(manager->heal);
  // Two calls are refused, but only one message is logged.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "TODO iformation popup (talisman is locked)"), 1u);
  // The refusal comes before the Reaper's present talisman is taken off; otherwise a failed change
  // would leave the class with none.
  EXPECT_EQ(manager->spinning.playerClass, EnumClass::Reaper);
  EXPECT_EQ(manager->necromancy.playerClass, EnumClass::Count);
  EXPECT_EQ(manager->heal.playerClass, EnumClass::Assassin);
  EXPECT_EQ(Stored("p_talismanSpinning"), before);
  EXPECT_FALSE(manager->isDirty);
}

TEST_F(Talismans, TheWornTalismanGivesTheClassItsSkillAtTheLevelShown) {
  manager->LoadTalismans();
  Give(TalismanType::Earthquake, 0, EnumClass::WeaponShield);
  Give(TalismanType::Scorpion, 4, EnumClass::Shinobi);
  struct Case {
    EnumClass playerClass;
    EnumSkillType skill;
    int level;
  };
  // Players see levels counted from 1, so a stored 0 gives 1 and a stored 4 gives 5. The Paladin
  // wears nothing and gets the skill Count, with level 1 and not 0.
  const Case cases[] = {
      {EnumClass::WeaponShield, EnumSkillType::A_Earthquake, 1},
      {EnumClass::Shinobi, EnumSkillType::A_Pull, 5},
      {EnumClass::Paladin, EnumSkillType::Count, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.playerClass)));
    EXPECT_EQ(manager->GetTalismanSkillByPlayer(c.playerClass), c.skill);
    EXPECT_EQ(manager->GetTalismanSkillLevelByPlayer(c.playerClass), c.level);
  }
  // Adds the stored levels, 0 and 4, not the shown ones; the locked talismans at -1 do not lower
  // the sum.
  EXPECT_EQ(manager->GetSumOfUpgradesOnTalismans(), 4);
  // The overloads translate both ways, from skill to talisman and from talisman to skill. What has
  // no partner gives Count, as EnumSkillType::Heal does here.
  EXPECT_EQ(TalismansManager::GetTalismanSkill(EnumSkillType::A_ZombieFall), TalismanType::Necromancy);
  EXPECT_EQ(TalismansManager::GetTalismanSkill(EnumSkillType::Heal), TalismanType::Count);
  EXPECT_EQ(TalismansManager::GetTalismanSkill(TalismanType::Count), EnumSkillType::Count);
}

TEST_F(Talismans, AChangeRebuildsTheHubHeroesOnceAndSavesTheirRecords) {
  manager->LoadTalismans();
  Give(TalismanType::Ice, 0);
  // Set before the first call to show that this flag alone starts no rebuild; the manager's own
  // isDirty has to be set as well.
  state->saveCharacterIsDirty = true;
  manager->SaveCharactersIfDirty();
  EXPECT_TRUE(rebuiltViews.empty()) << "nothing changed";

  manager->EquipTalisman(manager->ice, EnumClass::Mage);
  manager->SaveCharactersIfDirty();
  manager->SaveCharactersIfDirty();
  // One rebuild for each of the views 0, 1 and 2. The second call adds none, because the first has
  // cleared isDirty.
  EXPECT_EQ(rebuiltViews, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_FALSE(manager->isDirty);
  EXPECT_FALSE(state->saveCharacterIsDirty) << "the hero records' save ran";
}

// ---------------------------------------------------------------- granting

TEST_F(Talismans, AGrantUnlocksALockedTalismanAndAnOwnedOneKeepsItsUpgrades) {
  manager->LoadTalismans();
  // Owned, upgraded and worn, so a grant that reset the record would show in both level and class.
  Give(TalismanType::Fury, 4, EnumClass::Spearman);
  manager->UnlockTalisman(TalismanType::Heal);
  manager->UnlockTalisman(TalismanType::Fury);
  manager->UnlockTalisman(TalismanType::Count);
  EXPECT_EQ(manager->heal.level, 0);
  EXPECT_EQ(manager->fury.level, 4);
  EXPECT_EQ(manager->fury.playerClass, EnumClass::Spearman);
  EXPECT_EQ(Stored("p_talismanHeal"), Record(6, EnumClass::Count, 0));
  // Give wrote this only to memory, so finding it stored shows that granting an owned talisman
  // saves its record too.
  EXPECT_EQ(Stored("p_talismanFury"), Record(5, EnumClass::Spearman, 4));
  // The owned Fury is reported as new as well, while the grant of Count reports nothing.
  EXPECT_EQ(reports, (std::vector<std::string>{"new Heal", "new Fury"}));
  EXPECT_EQ(manager->GetJustUnlockedTalismanType(), TalismanType::Count) << "a grant shows no popup of its own";
  EXPECT_TRUE(manager->CheckIfTalismanIsUnlocked(TalismanType::Heal));
  EXPECT_FALSE(manager->CheckIfTalismanIsUnlocked(TalismanType::Count)) << "asks about Ice";
}

TEST_F(Talismans, NecromancyComesWithTheSixthPerfectBossOnlyOnce) {
  manager->LoadTalismans();
  using Set = void (*)(bool);
  // The chaos boss must stay at index 5: the last round of the loop leaves that one out, and
  // setting it later completes the six.
  const Set setters[] = {&TalismansManager::SetbeastBossPerfect, &TalismansManager::SetundedBossPerfect,
                         &TalismansManager::SetorcBossPerfect,   &TalismansManager::SetdrowBossPerfect,
                         &TalismansManager::SetdemonBossPerfect, &TalismansManager::SetchaosBossPerfect};
  for (size_t missing = 0; missing < std::size(setters); ++missing) {
    SCOPED_TRACE(missing);
    // Each round writes all six flags, so it does not depend on what the round before has left.
    for (size_t i = 0; i < std::size(setters); ++i) setters[i](i != missing);
    manager->CheckPerfectBoss();
    EXPECT_TRUE(manager->necromancy.locked());
  }
  // In the last round only index 5 is false, so this flag reads 1. The key has to stay as it is
  // spelled, or existing saves would lose the flag.
  EXPECT_EQ(Save().GetIntFromCore("undedBossPerfect", -1), 1) << "the stored spelling";
  EXPECT_TRUE(reports.empty());

  // The other five are still true from the last round, so this is the sixth.
  setters[5](true);
  // Taken before the unlock, so the count below also covers any save the unlock itself would ask
  // for.
  const size_t savesBefore = data->saveRequests.size();
  manager->CheckPerfectBoss();
  EXPECT_EQ(manager->necromancy.level, 0);
  EXPECT_EQ(Stored("p_talismanNecromancy"), Record(2, EnumClass::Count, 0));
  EXPECT_EQ(reports, std::vector<std::string>{"new Necromancy"});
  EXPECT_EQ(manager->GetJustUnlockedTalismanType(), TalismanType::Necromancy);

  // All six flags are still set, so a check that did not look at the lock would put the level back
  // to 0 and report again.
  manager->necromancy.level = 3;
  manager->CheckPerfectBoss();
  EXPECT_EQ(manager->necromancy.level, 3) << "already unlocked";
  EXPECT_EQ(reports.size(), 1u);

  manager->JustUnlockedToFalse();
  EXPECT_EQ(manager->GetJustUnlockedTalismanType(), TalismanType::Count);
  // One request in all since savesBefore was taken: the unlock stores its record but asks for no
  // save of the container, and clearing the mark does.
  EXPECT_EQ(data->saveRequests.size(), savesBefore + 1) << "the container is saved";
  // The level 3 was set in memory only and has reached the store by now.
  EXPECT_EQ(Stored("p_talismanNecromancy"), Record(2, EnumClass::Count, 3));
  manager->JustUnlockedToFalse();
  EXPECT_EQ(data->saveRequests.size(), savesBefore + 1) << "nothing to clear, nothing saved";
}

}  // namespace
