/*
 * Builds the core's JSON configuration, launches it, and gives tests short ways to look at both
 * the client and the server side of an alias. SetUp registers the test types under the names that
 * the configuration refers to, so it has to run before StartProcess. The fake game services belong
 * to the fixture and reach the core through a static pointer, which lets them outlive a restart.
 * StoredId shows which data point the device uses, while Holder shows which one the server links
 * to an alias; most assertions compare the two.
 */
#pragma once
// The module core with the real data service, game-host client and
// data-point service against the fake game-host server, a plug-ins bridge
// stand-in that serves test game services, and two aliasing services: the
// game-services one ("GameServices") and a test one ("Other"), always signed
// in. The preference store is a file in the test's folder, so a restart
// reads back what an earlier run saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigTools.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IPluginsService.h"
#include "core/threading/ThreadUtility.h"
#include "core/utility/CryptographyUtility.h"
#include "data/DataService.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/aliasing/AliasingService.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/data/datapoints/DataPointProcessFixture.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/GameServicesFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

namespace AliasingTests {

// The plug-ins bridge, ready at once, with the test's game services.
class PluginsStandIn : public Orvandel::IPluginsService {
 public:
  // Static because the core creates the service from its registered type name, leaving the fixture
  // no instance to configure. Not owned: the fixture sets it in SetUp and clears it in TearDown.
  static inline PM::CoreModule::IGameServices* gameServices = nullptr;

  bool IsInitialized() const override { return ready_; }
  void Initialize() override { ready_ = true; }
  void Deinitialize() override { ready_ = false; }
  Engine::Event<>& Initialized() override { return initialized_; }
  // Game services are the one bridge part provided here; the other accessors return null.
  PM::CoreModule::IConfig* Config() override { return nullptr; }
  PM::CoreModule::ITracking* Tracking() override { return nullptr; }
  PM::CoreModule::ISystem* System() override { return nullptr; }
  PM::CoreModule::IGameServices* GameServices() override { return gameServices; }
  PM::CoreModule::IAds* Ads() override { return nullptr; }
  PM::CoreModule::ISocial* Social() override { return nullptr; }

 private:
  bool ready_ = false;
  Engine::Event<> initialized_;
};

// A second account service: always signed in to one account.
class OtherAliasingService : public Orvandel::DataPoints::Aliasing::AliasingService {
 public:
  // Login and Logout call back at once and change nothing, so this stays true even after a logout.
  bool IsLoggedIn() override { return true; }
  std::string ServiceIdentifier() override { return "other_service"; }
  std::string UniqueIdentifier() override { return "other-account"; }
  void Login(LoginCallback callback) override {
    if (callback) callback(true);
  }
  void Logout(LogoutCallback callback) override {
    if (callback) callback();
  }
};

// The strings must match "pluginsServiceType" and "dataPointAliasingServiceType" in the
// configuration, since the core finds the types by these names. The plug-ins service requires no
// other service but is ordered after the logger configurator.
inline void RegisterStandIns() {
  Orvandel::TypeRegistry::Register<PluginsStandIn>("AliasingTests.PluginsStandIn")
      .Implements<Orvandel::IPluginsService>()
      .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<Orvandel::InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
  Orvandel::TypeRegistry::Register<OtherAliasingService>("AliasingTests.OtherAliasingService")
      .Base<Orvandel::DataPoints::Aliasing::AliasingService>();
}

// Tests may change the public settings and the fake account first, then call StartProcess
// themselves; SetUp does not launch the core.
class AliasingFixture : public DataPointProcessFixture {
 protected:
  void SetUp() override {
    DataPointProcessFixture::SetUp();
    RegisterStandIns();
    PluginsStandIn::gameServices = &gameServices;
  }
  void TearDown() override {
    // Stops the core before the pointer is cleared, because a running core can still ask for the
    // game services. A test may already have stopped the process, so StopProcess has to accept a
    // second call.
    StopProcess();
    PluginsStandIn::gameServices = nullptr;
    DataPointProcessFixture::TearDown();
  }

