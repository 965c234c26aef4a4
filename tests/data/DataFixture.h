#pragma once
// The real module core with the real data service over a test
// configuration document, on a test host whose preference store is a file in
// the test's own folder, so that a "process restart" (a fresh core on a
// fresh host over the same store and data folder) reads back what an earlier
// one saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <functional>

#include "core/Core.h"
#include "framework/FrameworkTypes.h"
#include "core/config/ConfigTools.h"
#include "data/DataService.h"
#include "data/containers/BinaryText.h"
#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/TempFolder.h"

namespace DataTests {

// The "data" section of the default document: the built-in containers.
inline const char* kDefaultDataSection = "{}";

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
  }
  void TearDown() override {
    StopProcess();
    Engine::Resources::SetRoot({});
  }

  // The document with the given "data" section (a JSON object text).
  void WriteConfig(const std::string& dataSection) {
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
           R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService"}},)"
           R"("diagnostics":{"throwExceptions":"true"},)"
           R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6},)"
           R"("devBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6},)"
           R"("editorFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6}},)"
           R"("data":)"
        << dataSection << "}";
    Engine::Resources::SetRoot(resources.Path());
  }

  // A fresh engine over the test's store and data folder, and a started core.
  void StartProcess() {
    const std::filesystem::path folder = DataFolder();
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (folder / "prefs.sqlite").string(), .dataFolder = folder});
    StartCore();
  }
  void StartCore() {
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    ASSERT_TRUE(host->RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 50));
  }
  // The engine quits (pause-and-quit saves run), then everything is dropped.
  void StopProcess() {
    if (host) host->GetRuntime().Shutdown();
    Orvandel::Core::Reset();
    host.reset();
  }
  // Ends this process without the quit callbacks: what was not saved is lost.
  void CrashProcess() {
    Orvandel::Core::Reset();
    host.reset();
  }
  void RestartProcess() {
    StopProcess();
    StartProcess();
  }

  // Runs frames until the predicate holds. While a worker thread still
  // encodes, frames keep running (the result is handed over on the first
  // frame after it is done), so the limit only counts frames with nothing
  // pending.
  bool RunUntilDone(const std::function<bool()>& predicate, int maxFrames = 50) {
    int idle = 0;
    while (!predicate()) {
      if (Orvandel::Data::BinaryText::PendingAsyncOperations() > 0) {
        std::this_thread::yield();
      } else if (++idle > maxFrames) {
        return false;
      }
      host->Step();
    }
    return true;
  }

  Orvandel::Data::DataService& Data() {
    auto* service = dynamic_cast<Orvandel::Data::DataService*>(Orvandel::Core::Data());
    if (!service) throw std::runtime_error("no data service");
    return *service;
  }
  Engine::PreferenceStore& Store() { return host->GetRuntime().Preferences(); }

  // The store and data folder: the test's own, unless another process's is
  // to be used.
  std::filesystem::path DataFolder() const { return dataFolderOverride.empty() ? data.Path() : dataFolderOverride; }

  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  std::filesystem::path dataFolderOverride;
  std::unique_ptr<Engine::TestHost> host;
};

}  // namespace DataTests
