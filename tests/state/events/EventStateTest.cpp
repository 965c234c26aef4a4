// The heroic challenge's settings document and saved event week: defaults,
// the ranges remote numbers are held to, the node states a save keeps, the
// currencies' saturation and the fights' relief.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "state/events/Event_Manager.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

using Settings = Event_Manager::Settings;
using EventData = Event_Manager::EventData;

// The node maps and the save text hold plain numbers, so the states are converted once here. In
// the texts below 1 is active and 2 is passed.
constexpr int32_t kActive = static_cast<int32_t>(Node_State::Active);
constexpr int32_t kPassed = static_cast<int32_t>(Node_State::Passed);
constexpr int32_t kLock = static_cast<int32_t>(Node_State::Lock);
constexpr int32_t kDeactivated = static_cast<int32_t>(Node_State::Deactivated);

// Parsing lays the document over the defaults key by key, inside nested records too. The list has
// two entries, so classes 0 and 1 find their own and class 5 falls back to the first, 50.
TEST(EventSettings, MissingKeysKeepTheirDefaultsAndABaseValuePastTheListTakesTheFirst) {
  const Settings s =
      Settings::Parse(R"({"baseDMG": [50, 60], "line1Chance": 70, "modes": {"dragonFight": {"victoryCondition": 4}}})");
  EXPECT_EQ(s.line1Chance, 70);
  EXPECT_EQ(s.line2Chance, 40);
  EXPECT_EQ(s.rewardLimit, 5);
  EXPECT_EQ(s.GetBaseDMG(EnumClass::WeaponShield), 50);
  EXPECT_EQ(s.GetBaseDMG(static_cast<EnumClass>(1)), 60);
  EXPECT_EQ(s.GetBaseDMG(static_cast<EnumClass>(5)), 50) << "class 5 is past the list";
  EXPECT_EQ(s.GetBaseHP(static_cast<EnumClass>(5)), 1000);
  EXPECT_EQ(s.modes.dragonFight.victoryCondition, 4);
  EXPECT_FLOAT_EQ(s.modes.dragonFight.victoryConditionIncrease, 0.01f) << "the record's other keys stay";
  EXPECT_EQ(s.modes.bossFight.rewardBase, 5);
  const EventPerk* dodge = s.upgrades.Get(EnumPerkType::DodgeChance);
  // The pointer is null for a type without a perk, as Count shows below, so this has to stop the
  // test before the pointer is used.
  ASSERT_NE(dodge, nullptr);
  EXPECT_EQ(dodge->cost, 1);
  EXPECT_EQ(s.upgrades.Get(EnumPerkType::Count), nullptr);
}

