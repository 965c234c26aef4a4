/*
 * Drives the core's start and stop over fake services and checks order, dependency errors, failing
 * services and repeated calls. The fakes write their starts and stops to a shared journal, and the
 * asynchronous ones hold back their result until FinishPending is called, so tests loop on it
 * while the core is initializing. Outcomes are read from the callbacks, the core's events, the log
 * and the journal.
 */
#include <gtest/gtest.h>

#include "core/EngineHostService.h"
#include "core/logging/Log.h"
#include "core/platform/Application.h"
#include "core/utility/SystemExceptions.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Core;

// Asks the core itself, so the list also holds the engine host service, which is no fake and
// writes nothing to the journal.
std::vector<std::string> StartOrder() {
  std::vector<std::string> names;
  for (const auto& s : Core::CoreInitializer().Services()) names.push_back(s->ServiceType()->FullName());
  return names;
}

// Requirements come before the services that need them: the native store before purchase
// reporting, the assets service before the download manager.
const std::vector<std::string> kExpectedOrder = {
    "Fakes.LoggerConfiguratorService", "Orvandel.Engine.EngineHostService", "Fakes.GooglePlayStoreService",
    "Fakes.PluginsService",            "Fakes.GameHostClient",              "Fakes.AndroidPurchaseReporting",
    "Fakes.DataService",               "Fakes.ActivityService",             "Fakes.LocalizationService",
    "Fakes.InputService",              "Fakes.AssetsService",               "Fakes.ChatModule",
    "Fakes.FriendsModule",             "Fakes.MailboxModule",               "Fakes.MatchmakingModule",
    "Fakes.ProxyModule",               "Fakes.ConsentService",              "Fakes.DataPointService",
    "Fakes.DownloadAssetsManager"};

// Matches "init " only at the start of an entry, which leaves out "deinit " ones, and cuts those
// five characters: "init Fakes.DataService" becomes "Fakes.DataService".
std::vector<std::string> Inits() {
  std::vector<std::string> out;
  for (const auto& e : Fakes::Journal())
    if (e.rfind("init ", 0) == 0) out.push_back(e.substr(5));
  return out;
}

TEST_F(CoreFixture, ServicesStartInDeclaredOrderAndStopBackwards) {
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  std::vector<bool> results;
  Core::Initialize([&](bool ok) { results.push_back(ok); });
  // The asynchronous ones (logger configuration, native store) report later.
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  // Collecting the results in a list also proves that the callback ran exactly once.
  ASSERT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(StartOrder(), kExpectedOrder);
  std::vector<std::string> expectedFakes;
  for (const auto& n : kExpectedOrder)
    if (n.rfind("Fakes.", 0) == 0) expectedFakes.push_back(n);
  EXPECT_EQ(Inits(), expectedFakes);

  // Services are served by type, first in start order.
  EXPECT_NE(Core::Data(), nullptr);
  EXPECT_EQ(Core::GetService<Fakes::DataService>(), dynamic_cast<Fakes::DataService*>(Core::Data()));
  EXPECT_EQ(Core::GetService<Orvandel::CoreService>(), Core::GetService<Orvandel::EngineHost::EngineHostService>());
  EXPECT_NE(Core::EngineHost(), nullptr);

  // Leaves only the entries of the stop, so the loop below can cut the seven characters of "deinit
  // " without checking for them.
  Fakes::Journal().clear();
  bool stopped = false;
  Core::Deinitialize([&] { stopped = true; });
  while (!stopped) Fakes::AsyncService::FinishPending();
  std::vector<std::string> deinits;
  for (const auto& e : Fakes::Journal()) deinits.push_back(e.substr(7));
  std::vector<std::string> backwards(expectedFakes.rbegin(), expectedFakes.rend());
  EXPECT_EQ(deinits, backwards);
  // After the stop a lookup gives null, so pointers to services should not be expected from a
  // stopped core.
  EXPECT_EQ(Core::Data(), nullptr);
  EXPECT_EQ(Core::GetService<Fakes::DataService>(), nullptr);
  EXPECT_FALSE(Core::IsInitialized());
}

