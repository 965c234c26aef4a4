#pragma once
// The real module core and data service with a "Cloud" container kept by the
// cached data-point provider, against a fake game-host server on 127.0.0.1,
// over a preference store in the test's own folder, so that a "process
// restart" (a fresh core on a fresh host over the same store) reads back
// what was saved on the device. Failed exchanges are not retried and time
// out quickly, so offline paths finish fast.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/DataService.h"
#include "data/IDataConflict.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/data/datapoints/DataPointProcessFixture.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/TempFolder.h"

namespace DataPointTests {

using Orvandel::DataPoints::CachedDataPointDataProvider;

struct CachedOptions {
  bool defaultSaveToServer = true;
  bool initializeOnFailedServerConnection = true;
  bool forceOfflineInitialization = false;
  // Cloud containers besides "Cloud" ("Cloud1", "Cloud2", ...).
  int extraCloudContainers = 0;
  // Severities that reach the log (7: information too).
  int logFilter = 6;
  int timeoutSeconds = 2;
};

class CachedProviderFixture : public DataPointProcessFixture {
 protected:

  static std::string CloudContainer(const std::string& key, const std::string& identifier) {
    return R"({"key":")" + key + R"(","uniqueDataIdentifier":")" + identifier +
           R"(","savingMode":2,"serializeOnThread":false,)"
           R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.DataPoints.CachedDataPointDataProvider",)"
           R"("formatterTypeName":"Orvandel.Data.DictionaryContainerFormatter","serializationFormat":1}]})";
  }

  std::string Document() const {
    const std::string endpoint = R"({"timeoutSeconds":)" + std::to_string(options.timeoutSeconds) +
                                 R"(,"retryRequestOnFailure":false,"retryDelaySeconds":0,"retryLimit":0)";
    const std::string client = ClientSection(
        R"(,"defaultEndpointConfiguration":)" + endpoint + "}," +
        R"("startSessionEndpointConfiguration":{"endpointName":"StartSession","useCustomConfiguration":true,)" +
        endpoint.substr(1) + "}," +
        R"("validateSessionEndpointConfiguration":{"endpointName":"ValidateSession","useCustomConfiguration":true,)" +
        endpoint.substr(1) + "}");
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    const std::string dataPoints =
        R"({"dataPointClientConfiguration":{"requireUniqueAppId":false},"cachedDataPointDataProviderConfiguration":{)"
        R"("defaultSaveToServer":)" + flag(options.defaultSaveToServer) +
        R"(,"initializeOnFailedServerConnection":)" + flag(options.initializeOnFailedServerConnection) +
        R"(,"forceOfflineInitialization":)" + flag(options.forceOfflineInitialization) + "}}";
    const std::string filter = R"({"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":)" +
                               std::to_string(options.logFilter) + "}";
    std::string containers = std::string(kLocalContainer) + "," + CloudContainer("Cloud", "cloud");
    for (int i = 1; i <= options.extraCloudContainers; ++i)
      containers += "," + CloudContainer("Cloud" + std::to_string(i), "cloud" + std::to_string(i));
    return R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
           R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService"}},)"
           R"("diagnostics":{"throwExceptions":"true"},)"
           R"("logger":{"releaseBuildFilterSettings":)" + filter + R"(,"devBuildFilterSettings":)" + filter +
           R"(,"editorFilterSettings":)" + filter + R"(},)"
           R"("gameHostClient":)" + client + R"(,"dataPointService":)" + dataPoints +
           R"(,"data":{"defaultCloudDataContainerKey":"Cloud","dataContainers":[)" + containers + "]}}";
  }

  // A fresh engine and core over the test's store; waits until every cloud
  // container has finished initializing.
  void StartProcess() {
    LaunchCore(Document(), DataFolder());
    if (HasFatalFailure()) return;
    auto& service = Data();
    service.DataConflict().Add([this](const std::shared_ptr<Orvandel::Data::IDataConflict>& c) { conflicts.push_back(c); });
    service.DataConflictResolutionFinished().Add(
        [this](const std::shared_ptr<Orvandel::Data::IDataConflictResolutionStatus>& s) { statuses.push_back(s); });
    for (const auto& key : CloudKeys()) ASSERT_TRUE(Wait([&] { return service.IsContainerInitialized(key); })) << key;
  }
  void StopProcess() override {
    DataPointProcessFixture::StopProcess();
    conflicts.clear();
    statuses.clear();
  }
  void RestartProcess() {
    StopProcess();
    StartProcess();
  }

  std::vector<std::string> CloudKeys() const {
    std::vector<std::string> keys{"Cloud"};
    for (int i = 1; i <= options.extraCloudContainers; ++i) keys.push_back("Cloud" + std::to_string(i));
    return keys;
  }

  CachedDataPointDataProvider& Provider(const std::string& key = "Cloud") {
    auto* provider = dynamic_cast<CachedDataPointDataProvider*>(Data().GetDataProvider(key).get());
    if (!provider) throw std::runtime_error("no cached provider for " + key);
    return *provider;
  }
  std::string StoredId(const std::string& identifier = "cloud") {
    auto id = Data().GetProperty<std::string>("dataPointId_" + identifier, std::string(), Data().InternalContainerKey());
    return id ? id->Value() : std::string();
  }
  int64_t LocalTimestamp(const std::string& identifier = "cloud") {
    auto stamp = Data().GetProperty<int64_t>("lastDataPointUpdateTimestamp_" + identifier, int64_t{0},
                                             Data().InternalContainerKey());
    return stamp ? stamp->Value() : 0;
  }
  // Saves the container at once; the answer the data service gives.
  bool Save(const std::string& key = "Cloud") {
    std::optional<bool> saved;
    Data().SaveImmediately(key, [&](const std::string&, bool ok) { saved = ok; });
    if (!Wait([&] { return saved.has_value(); })) return false;
    return *saved;
  }
  // A property key belongs to one container: each has its own coins.
  static std::string CoinsKey(const std::string& key) { return key == "Cloud" ? "coins" : "coins" + key; }
  int Coins(const std::string& key = "Cloud") { return Data().GetProperty<int>(CoinsKey(key), 0, key)->Value(); }
  void SetCoins(int value, const std::string& key = "Cloud") { Data().SetPropertyValue<int>(CoinsKey(key), value, key); }

  // The device's folder: the test's own, unless another process's is used.
  std::filesystem::path DataFolder() const { return dataFolderOverride.empty() ? data.Path() : dataFolderOverride; }

  CachedOptions options;
  std::filesystem::path dataFolderOverride;
  TestSupport::NetworkReachabilityFake reachability;
  std::vector<std::shared_ptr<Orvandel::Data::IDataConflict>> conflicts;
  std::vector<std::shared_ptr<Orvandel::Data::IDataConflictResolutionStatus>> statuses;
};

}  // namespace DataPointTests
