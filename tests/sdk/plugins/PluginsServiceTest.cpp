#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "engine/device/Device.h"
#include "sdk/plugins/PluginsService.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using PM::CoreModule::PluginsService;

struct SignedInGameServices : PM::CoreModule::IGameServices {
  bool IsLoggedIn() override { return true; }
  std::string GetPlayerUniqueId() override { return "player-1"; }
  void LogIn() override {}
  void LogOut() override {}
  Engine::Event<>& LoginSuccess() override { return loginSuccess; }
  Engine::Event<>& LoginFail() override { return loginFail; }
  Engine::Event<>& LoggedOut() override { return loggedOut; }
  Engine::Event<> loginSuccess, loginFail, loggedOut;
};

TEST(DesktopPluginsService, IsReadyFromItsStartAndRaisesInitializedOnce) {
  PluginsService bridge;
  int raised = 0;
  bool readyWhenRaised = false;
  bridge.Initialized() += [&] {
    ++raised;
    readyWhenRaised = bridge.IsInitialized();
  };
  EXPECT_FALSE(bridge.IsInitialized());
  bridge.Initialize();
  EXPECT_TRUE(bridge.IsInitialized());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(readyWhenRaised);
  // A second start changes nothing and raises nothing.
  bridge.Initialize();
  EXPECT_EQ(raised, 1);
  bridge.Deinitialize();
  EXPECT_FALSE(bridge.IsInitialized());
}

TEST(DesktopPluginsService, AnswersWithDefaultsAndLogsTracking) {
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  PluginsService bridge;
  bridge.Initialize();
  ASSERT_NE(bridge.Config(), nullptr);
  EXPECT_EQ(bridge.Config()->GetParameter("CORE_CONFIG_DIFF", "fallback"), "fallback");
  EXPECT_EQ(bridge.Config()->GetParameter("anything", ""), "");
  EXPECT_FALSE(bridge.Config()->IsInReview());
  bridge.Tracking()->LogEvent("core_config_hash_mismatch");
  EXPECT_TRUE(logs.Contains("core_config_hash_mismatch"));
  ASSERT_NE(bridge.System(), nullptr);
  EXPECT_EQ(bridge.System(), bridge.System());
}

TEST(DesktopPluginsService, CountryIsTheRegionOfTheDeviceCulture) {
  PluginsService bridge;
  const struct {
    const char* culture;
    const char* country;
  } cases[] = {{"pl-PL", "PL"}, {"en-us", "US"}, {"zh-Hans-CN", "CN"}, {"de_AT", "AT"},
               {"en", ""},      {"", ""},        {"es-419", ""},       {"sr-Latn", ""}};
  for (const auto& k : cases) {
    Engine::Device::SetCurrentCultureName(std::string(k.culture));
    EXPECT_EQ(bridge.System()->GetDeviceLocalization(), k.country) << k.culture;
  }
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

TEST(DesktopPluginsService, EveryVideoFailsAndTrackingLogsPropertiesAsCompactJson) {
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  PluginsService bridge;
  std::vector<std::string> failed;
  int succeeded = 0;
  bridge.Ads()->Video()->ShowingFail() += [&](const std::string& why) { failed.push_back(why); };
  bridge.Ads()->Video()->ShowingSuccess() += [&](const std::string&) { ++succeeded; };
  bridge.Ads()->Video()->Show("MENU");
  EXPECT_EQ(failed, std::vector<std::string>{"no video on desktop"});
  EXPECT_EQ(succeeded, 0);
  ASSERT_NE(bridge.Social()->Facebook(), nullptr);

  bridge.Tracking()->LogEvent("reward", R"({"amount":3})");
  EXPECT_TRUE(logs.Contains(R"('reward' {"amount":3})"));
}

TEST(DesktopPluginsService, GameServicesAreTheDesktopSignInUnlessReplaced) {
  PluginsService bridge;
  bridge.Initialize();
  ASSERT_NE(dynamic_cast<PM::CoreModule::DesktopGameServices*>(bridge.GameServices()), nullptr);
  bridge.SetGameServices(std::make_unique<SignedInGameServices>());
  ASSERT_NE(bridge.GameServices(), nullptr);
  EXPECT_EQ(bridge.GameServices()->GetPlayerUniqueId(), "player-1");
}

}  // namespace
