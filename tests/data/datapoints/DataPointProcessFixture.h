#pragma once
// The real module core over a configuration document of the test's own, with
// a fake game-host server on 127.0.0.1 and the preference store in a folder
// of the test's, so that a "process restart" (a fresh core on a fresh host
// over the same store) reads back what was saved on the device.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/DataService.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

class DataPointProcessFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    server.Start();
  }
  void TearDown() override {
    StopProcess();
    server.Stop();
    Engine::Resources::SetRoot({});
  }

  // A fresh engine over the store in `dataFolder` and the core started from
  // `document`; returns once the core has started.
  void LaunchCore(const std::string& document, const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json") << document;
    Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (dataFolder / "prefs.sqlite").string(), .dataFolder = dataFolder});
    Orvandel::Utility::ThreadUtility::Install(host->GetRuntime());
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    ASSERT_TRUE(Wait([&] { return done && Orvandel::Core::IsInitialized(); }));
  }
  virtual void StopProcess() {
    if (host) host->GetRuntime().Shutdown();
    Orvandel::Core::Reset();
    host.reset();
  }

  // The "gameHostClient" section for the fake; `extraFields` (each after a
  // comma) are spliced in.
  std::string ClientSection(const std::string& extraFields = "") const {
    return R"({"serverEndpointUrlFormat":")" + server.EndpointUrlFormat() + R"(","authenticationSecretKey":")" +
           server.Settings().secret + R"(","authenticationStringFormat":")" + server.Settings().authenticationFormat +
           R"(","randomStringLength":16)" + extraFields + "}";
  }
  // The device-only "Local" container every document starts with.
  static constexpr const char* kLocalContainer =
      R"({"key":"Local","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,)"
      R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
      R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]})";

  bool Wait(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(*host, predicate); }
  Orvandel::Data::DataService* DataOrNull() { return dynamic_cast<Orvandel::Data::DataService*>(Orvandel::Core::Data()); }
  Orvandel::Data::DataService& Data() {
    auto* service = DataOrNull();
    if (!service) throw std::runtime_error("no data service");
    return *service;
  }

  TestSupport::GameHostServerFake server;
  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  std::unique_ptr<Engine::TestHost> host;
};
