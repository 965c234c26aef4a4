#pragma once
// One engine and one started module core for a whole benchmark program, with
// only the services saved data needs (logger, engine host, data service) and
// the data containers the benchmark names, over a folder of its own that is
// removed at the end. The preference store is a file in that folder when
// asked, as on a device; otherwise the test host's in-memory one.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"

namespace Bench {

struct DataCoreOptions {
  std::string name;          // names the folder
  std::string containers;    // the members of "dataContainers"
  std::string dataSettings;  // further members of "data", each led by a comma
  bool preferencesOnDisk = false;
  // The registered type of the data service (a recording fake, say).
  std::string dataServiceType = "Orvandel.Data.DataService";
};

// The containers and settings of a core whose default and default cloud
// container is one "Cloud" container kept in the preference store.
inline DataCoreOptions CloudContainerOptions(std::string name) {
  return {.name = std::move(name),
          .containers = R"({"key":"Cloud","uniqueDataIdentifier":"1","savingMode":2,"serializeOnThread":false,)"
                        R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
                        R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]})",
          .dataSettings = R"(,"defaultDataContainerKey":"Cloud","defaultCloudDataContainerKey":"Cloud")"};
}

class DataCoreWorld {
 public:
  explicit DataCoreWorld(const DataCoreOptions& options)
      : folder_(std::filesystem::temp_directory_path() /
                ("quenthal_bench_" + options.name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_ / "Core");
    std::ofstream(folder_ / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
           R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":")"
        << options.dataServiceType << R"("}},)"
           R"("diagnostics":{"throwExceptions":"true"},)"
           R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4},)"
           R"("devBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4},)"
           R"("editorFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4}},)"
           R"("data":{"dataContainers":[)"
        << options.containers << "]" << options.dataSettings << "}}";
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    Engine::Resources::SetRoot(folder_);
    Engine::TestHostOptions hostOptions{.frameTime = 0.016f, .dataFolder = folder_};
    if (options.preferencesOnDisk) hostOptions.preferencesPath = (folder_ / "prefs.sqlite").string();
    host_ = std::make_unique<Engine::TestHost>(hostOptions);
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    host_->RunUntil([&] { return done && Orvandel::Core::IsInitialized(); }, 50);
  }
  ~DataCoreWorld() {
    host_->GetRuntime().Shutdown();
    Orvandel::Core::Reset();
    host_.reset();
    std::filesystem::remove_all(folder_);
  }
  DataCoreWorld(const DataCoreWorld&) = delete;
  DataCoreWorld& operator=(const DataCoreWorld&) = delete;

  Engine::TestHost& Host() { return *host_; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Engine::TestHost> host_;
};

}  // namespace Bench
