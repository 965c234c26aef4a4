/*
 * Drives an analytics manager through fight starts, fight ends and unit reports, then checks the
 * events a recorder caught and the error lines a log capture counted. The manager keeps properties
 * from the start and end calls, and a later unit event is expected to carry them ahead of its own.
 * Records come from one helper that cuts them to a chosen length, so a test can make a single
 * record too short and see what is still sent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::ExponeaManager;
using Record = ExponeaManager::Record;

// The full record has 18 entries and a smaller size cuts from the tail: 17 loses the last of the
// four 64-bit numbers, 12 ends just before "Ice", 11 also loses the 200.f.
Record Equipment(size_t entries) {
  Record record{"Epic", 10, 55.5f, "Rare", 9, 120.f, "Common", 8, 80.f, "Rare", 7, 200.f, "Ice", 3,
                int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4}};
  record.resize(entries);
  return record;
}

class AnalyticsFightEvents : public ::testing::Test {
 protected:
  // Fixes every argument of the fight start except the three records whose lengths the tests vary.
  void Start(const Record& warrior, const std::vector<int32_t>& positions,
             const std::vector<std::optional<std::string>>& skins) {
    manager->OnLevelStart(Quenthal::GameType::QuickMatch, Quenthal::GameMode::MultiPlayer, 2.f, 1, 1, 1, 1, 1, 1, 0, 0,
                          0, 0, warrior, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, positions, skins, 0, 0, "");
  }

  // Members are built in this order, so the host and the recorder exist before the manager's game
  // object is created.
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  ExponeaManager* manager = Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
};

TEST_F(AnalyticsFightEvents, EachShortRecordIsNamedInOneErrorLineAndFullRecordsPassQuietly) {
  Quenthal::Testing::LogCapture logs;
  Start(Equipment(18), std::vector<int32_t>(8, 1), std::vector<std::optional<std::string>>(8, "HumanMale"));
  manager->OnLevelEndUnit("Mage", true, Equipment(12), {1, 1, 1, 1}, 0, false, 1, 1, 1, 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 0u);

  // The capture still counts from the full records above, which added nothing. Both lines
  // therefore come from this call: the skins stay at 8, only the equipment and positions are
  // short.
  Start(Equipment(17), std::vector<int32_t>(7, 1), std::vector<std::optional<std::string>>(8, "HumanMale"));
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(logs.Contains("warrior item record holds 17 entries instead of 18"));
  EXPECT_TRUE(logs.Contains("position record holds 7 entries instead of 8"));
  // The quantities need all four entries; the rest of the record still goes.
  const auto* start = recorder.Last("level_start");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->own.Contains("warrior_item_quantity"));
  EXPECT_TRUE(start->own.Contains("warrior_talisman_level"));

  logs.Clear();
  manager->OnLevelEndUnit("Mage", true, Equipment(11), {1, 1, 1}, 0, false, 1, 1, 1, 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(logs.Contains("item record of Mage holds 11 entries instead of 12"));
  EXPECT_TRUE(logs.Contains("ability record of Mage holds 3 entries instead of 4"));
}

TEST_F(AnalyticsFightEvents, EachUnitEventHoldsItsFightAndItsOwnValuesWhateverCameBefore) {
  Quenthal::Testing::LogCapture logs;  // the short records' error lines
  // Returns a copy of the event's own properties, so an earlier unit can still be compared after a
  // later one is sent. With no event recorded it gives an empty map, and the size checks fail
  // instead of a null being read.
  const auto unit = [&](const std::string& type, const Record& items, const Record& abilities) {
    manager->OnLevelEndUnit(type, true, items, abilities, 1, false, 1, 2, 3, 4);
    const auto* sent = recorder.Last("level_end_unit");
    return sent ? sent->own : PM::PropertyMap{};
  };
  // Measured at the moment of the call, so it must be used before another fight start changes the
  // kept properties.
  const auto keptSize = [&] { return manager->levelStartAtributes.Size() + manager->levelEndAtributes.Size(); };

  Start(Equipment(18), std::vector<int32_t>(8, 1), std::vector<std::optional<std::string>>(8, "HumanMale"));
  manager->OnLevelEnd("Won", 1, 1, 30, false, false, Quenthal::GameType::QuickMatch, false, 0.f);
  const PM::PropertyMap mage = unit("Mage", Equipment(12), {1, 2, 3, 4});
  // After the kept properties come 1 type, 12 item entries, 4 ability entries and 6 further
  // values, 23 in all. The archer below has 11 and 3, hence 21.
  EXPECT_EQ(mage.Size(), keptSize() + 1 + 12 + 4 + 6);
  EXPECT_TRUE(mage.Contains("warrior_item_quantity"));
  EXPECT_TRUE(mage.Contains("result"));

  // A shorter unit leaves nothing of the one before.
  const PM::PropertyMap archer = unit("Archer", Equipment(11), {1, 2, 3});
  EXPECT_EQ(archer.Size(), keptSize() + 1 + 11 + 3 + 6);
  EXPECT_EQ(*archer.Find("type")->Text(), "Archer");
  EXPECT_FALSE(archer.Contains("offhand_rarity"));
  EXPECT_FALSE(archer.Contains("ability_secondary_level"));
  EXPECT_EQ(*archer.Find("char_damage_received")->Float(), 3.f);
  EXPECT_EQ(archer.Entries().back().first, "char_damage_received");

  // A new fight of other kept properties: the unit carries this fight's.
  Start(Equipment(17), std::vector<int32_t>(8, 1), std::vector<std::optional<std::string>>(8, "HumanMale"));
  const PM::PropertyMap next = unit("Mage", Equipment(12), {1, 2, 3, 4});
  EXPECT_EQ(next.Size(), keptSize() + 1 + 12 + 4 + 6);
  EXPECT_FALSE(next.Contains("warrior_item_quantity"));
  // The index runs on across both kept maps, which pins the order too: start properties, then end
  // properties, then the unit's type.
  size_t i = 0;
  for (const auto* kept : {&manager->levelStartAtributes, &manager->levelEndAtributes})
    for (const auto& entry : *kept) {
      ASSERT_LT(i, next.Size());
      EXPECT_EQ(next.Entries()[i++], entry);
    }
  EXPECT_EQ(next.Entries()[i].first, "type");
}

}  // namespace
