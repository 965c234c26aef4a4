#pragma once
// A running module core whose game-host client talks to a fake game-host
// server on 127.0.0.1, on a test host with a manual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

class GameHostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    server.Start();
  }
  void TearDown() override {
    Orvandel::Core::Reset();
    host.reset();
    server.Stop();
    Engine::Resources::SetRoot({});
  }

  // The "gameHostClient" section for the fake; `extra` is spliced in.
  std::string ClientSection(const std::string& extra = "") const {
    return R"({"serverEndpointUrlFormat":")" + server.EndpointUrlFormat() + R"(","authenticationSecretKey":")" +
           server.Settings().secret + R"(","authenticationStringFormat":")" + server.Settings().authenticationFormat +
           R"(","randomStringLength":16)" + extra + "}";
  }

  // Starts the core over a document with these sections.
  void StartCore(const std::string& clientSection, const std::string& otherSections = "") {
    const std::string document =
        R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
        R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
        R"("engineHostServiceType":"Orvandel.Engine.EngineHostService"}},)"
        R"("diagnostics":{"throwExceptions":"true"},)"
        R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":7,"autogenerateCategories":true},"customCategories":[],"groupedCategories":[]},)"
        R"("gameHostClient":)" +
        clientSection + otherSections + "}";
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json") << document;
    Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<Engine::TestHost>(
        Engine::TestHostOptions{.frameTime = 0.1f, .preferencesPath = ":memory:", .dataFolder = data.Path()});
    Orvandel::Utility::ThreadUtility::Install(host->GetRuntime());
    bool done = false, result = false;
    Orvandel::Core::Initialize([&](bool ok) {
      done = true;
      result = ok;
    });
    ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return done; }));
    ASSERT_TRUE(result);
    client = Orvandel::Core::GetService<Orvandel::GameHost::GameHostClient>();
    ASSERT_NE(client, nullptr);
  }

  bool Wait(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(*host, predicate); }

  TestSupport::GameHostServerFake server;
  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  std::unique_ptr<Engine::TestHost> host;
  Orvandel::GameHost::GameHostClient* client = nullptr;
};
