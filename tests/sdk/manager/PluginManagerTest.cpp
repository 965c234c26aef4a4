/*
 * Checks the static PluginManager facade by changing what stands behind it: a running or missing
 * core bridge for events and achievements, and a missing, fake or desktop backend for the rest.
 * Calls are expected to reach a started backend and otherwise to do nothing or return a fixed
 * default. The installed backend and the ready event are static and shared by all tests here, so a
 * test that installs a backend or subscribes a handler has to undo it. The parameters fake
 * installs itself when constructed and is gone again at the end of its scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/services/IPluginsService.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "framework/FrameworkTypes.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/PluginManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using PM::PluginManager;

// The inner scope ends the core before the last check, which needs the reported achievements to be
// gone with it.
TEST(PluginManager, OverTheRunningBridge) {
  {
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    Quenthal::Testing::LogCapture logs;
    EXPECT_FALSE(PluginManager::IsInReview());
    PluginManager::LogEvent("tutorial_done");
    EXPECT_TRUE(logs.Contains("Tracking event 'tutorial_done'"));

    PluginManager::ReportAchievement("ach_first_win", 50.0f);
    // A second report for the same id replaces the first, so 100 is read back and not 50. An id
    // that was never reported gives no value at all, which keeps it apart from one reported at 0.
    PluginManager::ReportAchievement("ach_first_win", 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), 100.0f);
    EXPECT_EQ(PluginManager::ReportedAchievement("ach_other"), std::nullopt);
    EXPECT_TRUE(logs.Contains("Achievement 'ach_first_win' at 100%"));

    // Still there to send through while the bridge is down.
    Orvandel::Core::Plugins()->Deinitialize();
    // Emptied so that the match below can only come from the event sent after the bridge went
    // down.
    logs.Clear();
    PluginManager::LogEvent("still_sent");
    EXPECT_TRUE(logs.Contains("still_sent"));
  }
  // A fresh core starts a fresh run of reports.
  EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), std::nullopt);
}

TEST(PluginManager, WithoutABridgeNothingIsReadyAndNothingIsSent) {
  // Sets up a core without services by hand: types registered, an earlier core and any config hash
  // override dropped, and a small config written to a temporary resource folder.
  Orvandel::RegisterFrameworkTypes();
  Orvandel::Core::Reset();
  Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
  Quenthal::Testing::TempFolder resources;
  std::filesystem::create_directories(resources.Path() / "Core");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before anything reads it. Automatic start is off and the service list is empty, which leaves
  // the core without a plug-ins service.
  std::ofstream(resources.Path() / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{}}})";
  Engine::Resources::SetRoot(resources.Path());
  Engine::TestHost host;
  Quenthal::Testing::LogCapture logs;

  // The precondition of this test: with a bridge present, the checks below would examine the wrong
  // case.
  ASSERT_EQ(Orvandel::Core::Plugins(), nullptr);
  EXPECT_FALSE(PluginManager::IsInReview());
  // With no bridge both calls return quietly. The event leaves no log line, and the achievement is
  // not recorded, not even locally.
  PluginManager::LogEvent("lost_event");
  PluginManager::ReportAchievement("ach_first_win", 10.0f);
  EXPECT_FALSE(logs.Contains("lost_event"));
  EXPECT_EQ(PluginManager::ReportedAchievement("ach_first_win"), std::nullopt);

  // Done while the temporary folder still exists, since it is removed only when the test returns.
  // Later tests then do not look for resources in a deleted folder.
  Orvandel::Core::Reset();
  Engine::Resources::SetRoot({});
}

TEST(PluginManager, WithoutAStartedBackendThereIsNoPlugInManager) {
  Quenthal::Testing::LogCapture logs;
  int readyEvents = 0;
  // Named so that the same delegate can be removed at the end; the event is static and would
  // otherwise keep a handler that refers to a local.
  const Engine::Delegate<void()> counter = [&] { ++readyEvents; };
  PluginManager::PluginManagerIsReadyEvent() += counter;

  PluginManager::SetBackend(nullptr);
  // Starting with no backend is allowed: it logs the reason and leaves the manager not ready.
  PluginManager::StartPluginManager();
  EXPECT_TRUE(logs.Contains("no backend is installed"));
  EXPECT_FALSE(PluginManager::IsPluginManagerReady());

  auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
  PluginManager::SetBackend(desktop);
  EXPECT_FALSE(PluginManager::IsPluginManagerReady()) << "not started yet";
  // Started twice on purpose. The second start must not raise the ready event again, so the
  // counter stays at 1.
  PluginManager::StartPluginManager();
  PluginManager::StartPluginManager();
  EXPECT_TRUE(PluginManager::IsPluginManagerReady());
  EXPECT_EQ(readyEvents, 1);
  EXPECT_EQ(PluginManager::GetRemoteParameter("_GAME_KEY"), "");
  EXPECT_EQ(PluginManager::GetParameter("_GAME_KEY"), "");

  // Readiness belongs to the installed backend, so taking it away makes the manager not ready at
  // once.
  PluginManager::SetBackend(nullptr);
  EXPECT_FALSE(PluginManager::IsPluginManagerReady());
  PluginManager::PluginManagerIsReadyEvent() -= counter;
}

TEST(PluginManager, TheOwnApplicationAndWhatThePlatformFindsAreInstalled) {
  {
    Quenthal::Testing::RemoteParametersFake fake;
    fake.installedApps = {"com.example.found"};
    // The own id is still empty here and so is the question. The two must not be taken as a match,
    // or an empty id would count as installed.
    EXPECT_FALSE(PluginManager::AppIsInstalled("")) << "no own id yet";
    fake.local = {{"appId", "com.example.own"}};
    struct Case {
      std::string appId;
      // The own application counts as installed although the platform's list lacks it, the found
      // one comes from that list, and an id in neither place is refused. The empty id stays
      // refused even now that an own id is known.
      bool installed;
    } cases[] = {{"com.example.own", true}, {"com.example.found", true}, {"com.example.other", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(PluginManager::AppIsInstalled(c.appId), c.installed) << c.appId;
  }
  EXPECT_FALSE(PluginManager::AppIsInstalled("com.example.own")) << "no plug-in manager";
}

TEST(PluginManager, ParametersComeFromTheBackendRemoteFirst) {
  int readyEvents = 0;
  const Engine::Delegate<void()> counter = [&] { ++readyEvents; };
  PluginManager::PluginManagerIsReadyEvent() += counter;
  {
    Quenthal::Testing::RemoteParametersFake fake;
    // Parameters are answered even while the backend is not ready, so the lookups below do not
    // depend on readiness.
    fake.SetReady(false);
    EXPECT_FALSE(PluginManager::IsPluginManagerReady());
    // The three keys cover the lookup order. "both" gives the remote value, "empty" is present but
    // empty in the remote document and so falls back to the local one, and "localOnly" exists only
    // locally. A key in neither document gives an empty text.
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

// What the facade answers and passes on, with a backend and without one.
TEST(PluginManager, AdsNotificationsStateAndStorePagesGoToTheBackendOnly) {
  const Engine::DateTime fireDate(2026, 3, 5, 18, 30, 0, Engine::DateTimeKind::Local);
  const std::map<std::string, std::string> parameters{{"par1", "tag"}, {"par2", "Text"}};
  // The same calls run twice, first without a backend and then with the fake. Finding exactly one
  // entry of each afterwards shows that the first round was dropped and not kept for a later
  // backend.
  auto askEverything = [&] {
    PluginManager::ShowCachedAdWithVariant("MENU_AD");
    PluginManager::ShowVideoForCoin("COINS");
    PluginManager::ScheduleGameNotification("Come back", fireDate, parameters);
    PluginManager::SetGameState(PM::PMGameState::gameplay);
    PluginManager::SetInGameplay(true);
    PluginManager::DisplayAppInStore("app.id");
    PluginManager::DisplayAppReviewPage("app.id");
  };

  PluginManager::SetBackend(nullptr);
  askEverything();
  // The answers without a backend are chosen so that a caller does nothing special: no video to
  // offer, no update to ask for, and an unknown device.
  EXPECT_FALSE(PluginManager::IsAnyVideoAdAvaileable("COINS", true));
  EXPECT_TRUE(PluginManager::DoIHaveNewestVersion()) << "no plug-in manager is never outdated";
  EXPECT_EQ(PluginManager::GetDeviceType(), PM::PMDeviceType::Unknown);

  Quenthal::Testing::RemoteParametersFake fake;
  // Each value is the opposite of, or at least differs from, the default checked above, so the
  // answers below can only come from the fake.
  fake.videoAvailable = true;
  fake.newestVersion = false;
  fake.deviceType = PM::PMDeviceType::iPadMini;
  askEverything();
  EXPECT_EQ(fake.shownAdVariants, std::vector<std::string>{"MENU_AD"});
  EXPECT_EQ(fake.shownVideoVariants, std::vector<std::string>{"COINS"});
  ASSERT_EQ(fake.notifications.size(), 1u);
  EXPECT_EQ(fake.notifications[0].text, "Come back");
  EXPECT_EQ(fake.notifications[0].fireDate, fireDate);
  EXPECT_EQ(fake.notifications[0].parameters, parameters);
  EXPECT_EQ(fake.gameStates, std::vector<PM::PMGameState>{PM::PMGameState::gameplay});
  EXPECT_TRUE(fake.inGameplay);
  EXPECT_EQ(fake.storePages, std::vector<std::string>{"app.id"});
  EXPECT_EQ(fake.reviewPages, std::vector<std::string>{"app.id"});
  EXPECT_TRUE(PluginManager::IsAnyVideoAdAvaileable("COINS", true));
  EXPECT_FALSE(PluginManager::DoIHaveNewestVersion());
  EXPECT_EQ(PluginManager::GetDeviceType(), PM::PMDeviceType::iPadMini);
  PluginManager::ClearGameNotifications();
  EXPECT_TRUE(fake.notifications.empty());

  // A backend not started is no plug-in manager.
  fake.started = false;
  // The fake is still installed, only no longer started. The call is dropped, so the count stays
  // at 1, and the questions return to their defaults.
  PluginManager::ShowVideoForCoin("COINS");
  EXPECT_EQ(fake.shownVideoVariants.size(), 1u);
  EXPECT_FALSE(PluginManager::IsAnyVideoAdAvaileable("COINS", true));
  EXPECT_TRUE(PluginManager::DoIHaveNewestVersion());
}

TEST(PluginManager, TheRedeemPromptTakesItsTextsFromTheRemoteDocumentOrItsOwn) {
  using Prompt = Quenthal::Testing::RemoteParametersFake::RedeemPrompt;
  // Both calls must pass without effect here; the prompt list and the registration count checked
  // below would otherwise be too high.
  PluginManager::SetBackend(nullptr);
  PluginManager::GetRewardForCode("player-1");
  PluginManager::RegisterPush();

  Quenthal::Testing::RemoteParametersFake fake;
  // Only the local document has a title at first, and the prompt still uses its built-in text.
  // Unlike an ordinary parameter, the prompt texts do not fall back to the local document.
  fake.local["PM_REWARD_TITLE"] = "Local title";
  PluginManager::GetRewardForCode("player-1");
  fake.remote["PM_REWARD_TITLE"] = "Got a code?";
  fake.remote["PM_REWARD_MESSAGE"] = "Type it here";
  PluginManager::GetRewardForCode("player-2");
  EXPECT_EQ(fake.redeemPrompts,
            (std::vector<Prompt>{{"Redeem Code", "Enter the code to get your reward", "player-1"},
                                 {"Got a code?", "Type it here", "player-2"}}))
      << "the remote document's texts only, and nothing without a plug-in manager";
  PluginManager::RegisterPush();
  EXPECT_EQ(fake.pushRegistrations, 1);
}

TEST(PluginManager, TheDesktopHasNoPromptAndNoPushNotifications) {
  Quenthal::Testing::LogCapture logs;
  PluginManager::SetBackend(std::make_shared<PM::DesktopPluginManagerBackend>());
  PluginManager::StartPluginManager();
  // No remote texts are set, so the log names the built-in title. The call must end in a log line
  // and not in an error.
  PluginManager::GetRewardForCode("player-1");
  EXPECT_TRUE(logs.Contains("No native prompt on the desktop; 'Redeem Code' is not shown"));
  PluginManager::RegisterPush();
  EXPECT_EQ(logs.Count(Engine::LogType::Info, "RegisterPush NOT IMPLEMENTED ON THIS PLATFORM"), 1u);
  PluginManager::SetBackend(nullptr);
}

TEST(PluginManager, TheDesktopHasNoAdsAndKeepsItsNotificationsInALog) {
  Quenthal::Testing::LogCapture logs;
  // The test keeps its own share of the backend, so it can look at the stored notifications and
  // state directly while the facade uses the same object.
  auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
  PluginManager::SetBackend(desktop);
  PluginManager::StartPluginManager();

  EXPECT_FALSE(PluginManager::IsAnyVideoAdAvaileable("COINS", false));
  PluginManager::ShowCachedAdWithVariant("MENU_AD");
  EXPECT_TRUE(logs.Contains("nothing shown for variant 'MENU_AD'"));
  PluginManager::ShowVideoForCoin("COINS");
  EXPECT_TRUE(logs.Contains("nothing shown for variant 'COINS'"));
  EXPECT_TRUE(PluginManager::DoIHaveNewestVersion());

  const Engine::DateTime first(2026, 3, 5, 18, 30, 0, Engine::DateTimeKind::Local);
  PluginManager::ScheduleGameNotification("Your chest is ready", first, {{"par1", "chest"}});
  // Set a day later and without parameters, to show that notifications are kept in the order they
  // were scheduled and that an empty parameter map is accepted.
  PluginManager::ScheduleGameNotification("Come back", first.AddHours(24), {});
  ASSERT_EQ(desktop->Notifications().size(), 2u);
  EXPECT_EQ(desktop->Notifications()[0].parameters.at("par1"), "chest");
  EXPECT_EQ(desktop->Notifications()[1].text, "Come back");
  EXPECT_TRUE(logs.Contains("Local notification for 2026-03-05 18:30:00 kept: Your chest is ready"));
  PluginManager::ClearGameNotifications();
  EXPECT_TRUE(desktop->Notifications().empty());

  // The desktop has no platform to inform, but it remembers both values so that they can be read
  // back.
  PluginManager::SetGameState(PM::PMGameState::gameplay);
  PluginManager::SetInGameplay(true);
  EXPECT_EQ(desktop->GameState(), PM::PMGameState::gameplay);
  EXPECT_TRUE(desktop->InGameplay());
  // The facade holds the backend statically, so it has to be taken out here or it would still be
  // installed in the next test.
  PluginManager::SetBackend(nullptr);
}

}  // namespace
