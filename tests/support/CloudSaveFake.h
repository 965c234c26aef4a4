#pragma once
// A data service whose container saves wait until the test completes them,
// with a default cloud container whose key and readiness the test sets; and
// a fixture that starts the module core with it on a test host. Properties
// live in memory (the stub's table).

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigTools.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/DataServiceStub.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

class CloudSaveFake : public Orvandel::CoreService, public Orvandel::Data::Testing::DataServiceStub {
 public:
  static constexpr const char* TypeName = "Tests.CloudSaveFake";
  static CloudSaveFake*& Current() {
    static CloudSaveFake* current = nullptr;
    return current;
  }
  CloudSaveFake() { Current() = this; }
  ~CloudSaveFake() override {
    if (Current() == this) Current() = nullptr;
  }

  // What the service reports of itself and of its default cloud container.
  bool reportsInitialized = true;
  std::string cloudKey = "Cloud";
  bool containerReady = true;
  bool formatCorrect = true;

  struct PendingSave {
    std::string key;
    KeyedCallback callback;
  };
  // Every container key Save was asked for, in order; the saves not answered.
  std::vector<std::string> saveRequests;
  std::deque<PendingSave> pending;
  // Every container key InitializeDataContainer was asked for, in order.
  std::vector<std::string> initializeRequests;
  // The current profile's key; SwitchProfile makes another current.
  std::string currentProfile;

  // Answers the oldest save waiting, for its own container or, when given,
  // as if for another.
  void Complete(bool success, const std::string* reportedKey = nullptr) {
    ASSERT_FALSE(pending.empty()) << "no save is waiting";
    PendingSave save = std::move(pending.front());
    pending.pop_front();
    if (save.callback) save.callback(reportedKey ? *reportedKey : save.key, success);
  }

  bool IsInitialized() const override { return reportsInitialized && CoreService::IsInitialized(); }
  std::string DefaultCloudContainerKey() const override { return cloudKey; }
  const std::string& DefaultCloudContainerKeyRef() const override { return cloudKey; }
  bool IsContainerInitialized(const std::string& key) const override { return containerReady && key == cloudKey; }
  bool IsContainerAvailable(const std::string& key) const override { return containerReady && key == cloudKey; }
  bool IsDataFormatCorrect(const std::string&) const override { return formatCorrect; }
  void InitializeDataContainer(const std::string& key, SuccessCallback) override { initializeRequests.push_back(key); }
  std::string CurrentProfileKey() override { return currentProfile; }
  void SwitchProfile(const std::string& profileKey) override { currentProfile = profileKey; }
  void Save(const std::string& key, KeyedCallback callback) override {
    saveRequests.push_back(key);
    pending.push_back({key, std::move(callback)});
  }

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

// The module core on a test host, with CloudSaveFake as its data service
// unless a test names another. A test that wants no data service at all
// does not call StartCore.
class CloudSaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    ::Engine::RunWideState::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    fakeType_ = &Orvandel::TypeRegistry::Register<CloudSaveFake>(CloudSaveFake::TypeName)
                     .Base<Orvandel::CoreService>()
                     .Implements<Orvandel::Data::IDataService>()
                     .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
                     .Info();
    WriteConfig(CloudSaveFake::TypeName, "{}", "");
    ::Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<::Engine::TestHost>(::Engine::TestHostOptions{.frameTime = 0.1f});
  }
  void TearDown() override {
    Orvandel::Core::Reset();
    host.reset();
    // The game's offline flags, counters and cached tables go back to their start values.
    ::Engine::RunWideState::Reset();
    Orvandel::TypeRegistry::Unregister(*fakeType_);
    ::Engine::Resources::SetRoot({});
  }

  // dataSection is the configuration's "data" section; extraServices more
  // entries of its services list (",\"assetsServiceType\":...").
  void StartCore(const std::string& dataServiceType = CloudSaveFake::TypeName, const std::string& dataSection = "{}",
                 const std::string& extraServices = "") {
    WriteConfig(dataServiceType, dataSection, extraServices);
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    ASSERT_TRUE(host->RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 50));
    data = CloudSaveFake::Current();
  }

  Quenthal::Testing::TempFolder resources;
  std::unique_ptr<::Engine::TestHost> host;
  // The fake, when it is the data service.
  CloudSaveFake* data = nullptr;

 private:
  void WriteConfig(const std::string& dataServiceType, const std::string& dataSection,
                   const std::string& extraServices) {
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":")"
        << dataServiceType << '"' << extraServices << R"(}},"diagnostics":{"throwExceptions":"true"},"data":)"
        << dataSection << "}";
  }

  const Orvandel::TypeInfo* fakeType_ = nullptr;
};

}  // namespace Quenthal::Testing
