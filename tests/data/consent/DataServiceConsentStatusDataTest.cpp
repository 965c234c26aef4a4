/*
 * Checks the consent store that keeps its statuses in the default local data container of the data
 * service. The tests start and stop a whole process through the data fixture, so a status has to
 * pass through a real save to be seen after the restart. Saving and container work finish later,
 * which is why the tests pump the host until a callback has set its flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Core.h"
#include "data/IDataService.h"
#include "data/consent/DataServiceConsentStatusData.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Core;
using Orvandel::Privacy::ConsentStatus;
using Orvandel::Privacy::ConsentType;
using Orvandel::Privacy::DataServiceConsentStatusData;

class DataServiceConsentStatusDataTest : public DataTests::DataFixture {};

TEST_F(DataServiceConsentStatusDataTest, NeedsTheDataService) {
  // A core that is not started serves no data service.
  std::filesystem::create_directories(resources.Path() / "Core");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the resource root points to it.
  std::ofstream(resources.Path() / "Core" / "config.json") << R"({"servicesFacade":{"initializeCoreAutomatically":false}})";
  Engine::Resources::SetRoot(resources.Path());
  Engine::TestHost host;
  ASSERT_EQ(Core::Data(), nullptr);
  try {
    DataServiceConsentStatusData store;
    ADD_FAILURE() << "made without a data service";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("DataServiceConsentStatusData requires Data module that is not installed."),
              std::string::npos);
  }
}

TEST_F(DataServiceConsentStatusDataTest, StatusesAreSavedWithTheLocalContainerAndSurviveARestart) {
  WriteConfig(R"({"defaultLocalDataContainerKey":"Local"})");
  StartProcess();
  ASSERT_FALSE(Core::Data()->DefaultLocalContainerKey().empty());
  {
    // The inner scope ends this store before the process stops, so the one made after the restart
    // has to read saved data.
    DataServiceConsentStatusData store;
    bool ready = false;
    store.WaitForInitialization([&] { ready = true; });
    EXPECT_TRUE(ready) << "the container is already initialised";
    EXPECT_EQ(store.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Unknown);
    store.SetConsentStatus(ConsentType::Analytics, ConsentStatus::Granted);
    store.SetConsentStatus(ConsentType::Profiling, ConsentStatus::Denied);
    EXPECT_EQ(store.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Granted);
    bool saved = false;
    store.SaveConsentStatuses([&](bool ok) { saved = ok; });
    // The flag takes the value of ok, so a save that reports failure ends in a failed wait, not in
    // a pass.
    ASSERT_TRUE(RunUntilDone([&] { return saved; }));
  }
  StopProcess();

  StartProcess();
  DataServiceConsentStatusData store;
  EXPECT_EQ(store.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Granted);
  EXPECT_EQ(store.GetConsentStatus(ConsentType::Profiling), ConsentStatus::Denied);
  EXPECT_EQ(store.GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Unknown);
}

TEST_F(DataServiceConsentStatusDataTest, WaitsForTheContainerToInitialize) {
  WriteConfig(R"({"defaultLocalDataContainerKey":"Local"})");
  StartProcess();
  const std::string key = Core::Data()->DefaultLocalContainerKey();
  bool stopped = false;
  // StartProcess leaves the container initialised, so it is taken down first to get a store that
  // has to wait.
  Core::Data()->DeinitializeDataContainer(key, [&](bool) { stopped = true; });
  ASSERT_TRUE(RunUntilDone([&] { return stopped; }));
  ASSERT_FALSE(Core::Data()->IsContainerInitialized(key));

  DataServiceConsentStatusData store;
  int ready = 0;
  store.WaitForInitialization([&] { ++ready; });
  // A second waiter shows that the first is kept and not replaced; both run on the same
  // initialisation.
  store.WaitForInitialization([&] { ++ready; });
  EXPECT_EQ(ready, 0);
  Core::Data()->InitializeDataContainer(key);
  ASSERT_TRUE(RunUntilDone([&] { return ready == 2; }));
  // Once only: a later initialisation of the container calls nobody again.
  Core::Data()->DeinitializeDataContainer(key);
  Core::Data()->InitializeDataContainer(key);
  // Gives a repeated notification time to arrive before the count is checked again.
  host->Step(5);
  EXPECT_EQ(ready, 2);
}

}  // namespace
