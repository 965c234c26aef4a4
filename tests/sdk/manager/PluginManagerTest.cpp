#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/services/IPluginsService.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/PluginManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using PM::PluginManager;

TEST(PluginManager, OverTheRunningBridge) {
  {
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    Quenthal::Testing::LogCapture logs;
    EXPECT_FALSE(PluginManager::IsInReview());
    PluginManager::LogEvent("tutorial_done");
    EXPECT_TRUE(logs.Contains("Tracking event 'tutorial_done'"));

    PluginManager::ReportAchievement("ach_first_win", 50.0f);
    PluginManager::ReportAchievement("ach_first_win", 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_other"), std::nullopt);
    EXPECT_TRUE(logs.Contains("Achievement 'ach_first_win' at 100%"));

    // Still there to send through while the bridge is down.
    Orvandel::Core::Plugins()->Deinitialize();
    logs.Clear();
    PluginManager::LogEvent("still_sent");
    EXPECT_TRUE(logs.Contains("still_sent"));
  }
  // A fresh core starts a fresh run of reports.
  EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), std::nullopt);
}

TEST(PluginManager, WithoutABridgeNothingIsReadyAndNothingIsSent) {
  Orvandel::RegisterFrameworkTypes();
  Orvandel::Core::Reset();
  Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
  Quenthal::Testing::TempFolder resources;
  std::filesystem::create_directories(resources.Path() / "Core");
  std::ofstream(resources.Path() / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{}}})";
  Engine::Resources::SetRoot(resources.Path());
  Engine::TestHost host;
  Quenthal::Testing::LogCapture logs;

  ASSERT_EQ(Orvandel::Core::Plugins(), nullptr);
  EXPECT_FALSE(PluginManager::IsInReview());
  PluginManager::LogEvent("lost_event");
  PluginManager::ReportAchievement("ach_first_win", 10.0f);
  EXPECT_FALSE(logs.Contains("lost_event"));
  EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), std::nullopt);

  Orvandel::Core::Reset();
  Engine::Resources::SetRoot({});
}

TEST(PluginManager, WithoutAStartedBackendThereIsNoPlugInManager) {
  Quenthal::Testing::LogCapture logs;
  int readyEvents = 0;
  const Engine::Delegate<void()> counter = [&] { ++readyEvents; };
  PluginManager::PluginManagerIsReadyEvent() += counter;

  PluginManager::SetBackend(nullptr);
  PluginManager::StartPluginManager();
  EXPECT_TRUE(logs.Contains("no backend is installed"));
  EXPECT_FALSE(PluginManager::IsPluginManagerReady());

  auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
  PluginManager::SetBackend(desktop);
  EXPECT_FALSE(PluginManager::IsPluginManagerReady()) << "not started yet";
  PluginManager::StartPluginManager();
  PluginManager::StartPluginManager();
  EXPECT_TRUE(PluginManager::IsPluginManagerReady());
  EXPECT_EQ(readyEvents, 1);
  EXPECT_EQ(PluginManager::GetRemoteParameter("_GAME_KEY"), "");
  EXPECT_EQ(PluginManager::GetParameter("_GAME_KEY"), "");

  PluginManager::SetBackend(nullptr);
  EXPECT_FALSE(PluginManager::IsPluginManagerReady());
  PluginManager::PluginManagerIsReadyEvent() -= counter;
}

TEST(PluginManager, ParametersComeFromTheBackendRemoteFirst) {
  int readyEvents = 0;
  const Engine::Delegate<void()> counter = [&] { ++readyEvents; };
  PluginManager::PluginManagerIsReadyEvent() += counter;
  {
    Quenthal::Testing::RemoteParametersFake fake;
    fake.SetReady(false);
    EXPECT_FALSE(PluginManager::IsPluginManagerReady());
    fake.remote = {{"both", "remote"}, {"empty", ""}};
    fake.local = {{"both", "local"}, {"empty", "local"}, {"localOnly", "here"}};
    EXPECT_EQ(PluginManager::GetRemoteParameter("both"), "remote");
    EXPECT_EQ(PluginManager::GetLocalParameter("both"), "local");
    EXPECT_EQ(PluginManager::GetParameter("both"), "remote");
    EXPECT_EQ(PluginManager::GetParameter("empty"), "local");
    EXPECT_EQ(PluginManager::GetParameter("localOnly"), "here");
    EXPECT_EQ(PluginManager::GetParameter("none"), "");

    fake.SetReady(true);
    fake.SetReady(true);
    EXPECT_TRUE(PluginManager::IsPluginManagerReady());
    EXPECT_EQ(readyEvents, 1) << "raised once, however often the backend says so";
    PluginManager::CacheAdWithVariant("menu");
    EXPECT_EQ(fake.cachedAdVariants, std::vector<std::string>{"menu"});
  }
  EXPECT_EQ(PluginManager::GetParameter("both"), "") << "the fake is gone";
  PluginManager::PluginManagerIsReadyEvent() -= counter;
}

}  // namespace
