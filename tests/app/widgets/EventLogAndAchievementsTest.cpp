/*
 * Drives the achievement store and the event log against a started core. Setting or increasing an
 * achievement leaves two traces, and the tests read both: the count kept by the save manager and
 * the percent last handed to the plugin manager. Reporting a percent directly touches the second
 * trace alone. Logged events are read back from the captured log, since the tracking line is the
 * sign that an event went through.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/holders/AchievementsManager.h"
#include "app/widgets/holders/EventsManager.h"
#include "sdk/manager/PluginManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::PluginManager;
using Quenthal::Achievement_Type;
using Quenthal::AchievementsManager;

class Achievements : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(core.Started()); }
  // An empty optional means that nothing was reported for the id, which is a different answer from
  // a reported zero.
  static std::optional<float> Reported(Achievement_Type a) {
    return PluginManager::ReportedAchievement(AchievementsManager::Id(a));
  }
  static int Stored(Achievement_Type a) { return Quenthal::VARNSaveLoadManager::Instance().GetInt(AchievementsManager::Id(a), 0); }

  Quenthal::Testing::ShippedCoreHost core;
  AchievementsManager& achievements = AchievementsManager::Instance();
};

TEST_F(Achievements, IncreasingStoresTheSumAndReportsItsPercentCappedAtAHundred) {
  const auto beginning = Achievement_Type::GC_ACHI_Zulivant_Beginning;
  EXPECT_EQ(AchievementsManager::Id(beginning), "GC_ACHI_Zulivant_Beginning");
  // Five are required, so 3 gives 60 percent and the next step, 4 of 5, gives 80.
  achievements.SetProgress(beginning, 3);
  ASSERT_TRUE(Reported(beginning));
  EXPECT_FLOAT_EQ(*Reported(beginning), 60);
  achievements.IncreaseProgress(beginning, 1);
  EXPECT_EQ(Stored(beginning), 4);
  EXPECT_EQ(Reported(beginning), 80.0f);
  achievements.IncreaseProgress(beginning, 1);
  // The sixth step would be 120 percent: the report stops at 100 while the stored count goes on to
  // 6.
  achievements.IncreaseProgress(beginning, 1);
  EXPECT_EQ(Stored(beginning), 6);
  EXPECT_EQ(Reported(beginning), 100.0f);

  const auto master = Achievement_Type::GC_ACHI_Zulivant_Master;
  achievements.IncreaseProgress(master, 1);
  // Compared exactly, so the division comes first and the factor of 100 second, as in the code
  // under test; another order may differ in the last bit.
  EXPECT_EQ(Reported(master), 1.0f / 150.0f * 100.0f) << "not rounded";
  EXPECT_NEAR(*Reported(master), 0.6666667f, 1e-7f);
}

TEST_F(Achievements, ReportingAPercentStoresNothing) {
  const auto collector = Achievement_Type::GC_ACHI_Zulivant_Collector;
  achievements.SetProgress(collector, 7);
  achievements.ReportProgress(collector, 12.5f);
  EXPECT_EQ(Reported(collector), 12.5f);
  EXPECT_EQ(Stored(collector), 7);
}

TEST_F(Achievements, RequiredValuesFollowTheTableAndAnythingOutsideItIsNeverReported) {
  struct Case {
    int value, required;
  };
  for (const Case c : {Case{0, 5}, Case{3, 250}, Case{4, 1}, Case{21, 100}, Case{23, 14}, Case{24, 0}, Case{-1, 0}})
    EXPECT_EQ(AchievementsManager::GetValueRequired(static_cast<Achievement_Type>(c.value)), c.required) << c.value;

  // Nothing to complete: a percent of nothing would be infinite.
  const auto outside = static_cast<Achievement_Type>(40);
  // The set replaces what the increase stored, so 5 remains and not 8.
  achievements.IncreaseProgress(outside, 3);
  achievements.SetProgress(outside, 5);
  EXPECT_EQ(Reported(outside), std::nullopt);
  EXPECT_EQ(Stored(outside), 5);
}

TEST(EventLog, NamedEventsGoThroughThePlugInManagerAndKindsAreNotSent) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  Quenthal::Testing::LogCapture logs;
  Quenthal::EventsManager::LogEvent("LEVEL_12");
  EXPECT_TRUE(logs.Contains("Tracking event 'LEVEL_12'"));
  // The line of the first event would still match the shorter text searched for below.
  logs.Clear();
  Quenthal::EventsManager::LogEvent(Quenthal::EnumEventType::BOOST_1);
  EXPECT_FALSE(logs.Contains("Tracking event"));
}

}  // namespace
