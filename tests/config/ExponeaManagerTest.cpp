#include <gtest/gtest.h>

#include <string>

#include "config/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::ExponeaManager;

class ExponeaManagerTest : public ::testing::Test {
 protected:
  std::string LastReward() const {
    const auto* event = recorder.Last("reward");
    EXPECT_NE(event, nullptr);
    return event ? event->own.ToCompactJson() : std::string();
  }

  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  ExponeaManager& analytics = *Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
};

TEST_F(ExponeaManagerTest, RewardCarriesItsPropertiesInOrderAndOfflineTrainingItsGameCount) {
  analytics.OnReward("Gold", "Gold", std::nullopt, 12345678901LL,
                     std::string(Quenthal::EnumName(ExponeaManager::EnumRewardSource::Match_Win)), false);
  EXPECT_EQ(LastReward(),
            R"({"type":"Gold","name":"Gold","rarity":null,"amount":12345678901,"source":"Match_Win","isBought":false})");

  analytics.OnReward("item", "Sword", "Epic", 1, "OfflineTraining", true);
  EXPECT_EQ(LastReward(),
            R"({"type":"item","name":"Sword","rarity":"Epic","amount":1,"source":"OfflineTraining",)"
            R"("isBought":true,"offlineGamesPlayed":0})");
  Engine::PlayerPrefs::SetInt(ExponeaManager::OfflineGamesPlayedKey, 3);
  analytics.OnReward("gems", "gems", std::nullopt, 5, "OfflineTraining", false);
  EXPECT_NE(LastReward().find(R"("offlineGamesPlayed":3})"), std::string::npos) << LastReward();
}

}  // namespace