TEST_F(CoreFixture, ACycleFailsNamingTheServiceMetAgainAndTheCoreCanStartLater) {
  Fakes::RegisterCycle();
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  bool called = false;
  // A cycle leaves Initialize as an exception and the callback is never called, whereas redundant
  // or missing requirements are reported to the callback as false.
  try {
    Core::Initialize([&](bool) { called = true; });
    FAIL() << "a cycle must fail the start";
  } catch (const std::exception& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Core initialization failed. Cyclic dependency between services found. "), std::string::npos);
    EXPECT_NE(text.find("Cyclic dependency found on item 'Fakes.CycleA - TypeCoreServiceInitializer'"),
              std::string::npos)
        << text;
  }
  EXPECT_FALSE(called);
  EXPECT_FALSE(Core::IsInitializing());  // mended: a failed start can be retried

  // Removes the cycle and restores the usual fakes. The second start runs on the same host and
  // document without a Reset, so the failed one must have left nothing behind that blocks it.
  Fakes::Unregister();
  Fakes::RegisterGameServices();
  std::vector<bool> results;
  Core::Initialize([&](bool ok) { results.push_back(ok); });
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(CoreFixture, RedundantImplementationsOfARequirementFailTheStart) {
  // Purchase reporting requires one native store service; with two registered the core does not
  // pick one but refuses to start.
  Fakes::RegisterSecondNativeStore();
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  Quenthal::Testing::LogCapture log;
  std::vector<bool> results;
  Core::Initialize([&](bool ok) { results.push_back(ok); });
  // No FinishPending loop is needed: requirements are checked before any service starts, so the
  // result is there when Initialize returns, and the journal holds no start.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Core::IsInitializing());
  EXPECT_TRUE(log.Contains("Cannot Initialize Core. Services required by 'Fakes.AndroidPurchaseReporting' are not "
                           "set up correctly.\nRedundant implementations found of required service types:\n"
                           "'Fakes.INativeStoreService': 'Fakes.GooglePlayStoreService', 'Fakes.SecondNativeStore', "))
      << (log.Lines().empty() ? "" : log.Lines().back().message);
  EXPECT_TRUE(Inits().empty());
}

TEST_F(CoreFixture, AMissingRequirementIsNamed) {
  // Cuts the assets service out of the document. The position is searched in ConfigDocument() but
  // applied to ConfigDocument(false, ""), so both must give the same text up to that entry. If the
  // entry is not found, replace throws std::out_of_range.
  WriteConfig(Fakes::ConfigDocument(false, "") .replace(
      Fakes::ConfigDocument().find("\"assetsServiceType\":\"Fakes.AssetsService\","),
      std::string("\"assetsServiceType\":\"Fakes.AssetsService\",").size(), ""));
  StartHost();
  Quenthal::Testing::LogCapture log;
  std::vector<bool> results;
  Core::Initialize([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("Services required by 'Fakes.DownloadAssetsManager' are not set up correctly.\nMissing "
                           "required services: 'Fakes.AssetsService'."));
}

TEST_F(CoreFixture, FailuresStopTheStartUnlessTolerated) {
  struct Case {
    const char* title;
    std::string facadeExtra;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"a failing service that stops the core", "", false},
      {"the same service listed as tolerated", R"(,"ignoredInitializationFailureTypes":["Fakes.LoggerConfiguratorService"])",
       true},
  };
  for (const auto& c : cases) {
    // Each case needs a core that has not been started, so the state of the previous case is
    // dropped first.
    Core::Reset();
    WriteConfig(Fakes::ConfigDocument(false, c.facadeExtra));
    StartHost();
    // The same service fails in both cases; only the list of tolerated types in the document
    // differs. This has to be in place before Initialize.
    Fakes::InitializeResult() = [](const std::string& name) { return name != "Fakes.LoggerConfiguratorService"; };
    std::vector<bool> results;
    bool failedEvent = false;
    Core::InitializationFailed() += [&] { failedEvent = true; };
    Core::Initialize([&](bool ok) { results.push_back(ok); });
    while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
    EXPECT_EQ(results, std::vector<bool>{c.expected}) << c.title;
    // Callback and event must agree: a tolerated failure reports true and raises no failure event.
    EXPECT_EQ(failedEvent, !c.expected) << c.title;
  }
}

// The second call is dropped together with its callback, not queued: after the start has finished,
// second is still 0.
TEST_F(CoreFixture, InitializeWhileStartingIsIgnoredAndTheFirstCallbackRunsOnce) {
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  int first = 0, second = 0;
  Core::Initialize([&](bool) { ++first; });
  Core::Initialize([&](bool) { ++second; });
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(CoreFixture, TheStartRecordsTheRunningEnginesFoldersForWorkers) {
  // File caches (downloads, dumps) resolve against these; empty would mean
  // the working directory.
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  // Emptied first, so that the value found below can only have been set by the start.
  Orvandel::Utility::Application::SetPersistentDataPath({});
  Core::Initialize();
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  EXPECT_EQ(Orvandel::Utility::Application::PersistentDataPath(), data.Path().generic_string());
  EXPECT_EQ(Orvandel::Utility::Application::TemporaryCachePath(), (data.Path() / "Cache").generic_string());
}

// With no services running there is nothing to wait for, so event and callback have both arrived
// when Deinitialize returns.
TEST_F(CoreFixture, DeinitializeWithoutAStartStillReports) {
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  bool event = false, callback = false;
  Core::Deinitialized() += [&] { event = true; };
  Core::Deinitialize([&] { callback = true; });
  EXPECT_TRUE(event);
  EXPECT_TRUE(callback);
}

TEST_F(CoreFixture, TheFirstUseStartsTheCoreWhenTheConfigurationAsks) {
  WriteConfig(Fakes::ConfigDocument(true));
  StartHost();
  // Nothing calls Initialize here: asking for the state is itself the first use that sets off the
  // start. Either state is accepted, as the start may still be waiting for asynchronous services.
  EXPECT_TRUE(Core::IsInitializing() || Core::IsInitialized());
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  EXPECT_TRUE(Core::IsInitialized());
}

}  // namespace
