/*
 * Checks two kinds of event that ExponeaManager sends on its own account: rewards, compared as
 * exact JSON so that the order of properties counts, and Facebook logins, which it hears about
 * through the core's plug-in bridge. The login test restarts the core in between, because the
 * handler has to move to the new bridge.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::ExponeaManager;

class ExponeaManagerTest : public ::testing::Test {
 protected:
  // Reads only the properties given with the event, so the common attributes do not disturb the
  // comparison.
  std::string LastReward() const {
    const auto* event = recorder.Last("reward");
    EXPECT_NE(event, nullptr);
    return event ? event->own.ToCompactJson() : std::string();
  }

  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  // Declared after the host and the recorder because its initialiser creates an engine object, and
  // members are built in this order.
  ExponeaManager& analytics = *Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
};

TEST_F(ExponeaManagerTest, RewardCarriesItsPropertiesInOrderAndOfflineTrainingItsGameCount) {
  // The amount is larger than an int32_t can hold, and a missing rarity is written as null instead
  // of being left out.
  analytics.OnReward("Gold", "Gold", std::nullopt, 12345678901LL,
                     std::string(Quenthal::EnumName(ExponeaManager::EnumRewardSource::Match_Win)), false);
  EXPECT_EQ(LastReward(),
            R"({"type":"Gold","name":"Gold","rarity":null,"amount":12345678901,"source":"Match_Win","isBought":false})");

  // Only this source adds offlineGamesPlayed, which reads 0 until the device stores a count.
  analytics.OnReward("item", "Sword", "Epic", 1, "OfflineTraining", true);
  EXPECT_EQ(LastReward(),
            R"({"type":"item","name":"Sword","rarity":"Epic","amount":1,"source":"OfflineTraining",)"
            R"("isBought":true,"offlineGamesPlayed":0})");
  Engine::PlayerPrefs::SetInt(ExponeaManager::OfflineGamesPlayedKey, 3);
  analytics.OnReward("gems", "gems", std::nullopt, 5, "OfflineTraining", false);
  EXPECT_NE(LastReward().find(R"("offlineGamesPlayed":3})"), std::string::npos) << LastReward();
}

// The bridge is the core's and is made again when the core restarts: the
// login handler must follow it, and never fire twice for one login.
TEST(ExponeaManagerSocialLogin, EachLoginOnTheCurrentBridgeSendsOneConnectEvent) {
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  // Looks the bridge up on each call, so after a restart the login is raised on the new one.
  const auto login = [](const std::string& id) {
    PM::CoreModule::FacebookLoginResult result;
    result.accessToken.userId = id;
    Orvandel::Core::Plugins()->Social()->Facebook()->LoginSuccess().Raise(result);
  };
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  auto* object = Engine::GameObject::Create("ExponeaManager");
  object->AddComponent<ExponeaManager>();

  login("1234567890");
  ASSERT_EQ(recorder.Named("facebook_connect").size(), 1u);
  EXPECT_EQ(recorder.Last("facebook_connect")->own.ToCompactJson(),
            R"({"idfa":"00000000-0000-0000-0000-000000000000","fb_id":"1234567890"})");

  bool stopped = false;
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  // The shutdown reports its end through the callback, so the host must be stepped until then
  // before the core is started again.
  ASSERT_TRUE(host.RunUntil([&] { return stopped; }, 200));
  Orvandel::Core::Initialize();
  ASSERT_TRUE(host.RunUntil([] { return Orvandel::Core::IsInitialized(); }, 200));
  login("42");
  // Tells both mistakes apart: a handler left on the old bridge would leave 1, and one subscribed
  // twice would give 3.
  ASSERT_EQ(recorder.Named("facebook_connect").size(), 2u);
  EXPECT_NE(recorder.Last("facebook_connect")->own.ToCompactJson().find(R"("fb_id":"42")"), std::string::npos);

  Engine::Object::Destroy(object);
  host.Step();
  // With the object gone its handler must be gone too, so the count stays at 2.
  login("7");
  EXPECT_EQ(recorder.Named("facebook_connect").size(), 2u);
}

}  // namespace
