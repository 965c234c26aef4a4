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
  // Every container key ClearAndReinitialize was asked for, in order; the
  // answer of the last one, kept until the test gives it.
  std::vector<std::string> clearRequests;
  SuccessCallback clearAnswer;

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
  void ClearAndReinitialize(const std::string& key, SuccessCallback callback) override {
    clearRequests.push_back(key);
    clearAnswer = std::move(callback);
  }
  std::string CurrentProfileKey() override { return currentProfile; }
  void SwitchProfile(const std::string& profileKey) override { currentProfile = profileKey; }
  void Save(const std::string& key, KeyedCallback callback) override {
    saveRequests.push_back(key);
    pending.push_back({key, std::move(callback)});
  }
  // Answers at once: yes for the default container while canSave is set.
  // With holdCanSave the answers wait, as a provider that first checks its
  // login with the server does, until AnswerCanSave gives the oldest.
  void CanSave(const std::string& key, KeyedCallback callback) override {
    canSaveRequests.push_back(key);
    if (holdCanSave) {
      heldCanSave.push_back({key, std::move(callback)});
      return;
    }
    if (callback) callback(key, canSave && key == cloudKey);
  }
  void AnswerCanSave() {
    ASSERT_FALSE(heldCanSave.empty()) << "no save check is waiting";
    PendingSave check = std::move(heldCanSave.front());
    heldCanSave.pop_front();
    if (check.callback) check.callback(check.key, canSave && check.key == cloudKey);
  }
  bool canSave = false;
  bool holdCanSave = false;
  std::vector<std::string> canSaveRequests;
  std::deque<PendingSave> heldCanSave;

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

// The configuration of a module core whose data service is of that type,
// written as "Core/config.json" under root. dataSection is the
// configuration's "data" section; extraServices more entries of its
// services list (",\"assetsServiceType\":..."); extraSections more
// sections of the configuration (",\"localization\":{...}").
inline void WriteCoreConfig(const std::filesystem::path& root, const std::string& dataServiceType,
                            const std::string& dataSection, const std::string& extraServices,
                            const std::string& extraSections = "") {
  std::filesystem::create_directories(root / "Core");
  std::ofstream(root / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{"engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":")"
      << dataServiceType << '"' << extraServices << R"(}},"diagnostics":{"throwExceptions":"true"},"data":)"
      << dataSection << extraSections << "}";
}

// CloudSaveFake in the type registry, as a data service the core can start.
inline const Orvandel::TypeInfo& RegisterCloudSaveFake() {
  return Orvandel::TypeRegistry::Register<CloudSaveFake>(CloudSaveFake::TypeName)
      .Base<Orvandel::CoreService>()
      .Implements<Orvandel::Data::IDataService>()
      .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
      .Info();
}

// The module core on a test host, with CloudSaveFake as its data service
// unless a test names another. A test that wants no data service at all
// does not call StartCore.
class CloudSaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::Core::Reset();
    ::Engine::RunWideState::Reset();
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    fakeType_ = &RegisterCloudSaveFake();
    WriteCoreConfig(resources.Path(), CloudSaveFake::TypeName, "{}", "");
    ::Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<::Engine::TestHost>(::Engine::TestHostOptions{.frameTime = 0.1f});
  }
  void TearDown() override {
    Orvandel::Core::Reset();
    host.reset();
    // A save read while the host's objects went (an OnDestroy) sets up a
    // new core on its own; it goes too, or the next test meets its save.
    Orvandel::Core::Reset();
    // The game's offline flags, counters and cached tables go back to their start values.
    ::Engine::RunWideState::Reset();
    Orvandel::TypeRegistry::Unregister(*fakeType_);
    ::Engine::Resources::SetRoot({});
  }

  // dataSection is the configuration's "data" section; extraServices more
  // entries of its services list (",\"assetsServiceType\":...");
  // extraSections more sections of the configuration.
  void StartCore(const std::string& dataServiceType = CloudSaveFake::TypeName, const std::string& dataSection = "{}",
                 const std::string& extraServices = "", const std::string& extraSections = "") {
    WriteCoreConfig(resources.Path(), dataServiceType, dataSection, extraServices, extraSections);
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
  const Orvandel::TypeInfo* fakeType_ = nullptr;
};

// For a fixture with a test host and resources of its own: the module core
// started on that host with CloudSaveFake as its data service, the
// resources' root as it was once the core has read its configuration. Ends
// the core when it goes. Made after the host, ended before it.
class CloudSaveCore {
 public:
  explicit CloudSaveCore(::Engine::TestHost& host) {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    fakeType_ = &RegisterCloudSaveFake();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    WriteCoreConfig(config_.Path(), CloudSaveFake::TypeName, "{}", "");
    const std::filesystem::path root = ::Engine::Resources::Root();
    ::Engine::Resources::SetRoot(config_.Path());
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    const bool started = host.RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 50);
    ::Engine::Resources::SetRoot(root);
    EXPECT_TRUE(started) << "the module core did not start";
    data = CloudSaveFake::Current();
  }
  ~CloudSaveCore() {
    Orvandel::Core::Reset();
    Orvandel::TypeRegistry::Unregister(*fakeType_);
  }
  CloudSaveCore(const CloudSaveCore&) = delete;
  CloudSaveCore& operator=(const CloudSaveCore&) = delete;

  CloudSaveFake* data = nullptr;

 private:
  Quenthal::Testing::TempFolder config_;
  const Orvandel::TypeInfo* fakeType_ = nullptr;
};

}  // namespace Quenthal::Testing
