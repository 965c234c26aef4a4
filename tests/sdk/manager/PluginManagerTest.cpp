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
#include "sdk/manager/PluginManager.h"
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
    EXPECT_TRUE(PluginManager::IsPluginManagerReady());
    EXPECT_FALSE(PluginManager::IsInReview());
    PluginManager::LogEvent("tutorial_done");
    EXPECT_TRUE(logs.Contains("Tracking event 'tutorial_done'"));

    PluginManager::ReportAchievement("ach_first_win", 50.0f);
    PluginManager::ReportAchievement("ach_first_win", 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_other"), std::nullopt);
    EXPECT_TRUE(logs.Contains("Achievement 'ach_first_win' at 100%"));

    // Not ready while the bridge is down, but still there to send through.
    Orvandel::Core::Plugins()->Deinitialize();
    EXPECT_FALSE(PluginManager::IsPluginManagerReady());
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
  EXPECT_FALSE(PluginManager::IsPluginManagerReady());
  EXPECT_FALSE(PluginManager::IsInReview());
  PluginManager::LogEvent("lost_event");
  PluginManager::ReportAchievement("ach_first_win", 10.0f);
  EXPECT_FALSE(logs.Contains("lost_event"));
  EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), std::nullopt);

  Orvandel::Core::Reset();
  Engine::Resources::SetRoot({});
}

}  // namespace