  // One data-point container per key ("Cloud" has data identifier "cloud").
  void StartProcess(const std::vector<std::string>& cloudContainers = {"Cloud"}) {
    // The local container comes first, so each added entry can begin with a comma. "Cloud" becomes
    // an entry with key "Cloud" and uniqueDataIdentifier "cloud".
    std::string containers = kLocalContainer;
    for (const auto& key : cloudContainers)
      containers += R"(,{"key":")" + key + R"(","uniqueDataIdentifier":")" + DataIdentifier(key) +
                    R"(","savingMode":2,"serializeOnThread":false,)"
                    R"("dataContainerDefinitionHistory":[{"providerTypeName":")" + cloudProviderType + R"(",)"
                    R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]})";
    // Without retries and with a two-second timeout, a failing or silent server reply ends a
    // request quickly and is not repeated.
    const std::string client =
        ClientSection(R"(,"defaultEndpointConfiguration":{"retryRequestOnFailure":false,"timeoutSeconds":2})");
    // "defaultAliasingServiceKey" makes "GameServices" the service for requests that name none.
    // "app-1" is the prefix AliasOf expects, so the two must change together.
    const std::string document =
        R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
        R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
        R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService",)"
        R"("pluginsServiceType":"AliasingTests.PluginsStandIn"}},)"
        R"("diagnostics":{"throwExceptions":"true"},)"
        R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":7}},)"
        R"("gameHostClient":)" + client +
        R"(,"dataPointService":{"dataPointClientConfiguration":{"uniqueAppId":"app-1"},)"
        R"("cachedDataPointDataProviderConfiguration":{"defaultSaveToServer":)" +
        std::string(defaultSaveToServer ? "true" : "false") + R"(},)"
        R"("defaultAliasingServiceKey":"GameServices","aliasingServices":[)"
        R"({"key":"GameServices","dataPointAliasingServiceType":"Orvandel.DataPoints.Aliasing.GameServicesDataPointAliasingService"},)"
        R"({"key":"Other","dataPointAliasingServiceType":"AliasingTests.OtherAliasingService"}]},)"
        R"("data":{"defaultDataContainerKey":"Local","defaultLocalDataContainerKey":"Local","dataContainers":[)" +
        containers + "]}}";
    LaunchCore(document, data.Path());
    // A fatal failure inside LaunchCore returns only from that function; without this check the
    // loop would use a core that did not start.
    if (HasFatalFailure()) return;
    // The launch does not guarantee open containers, so frames are stepped until each one is
    // initialized.
    for (const auto& key : cloudContainers) ASSERT_TRUE(Wait([&] { return Data().IsContainerInitialized(key); }));
  }
  // The container list is not remembered: a test that started with other containers has to pass
  // them again, or it comes back with "Cloud" alone.
  void RestartProcess(const std::vector<std::string>& cloudContainers = {"Cloud"}) {
    StopProcess();
    StartProcess(cloudContainers);
  }

  static std::string DataIdentifier(const std::string& containerKey) {
    std::string id = containerKey;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (auto& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
  }

  // Asks the core on every call, so it follows a restart; a reference kept from before one must
  // not be used. The core has to be running.
  Orvandel::DataPoints::DataPointService& DataPoints() {
    return *Orvandel::Core::GetService<Orvandel::DataPoints::DataPointService>();
  }
  std::shared_ptr<Orvandel::DataPoints::DataPointDataProvider> Provider(const std::string& containerKey) {
    // Null when the container uses another provider type, such as "Local".
    return std::dynamic_pointer_cast<Orvandel::DataPoints::DataPointDataProvider>(Data().GetDataProvider(containerKey));
  }
  std::string StoredId(const std::string& containerKey) {
    // The id is kept as a property of the data service's internal container, under
    // "dataPointId_cloud" for "Cloud". A missing property reads as an empty string.
    auto id = Data().GetProperty<std::string>("dataPointId_" + DataIdentifier(containerKey), std::string(),
                                              Data().InternalContainerKey());
    return id ? id->Value() : std::string();
  }

  // The alias pair of a container for the default profile at a service.
  std::pair<std::string, std::string> AliasOf(const std::string& containerKey, const std::string& serviceKey,
                                              const std::string& uniqueIdentifier) {
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; the null
    // check below then keeps an unknown service from crashing the test.
    std::shared_ptr<Orvandel::DataPoints::Aliasing::AliasingService> service;
    EXPECT_TRUE(DataPoints().TryGetAliasingService(serviceKey, service));
    // For "Cloud" at "Other" with "other-account" this gives "app-1-other_service" and
    // "alias_cloud_other-account".
    return {"app-1-" + (service ? service->ServiceIdentifier() : std::string()),
            "alias_" + DataIdentifier(containerKey) + "_" + uniqueIdentifier};
  }
  // The game-services alias of a container for a platform account.
  std::pair<std::string, std::string> GameServicesAlias(const std::string& containerKey, const std::string& account) {
    // The account goes into the alias as its MD5 hash, so tests can pass the plain account name.
    return AliasOf(containerKey, "GameServices", Orvandel::Utility::CryptographyUtility::MD5(account));
  }
  // The data point on the server that holds the alias, or empty.
  std::string Holder(const std::pair<std::string, std::string>& alias) {
    // Returns the first match, so it does not show whether a second data point holds the same
    // alias.
    for (const auto& [id, point] : server.DataPoints())
      for (const auto& a : point.aliases)
        if (a == alias) return id;
    return {};
  }

  // The provider of the data-point containers, and the cached provider's
  // default for saving to the server.
  std::string cloudProviderType = "Orvandel.DataPoints.DataPointDataProvider";
  // Like cloudProviderType, this is written into the configuration by StartProcess, so a change
  // takes effect at the next start.
  bool defaultSaveToServer = true;

  TestSupport::GameServicesFake gameServices;
};

}  // namespace AliasingTests
