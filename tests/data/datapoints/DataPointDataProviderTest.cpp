/*
 * The tests run the real module core against a fake game-host server and check how a container's
 * contents travel to a data point and back. The fixture class builds a configuration with a
 * device-only container and one named "Cloud" that DataPointDataProvider backs, then starts the
 * core over a preference store that outlives it. Some tests work through the data service, others
 * drive a provider or DataPointService directly. Answers arrive through callbacks while Wait runs
 * the host, so a test waits for "Cloud" to be initialized before it counts requests or reads
 * values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/json/Json.h"
#include "core/threading/ThreadUtility.h"
#include "data/DataService.h"
#include "data/containers/DataContainer.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/datapoints/DataPointService.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/data/datapoints/DataPointProcessFixture.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

namespace {

using Orvandel::DataPoints::DataPointDataProvider;

// The data service with a container kept on the fake game-host server, over
// a preference store in the test's folder so that a restart reads back what
// was saved on the device.
class DataPointDataProviderTest : public DataPointProcessFixture {
 protected:
  // Builds the configuration anew on each call, so it can be called again after StopProcess to act
  // as a restart. It returns once the core has started, which can be before "Cloud" has finished
  // its download; callers therefore wait for IsContainerInitialized.
  void StartProcess() {
    const std::string document =
        R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
        R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
        R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService"}},)"
        R"("diagnostics":{"throwExceptions":"true"},)"
        R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6}},)"
        R"("gameHostClient":)" + ClientSection() +
        R"(,"data":{"dataContainers":[)" + kLocalContainer + "," +
        R"({"key":"Cloud","uniqueDataIdentifier":"cloud","savingMode":2,"serializeOnThread":false,)"
        R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.DataPoints.DataPointDataProvider",)"
        R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]}]}})";
    // The same folder is passed on every start, so a second core opens the preference store the
    // first one wrote.
    LaunchCore(document, data.Path());
  }
  // Reads the data point id the device remembers, or an empty string if there is none. The
  // property name ends in the container's uniqueDataIdentifier "cloud", not in its key "Cloud",
  // and the value sits in the data service's internal container rather than in the one it
  // describes.
  std::string StoredId() {
    auto id = Data().GetProperty<std::string>("dataPointId_cloud", std::string(), Data().InternalContainerKey());
    return id ? id->Value() : std::string();
  }
};

TEST_F(DataPointDataProviderTest, ContainerLivesInADataPointAcrossRestarts) {
  StartProcess();
  ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized("Cloud"); }));
  ASSERT_EQ(server.Count("GetDatapoint"), 1u);
  EXPECT_FALSE(server.Exchanges("GetDatapoint")[0].Field("DataPoint")) << "a fresh device asks for a new data point";
  const std::string id = StoredId();
  // An empty id has to stop the test here, since the later lookups by id would otherwise insert
  // and inspect an empty entry in the server's map.
  ASSERT_FALSE(id.empty());
  EXPECT_TRUE(server.DataPoints().count(id));

  Data().SetPropertyValue<int>("coins", 5, "Cloud");
  Data().SetPropertyValue<std::string>("name", "Irla", "Cloud");
  // An optional tells "not answered yet" from "answered with false", so the wait ends on a failed
  // save too and the next check reports it.
  std::optional<bool> saved;
  Data().SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
  ASSERT_TRUE(Wait([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);
  EXPECT_EQ(server.Count("UpdateDatapoint"), 1u);
  EXPECT_NE(server.DataPoints()[id].contents, "{}");

  // Only the core and its host go down here. The fake server keeps running with its data points
  // and its list of exchanges, so the value read after the restart can come from the server, and
  // the newest request is the last one in the list.
  StopProcess();
  StartProcess();
  ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized("Cloud"); }));
  const auto gets = server.Exchanges("GetDatapoint");
  ASSERT_FALSE(gets.empty());
  EXPECT_EQ(gets.back().Field("DataPoint"), id) << "the stored id is used after a restart";
  EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 5);
  EXPECT_EQ(Data().GetProperty<std::string>("name", "", "Cloud")->Value(), "Irla");
}

TEST_F(DataPointDataProviderTest, InitializationsAreCombinedAndFailuresCarryTheServerCode) {
  StartProcess();
  ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized("Cloud"); }));
  server.PutDataPoint("dp-known", {R"({"gems":"12"})", 0, {}});
  // The expected outcome for each id: "dp-known" was put on the server and gives (true, 0), while
  // "dp-missing" was not and gives (false, 802).
  struct Case {
    const char* id;
    bool success;
    int32_t error;
  };
  for (const Case& c : {Case{"dp-known", true, 0}, Case{"dp-missing", false, 802}}) {
    SCOPED_TRACE(c.id);
    auto provider = std::make_shared<DataPointDataProvider>();
    provider->SetDataIdentifier("other");
    provider->SetDataPointId(c.id);
    // The start-up download of "Cloud" and those of earlier cases are already counted, so the
    // check is on the difference.
    const size_t before = server.Count("GetDatapoint");
    std::vector<std::pair<bool, int32_t>> answers;
    provider->Initialize(true, DataPointDataProvider::InitializationCallback(
                                   [&](bool ok, int32_t error) { answers.emplace_back(ok, error); }));
    // The second call is made before the host is stepped again, while the first download is still
    // pending. It has to join that download: two answers, but one more GetDatapoint at the server.
    provider->Initialize(true, DataPointDataProvider::InitializationCallback(
                                   [&](bool ok, int32_t error) { answers.emplace_back(ok, error); }));
    ASSERT_TRUE(Wait([&] { return answers.size() == 2; }));
    EXPECT_EQ(server.Count("GetDatapoint") - before, 1u) << "one download for both callers";
    EXPECT_EQ(answers[0], std::make_pair(c.success, c.error));
    // Both callers get the same pair, and the provider keeps the error afterwards: for
    // "dp-missing" InitializationError still reads 802.
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(provider->IsInitialized(), c.success);
    EXPECT_EQ(provider->InitializationError(), c.error);
    if (c.success) {
      EXPECT_EQ(provider->GetString("gems"), "12");
      EXPECT_EQ(provider->GetAllDataKeys(), std::vector<std::string>{"gems"}) << "the signature is no key";
      // Saving one key sends the complete contents.
      provider->SetString("coins", "3");
      // Only "coins" is named in the save, yet "gems" must still be in the stored text afterwards.
      // An update that sent the named key alone would drop the others from the data point.
      std::optional<bool> saved;
      provider->PersistKey("coins", [&](bool ok) { saved = ok; });
      ASSERT_TRUE(Wait([&] { return saved.has_value(); }));
      EXPECT_TRUE(*saved);
      auto contents =
          Orvandel::Serialization::Json::Json::GetPropertyTreeFromJson(server.DataPoints()[c.id].contents);
      ASSERT_TRUE(contents);
      EXPECT_TRUE(contents->ContainsKey("coins"));
      EXPECT_TRUE(contents->ContainsKey("gems"));
    }
  }
}

TEST_F(DataPointDataProviderTest, NothingIsReadOrSavedBeforeTheDownload) {
  StartProcess();
  ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized("Cloud"); }));
  Quenthal::Testing::LogCapture log;
  // This provider is never initialized, so each call below meets it without any downloaded
  // contents: the read gives the default, the write leaves no key behind and the save is refused.
  DataPointDataProvider provider;
  EXPECT_EQ(provider.GetString("a"), "");
  provider.SetString("a", "1");
  EXPECT_TRUE(provider.GetAllDataKeys().empty());
  std::optional<bool> saved;
  provider.PersistAll([&](bool ok) { saved = ok; });
  // There is no wait here on purpose: the refusal has to be delivered before PersistAll returns,
  // as no request is made that could answer later.
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(*saved);
  EXPECT_TRUE(log.Contains("Trying to save data before it was initialized."));
  EXPECT_TRUE(log.Contains("Trying to access data before it was initialized."));
}

}  // namespace

// A read-only copy of a data point is downloaded in a session of its own and
// answers its caller exactly once, however the download ends.
TEST_F(DataPointDataProviderTest, ReadOnlyContainersOfOtherDataPoints) {
  StartProcess();
  ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized("Cloud"); }));
  Data().SetPropertyValue<int>("coins", 5, "Cloud");
  std::optional<bool> saved;
  Data().SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
  ASSERT_TRUE(Wait([&] { return saved.has_value(); }));
  // The save must have succeeded before the copies are read, because the first case expects to
  // find 5 coins on the server.
  ASSERT_TRUE(*saved);
  const std::string shared = StoredId();
  // The session id of the player's own update is kept so that each read-only download can be shown
  // to use a different one.
  const auto ownSession = server.Exchanges("UpdateDatapoint").back().Field("sessid");
  ASSERT_TRUE(ownSession);
  auto* service = Orvandel::Core::GetService<Orvandel::DataPoints::DataPointService>();
  ASSERT_NE(service, nullptr);

  // Separates two kinds of failure: a container that is handed over but not initialized, and no
  // container at all.
  struct Case {
    const char* behaviour;
    std::string id;
    std::string key;
    bool container;    // a container is handed over
    bool initialized;  // and it holds the downloaded copy
  };
  const std::vector<Case> cases = {
      {"a stored data point is read into a container of the key", shared, "Cloud", true, true},
      {"a data point the server lacks still answers, unopened", "dp-missing", "Cloud", true, false},
      {"a key no configuration has hands over no container", shared, "Nowhere", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.behaviour);
    const size_t before = server.Count("GetDatapoint");
    std::vector<std::shared_ptr<Orvandel::Data::IReadonlyDataContainer>> answers;
    service->CreateReadOnlyDataContainer(c.id, c.key, [&](auto container) { answers.push_back(container); });
    ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
    // A few more steps after the first answer give a second, unwanted one the chance to arrive
    // before the count is checked.
    for (int i = 0; i < 5; ++i) host->Step();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(server.Count("GetDatapoint") - before, 1u);
    const auto get = server.Exchanges("GetDatapoint").back();
    EXPECT_EQ(get.Field("DataPoint"), c.id);
    EXPECT_NE(get.Field("sessid"), ownSession) << "the copy is read in a session of its own";
    ASSERT_EQ(answers[0] != nullptr, c.container);
    // For "Nowhere" the answer is null although the download itself was made, so nothing is left
    // to inspect.
    if (!c.container) continue;
    auto* container = dynamic_cast<Orvandel::Data::DataContainer*>(answers[0].get());
    ASSERT_NE(container, nullptr);
    // The identifier is derived from the data point id, for example "createdContainer_dp-missing",
    // which keeps the copy apart from the live container's "cloud".
    EXPECT_EQ(container->Provider()->DataIdentifier(), "createdContainer_" + c.id);
    EXPECT_EQ(answers[0]->IsInitialized(), c.initialized);
    if (c.initialized) {
      EXPECT_EQ(answers[0]->GetPropertyValue<int>("coins"), 5);
    }
  }

  // A download still under way when the core stops answers then.
  server.QueueReply("GetDatapoint", TestSupport::GameHostServerFake::StalledReply());
  const size_t before = server.Count("GetDatapoint");
  std::vector<std::shared_ptr<Orvandel::Data::IReadonlyDataContainer>> answers;
  service->CreateReadOnlyDataContainer(shared, "Cloud", [&](auto container) { answers.push_back(container); });
  // Waiting until the request has reached the server makes sure the stop hits a download in
  // progress rather than one not yet sent.
  ASSERT_TRUE(Wait([&] { return server.Count("GetDatapoint") > before; }));
  EXPECT_TRUE(answers.empty());
  // The callback runs during this call and writes to the local answers, which must still be alive.
  // TearDown calls StopProcess again; that is harmless because the host is checked for null first.
  StopProcess();
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_FALSE(answers[0]->IsInitialized());
}
