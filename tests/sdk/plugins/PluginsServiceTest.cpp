#include <gtest/gtest.h>

#include <memory>
#include <string>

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

TEST(DesktopPluginsService, GameServicesAreTheDesktopSignInUnlessReplaced) {
  PluginsService bridge;
  bridge.Initialize();
  ASSERT_NE(dynamic_cast<PM::CoreModule::DesktopGameServices*>(bridge.GameServices()), nullptr);
  bridge.SetGameServices(std::make_unique<SignedInGameServices>());
  ASSERT_NE(bridge.GameServices(), nullptr);
  EXPECT_EQ(bridge.GameServices()->GetPlayerUniqueId(), "player-1");
}

}  // namespace