// Remote text may hold anything, so a number is pulled to the nearest end of its range instead of
// being refused: a relief of 5 becomes 1, -0.5 becomes 0, a chance of 250 becomes 100. A value of
// the wrong type or unreadable text leaves the defaults.
TEST(EventSettings, RemoteNumbersAreHeldToRangesThatKeepTheMapAndFightsFinite) {
  struct Case {
    const char* name;
    const char* text;
    // Each case checks only the value its text attacks, so a new case needs no full list of
    // settings.
    std::function<bool(const Settings&)> holds;
  };
  const Case cases[] = {
      {"a relief above the whole fight", R"({"reducingDifficultyOfLevels": 5})",
       [](const Settings& s) { return s.reducingDifficultyOfLevels == 1.0f; }},
      {"a negative relief", R"({"reducingDifficultyOfLevels": -0.5})",
       [](const Settings& s) { return s.reducingDifficultyOfLevels == 0.0f; }},
      {"a reward window of none", R"({"rewardLimit": 0})", [](const Settings& s) { return s.rewardLimit == 1; }},
      {"a chance over 100", R"({"line1Chance": 250})", [](const Settings& s) { return s.line1Chance == 100; }},
      {"an endless opponent list", R"({"modes": {"multiFight": {"opponents": 100000, "opponentsMax": 100000}}})",
       [](const Settings& s) { return s.modes.multiFight.Opponents(1000) <= 50; }},
      {"an empty base list", R"({"baseHP": []})", [](const Settings& s) { return s.baseHP.size() == 1; }},
      {"a string where a number goes", R"({"addtionalCurrency": "lots"})",
       [](const Settings& s) { return s.addtionalCurrency == 0; }},
      {"text that is no object", R"([1, 2])", [](const Settings& s) { return s.line1Chance == 50; }},
      {"text that is no JSON", "{", [](const Settings& s) { return s.sharedCurrencyDistance == 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.holds(Settings::Parse(c.text)));
  }
}

// The defaults exist twice, in the shipped document and in the Settings initialisers. This test
// fails when a checked value is changed in one and not in the other.
TEST(EventSettings, TheShippedDocumentHoldsTheDefaults) {
  ::Engine::Resources::SetRoot({});
  const std::string text = Event_Manager::RetrieveResourcesData();
  ASSERT_FALSE(text.empty());
  const auto read = ::Engine::JsonReader::Parse(text);
  ASSERT_TRUE(read.ok) << read.error;
  const Settings shipped = Settings::FromJson(read.value);
  // Parsed from nothing, so it holds the initialisers alone.
  const Settings defaults;
  EXPECT_EQ(shipped.line1Chance, defaults.line1Chance);
  EXPECT_EQ(shipped.sharedCurrencyDistance, defaults.sharedCurrencyDistance);
  EXPECT_EQ(shipped.eventCurrencyPackQuantity, defaults.eventCurrencyPackQuantity);
  EXPECT_EQ(shipped.baseDMG, defaults.baseDMG);
  EXPECT_FLOAT_EQ(shipped.reducingDifficultyOfLevels, defaults.reducingDifficultyOfLevels);
  for (size_t i = 0; i < EventUpgrades::kPerks; ++i) {
    EXPECT_EQ(shipped.upgrades.perks[i].cost, 1);
    EXPECT_EQ(shipped.upgrades.perks[i].maxLevel, 1);
    EXPECT_EQ(shipped.upgrades.perks[i].valuePerLevel, 0);
  }
  for (Event_Mode mode : {Event_Mode::MediumFight, Event_Mode::DragonFight, Event_Mode::RewardEventCurrency}) {
    EXPECT_EQ(shipped.modes.ForMode(mode)->rewardBase, 5);
    EXPECT_EQ(shipped.modes.ForMode(mode)->opponentsMax, 8);
  }
}

// The growth is a factor on the base, not an added amount. Opponents at step 4 are 2 x (1 + 4 x
// 0.5) = 6; step 100 would give 102 and is held to opponentsMax.
TEST(EventSettings, APayGrowsWithTheStepInSinglePrecision) {
  EventMode medium;
  EXPECT_EQ(medium.Reward(0), 5);
  EXPECT_EQ(medium.Reward(20), 6) << "5 x 1.2";
  EventMode multi;
  multi.opponents = 2;
  multi.opponentsIncrease = 0.5f;
  EXPECT_EQ(multi.Opponents(0), 2);
  EXPECT_EQ(multi.Opponents(4), 6);
  EXPECT_EQ(multi.Opponents(100), multi.opponentsMax);
}

TEST(EventNodeStates, OnlyActiveAndPassedEntriesAreSavedOrTakenBack) {
  EventData data;
  data.nodeStates = {{0, kPassed}, {10, kActive}, {11, kDeactivated}, {20, kLock}};
  // Each entry is written as node:state. The deactivated node 11 and the locked node 20 are
  // dropped, so their states do not survive a save.
  EXPECT_EQ(EventData::NodeStatesText(data.GetNodeStates()), "0:2,10:1");
  struct Case {
    const char* text;
    std::map<int32_t, int32_t> states;
  };
  // Empty pieces and entries that are not numbers are skipped without losing their neighbours. For
  // a node named twice the later entry wins, and if that one is not a kept state, the node goes
  // altogether: "10:1,10:3" gives an empty map.
  const Case cases[] = {
      {"0:2,10:1", {{0, kPassed}, {10, kActive}}},
      {"0:2,,10:1,", {{0, kPassed}, {10, kActive}}},
      {"0:2,11:3,20:0", {{0, kPassed}}},
      {"10:1,10:2", {{10, kPassed}}},
      {"10:1,10:3", {}},
      {"x:1,5:y,7:1", {{7, kActive}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EventData::ParseNodeStates(c.text), c.states);
  }
}

using EventSave = Testing::CloudSaveFixture;

// Writes a state with one object and reads it with another, so what the second one holds can only
// have come from the save.
TEST_F(EventSave, TheStateGoesUnderItsKeyAndComesBackWithItsHeroAndNodes) {
  StartCore();
  EventData data;
  data.weekID = 7;
  data.dayID = 3;
  data.currentStep = 2;
  data.currency = 5'000'000'000;
  data.characterSettings.heroClass = 2;
  data.characterSettings.perkLevels[static_cast<size_t>(EnumPerkType::Rage)] = 4;
  data.characterSettings.reducingDifficultyOfLevels = 0.03f;
  data.nodeStates = {{0, kPassed}, {10, kDeactivated}, {11, kPassed}, {20, kActive}, {21, kLock}};
  data.SaveData(false);
  const std::string stored = VARNSaveLoadManager::Instance().GetStringFromCore("event_data", "");
  // The stored text is checked as well as the loaded values, because the key names are the format
  // that existing saves are read by.
  EXPECT_NE(stored.find("\"nodeStatesString\":\"0:2,11:2,20:1\""), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"perk_Rage\":4"), std::string::npos);

  EventData loaded;
  loaded.LoadData();
  EXPECT_EQ(loaded.weekID, 7);
  EXPECT_EQ(loaded.dayID, 3);
  EXPECT_EQ(loaded.currentStep, 2);
  EXPECT_EQ(loaded.currency, 5'000'000'000);
  EXPECT_EQ(loaded.characterSettings.heroClass, 2);
  EXPECT_EQ(loaded.characterSettings.perkLevels[static_cast<size_t>(EnumPerkType::Rage)], 4);
  EXPECT_FLOAT_EQ(loaded.characterSettings.reducingDifficultyOfLevels, 0.03f);
  // Nodes 10 and 21 are gone: they were deactivated and locked.
  EXPECT_EQ(loaded.nodeStates, (std::map<int32_t, int32_t>{{0, kPassed}, {11, kPassed}, {20, kActive}}));
}

// The two bad starts end differently. With nothing stored, the running state is kept and written;
// with unreadable text, it is thrown away for a new one at week 0 with only node 0 active.
TEST_F(EventSave, AnEmptySaveIsFilledWithTheRunningStateAndADamagedOneStartsAfresh) {
  StartCore();
  EventData running;
  running.weekID = 9;
  running.LoadData();
  EXPECT_EQ(running.weekID, 9) << "nothing stored: the running state is saved and read back";
  EXPECT_FALSE(VARNSaveLoadManager::Instance().GetStringFromCore("event_data", "").empty());

  VARNSaveLoadManager::Instance().SetStringFromCore("event_data", "{not json");
  running.LoadData();
  EXPECT_EQ(running.weekID, 0);
  EXPECT_EQ(running.nodeStates, (std::map<int32_t, int32_t>{{0, kActive}}));
}

// Adding 30 to a balance 5 below the 64-bit maximum would overflow a signed number, which C++
// leaves undefined. The sum is held at the maximum instead.
TEST_F(EventSave, CurrenciesSaturateInsteadOfOverflowingAndSaveThemselves) {
  StartCore();
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  EventData data;
  data.weekID = 4;
  data.currency = most - 5;
  data.AddCurrency(30);
  EXPECT_EQ(data.currency, most);
  // Loads through a second object, without a SaveData call in the test, to show that AddCurrency
  // did the saving.
  EventData stored;
  stored.LoadData();
  EXPECT_EQ(stored.currency, most) << "the add saved";
  // Negating the maximum is still in range, so this takes the whole balance back to exactly 0.
  data.AddCurrency(-most);
  EXPECT_EQ(data.currency, 0);

  Event_Manager::SetsharedCurrency(most - 1);
  Event_Manager::AddSharedCurrency(10);
  EXPECT_EQ(Event_Manager::sharedCurrency(), most);
  Event_Manager::AddSharedCurrency(-most);
  EXPECT_EQ(Event_Manager::sharedCurrency(), 0);
}

// The relief saves itself as it moves.
using EventRelief = Testing::CloudSaveFixture;

TEST_F(EventRelief, EachFightRaisesItWithinZeroAndOneAndADragonAsksLessForIt) {
  ::Engine::RunWideState::Reset();
  // A reference into the static event data, so the checks below see each change without reading
  // the field again.
  float& relief = Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels;
  // Step 10 gives 3 x (1 + 10 x 0.01) = 3.3 before any relief.
  EXPECT_NEAR(Event_Manager::DragonDamage(10), 3.3f, 1e-5f) << "3 x 1.1";
  Event_Manager::RaiseDifficultyRelief();
  Event_Manager::RaiseDifficultyRelief();
  EXPECT_FLOAT_EQ(relief, 0.02f);
  // Two raises of 0.01 take 2% off: 3.3 x 0.98 = 3.234.
  EXPECT_NEAR(Event_Manager::DragonDamage(10), 3.3f * 0.98f, 1e-5f);
  Event_Manager::ResetDifficultyRelief();
  EXPECT_EQ(relief, 0.0f);
  Event_Manager::LowerDifficultyRelief();
  EXPECT_EQ(relief, 0.0f) << "never below 0";
  // With a step of 0.6 the second raise would reach 1.2. A relief above 1 would turn the dragon's
  // damage negative, so it stops at 1.
  Event_Manager::settings.reducingDifficultyOfLevels = 0.6f;
  Event_Manager::RaiseDifficultyRelief();
  Event_Manager::RaiseDifficultyRelief();
  EXPECT_EQ(relief, 1.0f) << "never above the whole fight";
  ::Engine::RunWideState::Reset();
}

}  // namespace
}  // namespace Quenthal
