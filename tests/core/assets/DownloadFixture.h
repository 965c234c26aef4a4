#pragma once
// The module core on a test host with a hand-driven assets service and the
// real content-bundle downloader, over a "CoreAssets" section of six
// bundles that a player of level 10 needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/config/ConfigTools.h"
#include "core/platform/Application.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/core/assets/FakeAssetsService.h"
#include "tests/core/assets/NeighbourFakes.h"
#include "tests/support/TempFolder.h"

namespace DownloadTests {

// The first argument is spliced in as bare members of servicesConfig, for example
// "assetsServiceType":"Tests.FakeAssetsService"; it must not be empty, since a comma precedes it.
// The second is a whole JSON value. Neither is escaped or checked. The text "data":{} must keep
// exactly this spelling, because NeighbourDefaults::Start searches for it to put its own section
// there.
inline std::string CoreDocument(const std::string& servicesConfig, const std::string& coreAssets) {
  return R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService",)" +
         servicesConfig +
         R"(}},"diagnostics":{"throwExceptions":"true"},)"
         R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6},)"
         R"("devBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6},)"
         R"("editorFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":6}},)"
         R"("data":{},"CoreAssets":)" +
         coreAssets + "}";
}

class CoreOnTestHost : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    // Clears a digest that an earlier test may have forced, as the override is shared by the whole
    // process.
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    // The asset cache lives in the test's own data folder.
    previousDataPath = Orvandel::Utility::Application::PersistentDataPath();
    Orvandel::Utility::Application::SetPersistentDataPath(data.Path().generic_string());
  }
  void TearDown() override {
    ::Engine::ContentBundle::UnloadAllAssetBundles(true);
    // The core goes before the host it was started on, and the data path is put back last, once
    // both are gone.
    Orvandel::Core::Reset();
    host.reset();
    ::Engine::Resources::SetRoot({});
    Orvandel::Utility::Application::SetPersistentDataPath(previousDataPath);
  }
  // The document must be on disk and the resources root set before Initialize runs, as that is
  // where the core finds its configuration. An ASSERT in here returns from this method only, so
  // statements after the call in a SetUp still run.
  void StartCore(const std::string& document) {
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json") << document;
    ::Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<::Engine::TestHost>(
        ::Engine::TestHostOptions{.frameTime = 0.1f, .preferencesPath = ":memory:", .dataFolder = data.Path()});
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    // The callback's success flag is ignored: done says that the attempt ended, IsInitialized
    // whether it worked.
    ASSERT_TRUE(host->RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 50));
    manager = Orvandel::Core::GetService<DownloadAssetsManager>();
    ASSERT_NE(manager, nullptr);
  }
  // A bundle file of that name, loaded into the engine.
  std::shared_ptr<::Engine::ContentBundle> LoadedBundle(const std::string& name) {
    ::Engine::ContentBundleWriter writer(name);
    writer.AddAsset("art", "pixels of " + name);
    const auto file = bundles.Path() / (name + ".bundle");
    EXPECT_TRUE(writer.Write(file));
    return ::Engine::ContentBundle::LoadFromFile(file);
  }

  std::string previousDataPath;
  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  Quenthal::Testing::TempFolder bundles;
  std::unique_ptr<::Engine::TestHost> host;
  // Borrowed from the core; it must not be used after Core::Reset.
  DownloadAssetsManager* manager = nullptr;
};

class DownloadFixture : public CoreOnTestHost {
 protected:
  // The six identifiers are repeated in AllUpToDate, so a bundle added here has to be added there
  // too.
  static constexpr const char* kSection =
      R"({"serverConfig":{"url":"http://127.0.0.1:9"},"resources":[)"
      R"({"identifier":"alpha","variants":[{"identifier":"android"}]},)"
      R"({"identifier":"shaders","variants":[{"identifier":"android"}]},)"
      R"({"identifier":"beta","variants":[{"identifier":"android"}]},)"
      R"({"identifier":"gamma","variants":[{"identifier":"android"}]},)"
      R"({"identifier":"delta","variants":[{"identifier":"android"}]},)"
      R"({"identifier":"epsilon","variants":[{"identifier":"android"}]}]})";

  void SetUp() override {
    CoreOnTestHost::SetUp();
    // The document names the assets service by its type name, so the type has to be registered
    // before StartCore; the player's level is likewise in place before the core starts.
    RegisterFakeAssetsService();
    neighbours.story->level = 10;
    StartCore(CoreDocument(std::string(R"("assetsServiceType":")") + FakeAssetsService::TypeName + "\"", kSection));
    // FakeAssetsService inherits IAssetsService virtually, which rules out a static_cast down to
    // it.
    assets = dynamic_cast<FakeAssetsService*>(Orvandel::Core::Assets());
    ASSERT_NE(assets, nullptr);
  }
  void TearDown() override {
    CoreOnTestHost::TearDown();
    UnregisterFakeAssetsService();
  }
  void AllUpToDate() {
    for (const char* id : {"alpha", "shaders", "beta", "gamma", "delta", "epsilon"}) assets->upToDate.insert(id);
  }

  // Installed when the fixture is constructed, so before SetUp, and taken back by its destructor,
  // so after TearDown.
  Neighbours neighbours;
  FakeAssetsService* assets = nullptr;
};

}  // namespace DownloadTests
