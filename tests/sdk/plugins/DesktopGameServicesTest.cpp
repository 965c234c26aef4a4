/*
 * Drives the desktop sign-in and checks that its answers arrive as events on a later frame and not
 * inside the call that asked. The fixture turns each event into a word in one list, so a test
 * calls LogIn or LogOut, steps the host, and compares the whole list to prove both order and
 * count. The account id comes from a stored preference or else from an environment variable. The
 * environment belongs to the process, so the variable is cleared before and after each fixture
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"
#include "sdk/plugins/DesktopGameServices.h"

namespace {

using PM::CoreModule::DesktopGameServices;

class DesktopGameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv(DesktopGameServices::AccountEnvironmentVariable);
    services.LoginSuccess().Add(Engine::Delegate<void()>([this] { events.push_back("success"); }));
    services.LoginFail().Add(Engine::Delegate<void()>([this] { events.push_back("fail"); }));
    services.LoggedOut().Add(Engine::Delegate<void()>([this] { events.push_back("out"); }));
  }
  void TearDown() override { unsetenv(DesktopGameServices::AccountEnvironmentVariable); }

  // Declared before services, so the host is built first and destroyed last.
  Engine::TestHost host{{.frameTime = 0.1f}};
  DesktopGameServices services;
  std::vector<std::string> events;
};

TEST_F(DesktopGameServicesTest, SignInNeedsAnAccountSettingAndAnswersOnALaterFrame) {
  services.LogIn();
  EXPECT_TRUE(events.empty()) << "never within the call";
  host.Step();
  EXPECT_EQ(events, std::vector<std::string>{"fail"});
  EXPECT_FALSE(services.IsLoggedIn());
  EXPECT_EQ(services.GetPlayerUniqueId(), "");

  host.GetRuntime().Preferences().SetString(DesktopGameServices::AccountPreferenceKey, "desk-7");
  services.LogIn();
  EXPECT_FALSE(services.IsLoggedIn());
  host.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"fail", "success"}));
  EXPECT_TRUE(services.IsLoggedIn());
  EXPECT_EQ(services.GetPlayerUniqueId(), "desk-7");

  services.LogOut();
  host.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"fail", "success", "out"}));
  EXPECT_FALSE(services.IsLoggedIn());
  EXPECT_EQ(services.GetPlayerUniqueId(), "");
}

TEST_F(DesktopGameServicesTest, EnvironmentNamesTheAccountWhenNoPreferenceDoes) {
  setenv(DesktopGameServices::AccountEnvironmentVariable, "env-3", 1);
  EXPECT_EQ(DesktopGameServices::ConfiguredAccountId(), "env-3");
  host.GetRuntime().Preferences().SetString(DesktopGameServices::AccountPreferenceKey, "pref-1");
  EXPECT_EQ(DesktopGameServices::ConfiguredAccountId(), "pref-1") << "the preference comes first";
  // With the preference gone the lookup falls back to the variable, so the sign-in below must end
  // with env-3 and not pref-1.
  host.GetRuntime().Preferences().DeleteKey(DesktopGameServices::AccountPreferenceKey);
  services.LogIn();
  host.Step();
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  EXPECT_EQ(services.GetPlayerUniqueId(), "env-3");
}

TEST(DesktopGameServicesLifetime, AnswerPendingWhenTheServicesGoIsDropped) {
  Engine::TestHost host({.frameTime = 0.1f});
  int raised = 0;
  {
    DesktopGameServices services;
    services.LoginFail().Add(Engine::Delegate<void()>([&] { ++raised; }));
    // The request is made but no frame runs before services is destroyed. The two steps afterwards
    // give a leftover answer its chance to reach the handler.
    services.LogIn();
  }
  host.Step(2);
  EXPECT_EQ(raised, 0);
}

}  // namespace
