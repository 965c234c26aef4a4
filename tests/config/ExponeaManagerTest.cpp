#include <gtest/gtest.h>

#include <string>

#include "config/ExponeaManager.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::ExponeaManager;

class ExponeaManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { analytics.ClearTrackedEvents(); }
  void TearDown() override { analytics.ClearTrackedEvents(); }

  std::string LastReward() const {
    EXPECT_FALSE(analytics.TrackedEvents().empty());
    if (analytics.TrackedEvents().empty()) return {};
    const auto& event = analytics.TrackedEvents().back();
    EXPECT_EQ(event.name, "reward");
    return event.properties.ToJson();
  }

  Engine::TestHost host;
  ExponeaManager& analytics = ExponeaManager::Instance();
};

TEST_F(ExponeaManagerTest, RewardCarriesItsPropertiesInOrderAndOfflineTrainingItsGameCount) {
  Quenthal::Testing::LogCapture logs;
  analytics.OnReward("Gold", "Gold", std::nullopt, 12345678901LL,
                     std::string(ExponeaManager::ToString(ExponeaManager::EnumRewardSource::Match_Win)), false);
  const std::string matchWin =
      R"({"type":"Gold","name":"Gold","rarity":null,"amount":12345678901,"source":"Match_Win","isBought":false})";
  EXPECT_EQ(LastReward(), matchWin);
  EXPECT_TRUE(logs.Contains("'reward' " + matchWin));

  analytics.OnReward("item", "Sword", "Epic", 1, "OfflineTraining", true);
  EXPECT_EQ(LastReward(),
            R"({"type":"item","name":"Sword","rarity":"Epic","amount":1,"source":"OfflineTraining",)"
            R"("isBought":true,"offlineGamesPlayed":0})");
  Engine::PlayerPrefs::SetInt(ExponeaManager::OfflineGamesPlayedKey, 3);
  analytics.OnReward("gems", "gems", std::nullopt, 5, "OfflineTraining", false);
  EXPECT_NE(LastReward().find(R"("offlineGamesPlayed":3})"), std::string::npos) << LastReward();
}

TEST_F(ExponeaManagerTest, OnlyTheLatestEventsAreKept) {
  for (size_t i = 0; i <= ExponeaManager::KeptEvents; ++i)
    analytics.OnReward("Gold", "Gold", std::nullopt, static_cast<int64_t>(i), "Chest", false);
  ASSERT_EQ(analytics.TrackedEvents().size(), ExponeaManager::KeptEvents);
  EXPECT_EQ(analytics.TrackedEvents().front().properties["amount"].AsInt(), 1);
  EXPECT_EQ(analytics.TrackedEvents().back().properties["amount"].AsInt(), static_cast<int>(ExponeaManager::KeptEvents));
}

}  // namespace
