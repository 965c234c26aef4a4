/*
 * Works on the configuration document the game ships with, not one written by a test. The first
 * test loads it and compares the data section, container by container, with a table. The second
 * starts the core twice over one folder: the first run saves a value in the cloud container
 * without a server, and the second must read it back. The core is static state, so each run resets
 * it before and after.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/DataService.h"
#include "data/configuration/DataConfigNode.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

namespace {

using Orvandel::Data::SavingMode;
using Orvandel::Data::SerializationFormat;
using Orvandel::Data::Configuration::DataConfigNode;
using Orvandel::Data::Configuration::DataConfigNodeExtensions;

// Pins the data section of the shipped configuration document.
TEST(ShippedDataConfig, ContainersAndRoles) {
  Orvandel::RegisterFrameworkTypes();
  Engine::TestHost host;
  auto config = Orvandel::Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetProperty("servicesFacade/servicesConfig/dataServiceType")->Value(),
            "Orvandel.Data.DataService");
  auto section = config->GetDeserializedPropertyTree<DataConfigNode>("data");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->defaultDataContainerKey, "Local");
  EXPECT_EQ(section->defaultLocalDataContainerKey, "Local");
  EXPECT_EQ(section->defaultCloudDataContainerKey, "Cloud");
  EXPECT_TRUE(section->profiles.empty());

  // One row per container, in the order GetAllDataContainers returns them. A deliberate change to
  // the shipped data section has to be made here as well.
  struct Expected {
    const char* key;
    const char* identifier;
    SavingMode mode;
    bool batching;
    const char* formatter;
    SerializationFormat format;
    bool profiles;
    const char* provider;
  };
  const Expected expected[] = {
      {"Internal", "-1", SavingMode::ManualOnly, false, "Orvandel.Data.DictionaryContainerFormatter",
       SerializationFormat::Json, false, "Orvandel.Data.PreferencesDataProvider"},
      {"Local", "0", SavingMode::Minimal, false, "Orvandel.Data.StringContainerToDictionaryProviderFormatter",
       SerializationFormat::Binary, true, "Orvandel.Data.PreferencesDataProvider"},
      // The cloud container mirrors a data point and keeps a device cache;
      // its former device-only definition stays in the history.
      {"Cloud", "1", SavingMode::Minimal, true, "Orvandel.Data.StringContainerToDictionaryProviderFormatter",
       SerializationFormat::Binary, true, "Orvandel.DataPoints.CachedDataPointDataProvider"},
  };
  const auto all = DataConfigNodeExtensions::GetAllDataContainers(section);
  // Must stop the test on a mismatch: the loop indexes the table by position, and a fourth
  // container would read past its end.
  ASSERT_EQ(all.size(), std::size(expected));
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(all[i]->key, expected[i].key);
    EXPECT_EQ(all[i]->uniqueDataIdentifier, expected[i].identifier);
    EXPECT_EQ(all[i]->savingMode, expected[i].mode);
    EXPECT_EQ(all[i]->enableSaveBatching, expected[i].batching);
    auto definition = all[i]->CurrentDataContainerDefinition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->providerTypeName, expected[i].provider);
    EXPECT_EQ(definition->formatterTypeName, expected[i].formatter);
    EXPECT_EQ(definition->serializationFormat, expected[i].format);
    EXPECT_EQ(definition->enableProfileSupport, expected[i].profiles);
  }
}

// The shipped server address is a placeholder: the game must start, play
// and save with the cloud container on the device alone, and find its
// values again after a restart.
TEST(ShippedDataConfig, TheCloudContainerPlaysAndSavesWithoutAServer) {
  Orvandel::RegisterFrameworkTypes();
  // Lives outside the loop, so both runs use the same preferences file and data folder. That makes
  // the second run a restart rather than a fresh start.
  Quenthal::Testing::TempFolder folder;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first start" : "after a restart");
    Orvandel::Core::Reset();
    Engine::TestHost host(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (folder.Path() / "prefs.sqlite").string(), .dataFolder = folder.Path()});
    // Every run has its own host, so the thread utility is bound to the new runtime before the
    // core starts.
    Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    // The shipped core may also start by itself; either start will do.
    std::optional<bool> started;
    Orvandel::Core::Initialize([&](bool ok) { started = ok; });
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return started.has_value() || Orvandel::Core::IsInitialized(); }));
    ASSERT_TRUE(Orvandel::Core::IsInitialized());
    auto* data = dynamic_cast<Orvandel::Data::DataService*>(Orvandel::Core::Data());
    ASSERT_NE(data, nullptr);
    // Waited for separately, because an initialized core does not by itself show that this
    // container is ready.
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return data->IsContainerInitialized("Cloud"); }));
    auto provider =
        std::dynamic_pointer_cast<Orvandel::DataPoints::CachedDataPointDataProvider>(data->GetDataProvider("Cloud"));
    ASSERT_TRUE(provider);
    EXPECT_TRUE(provider->IsOffline());
    EXPECT_EQ(provider->InitializationError(), 11);
    // Declared outside the branch because the handler below refers to it and stays attached until
    // the shutdown at the end of the run, which may save again.
    std::vector<std::pair<bool, std::string>> persisted;
    if (run == 0) {
      provider->PersistFinished.Add(
          [&](bool ok, const std::string& message) { persisted.emplace_back(ok, message); });
      data->SetPropertyValue<int>("shippedCoins", 9, "Cloud");
      // An empty optional means no answer yet, so waiting for the callback and checking its result
      // stay two separate steps.
      std::optional<bool> saved;
      data->SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
      ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return saved.has_value(); }));
      EXPECT_TRUE(*saved);
      // Two outcomes are reported for one save: the caller hears success because the device copy
      // was written, while the provider reports that nothing went to the server.
      EXPECT_EQ(persisted, (std::vector<std::pair<bool, std::string>>{{false, "Saving to server disabled."}}));
      persisted.clear();
    } else {
      // The default is 0, so 9 can only come from what the first run left in the folder.
      EXPECT_EQ(data->GetProperty<int>("shippedCoins", 0, "Cloud")->Value(), 9);
    }
    // Shut down while the host is still alive, then reset, so the next run does not meet a core
    // tied to a destroyed host.
    host.GetRuntime().Shutdown();
    Orvandel::Core::Reset();
  }
}

}  // namespace
