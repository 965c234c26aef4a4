// The data service on a container of 1,000 properties: a whole-container
// save (binary and JSON formats), loading it back in a new data service, and
// one changed property of a container that saves on every change, from the
// set to the committed store write.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "framework/FrameworkTypes.h"
#include "core/config/ConfigTools.h"
#include "data/DataService.h"
#include "engine/device/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"

namespace {

using Orvandel::Core;
using Orvandel::Data::DataService;

std::string Container(const std::string& key, const std::string& id, int mode, const std::string& formatter,
                      int format) {
  return R"({"key":")" + key + R"(","uniqueDataIdentifier":")" + id + R"(","savingMode":)" + std::to_string(mode) +
         R"(,"serializeOnThread":false,"dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.)" +
         formatter + R"(","serializationFormat":)" + std::to_string(format) + "}]}";
}

// One engine and one started core for the whole program, over a store file
// in a folder of its own.
struct World {
  std::filesystem::path folder;
  std::unique_ptr<Engine::TestHost> host;

  World() {
    folder = std::filesystem::temp_directory_path() / ("quenthal_bench_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Core");
    std::ofstream(folder / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
           R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
           R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService"}},)"
           R"("diagnostics":{"throwExceptions":"true"},)"
           R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4},)"
           R"("devBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4},)"
           R"("editorFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4}},)"
           R"("data":{"dataContainers":[)"
        << Container("Binary", "0", 2, "StringContainerToDictionaryProviderFormatter", 0) << ","
        << Container("Json", "1", 2, "StringContainerToDictionaryProviderFormatter", 1) << ","
        << Container("Eager", "2", 1, "DictionaryContainerFormatter", 1) << "]}}";
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    Engine::Resources::SetRoot(folder);
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
        .frameTime = 0.016f, .preferencesPath = (folder / "prefs.sqlite").string(), .dataFolder = folder});
    bool done = false;
    Core::Initialize([&](bool) { done = true; });
    host->RunUntil([&] { return done && Core::IsInitialized(); }, 50);
    for (const char* container : {"Binary", "Json"})
      for (int i = 0; i < 1000; ++i) {
        const std::string key = std::string(container) + ".p" + std::to_string(i);
        if (i % 2 == 0) {
          Service().GetProperty<int32_t>(key, 0, container)->SetValue(i * 7);
        } else {
          Service().GetProperty<std::string>(key, std::string(), container)->SetValue("value " + std::to_string(i));
        }
      }
    for (int i = 0; i < 100; ++i) Service().GetProperty<int64_t>("Eager.p" + std::to_string(i), 0, "Eager");
  }
  ~World() {
    host->GetRuntime().Shutdown();
    Core::Reset();
    host.reset();
    std::filesystem::remove_all(folder);
  }
  static DataService& Service() { return *dynamic_cast<DataService*>(Core::Data()); }
};

World& TheWorld() {
  static World world;
  return world;
}

const char* ContainerOf(const benchmark::State& state) { return state.range(0) == 0 ? "Binary" : "Json"; }

void BM_SaveContainerOf1000(benchmark::State& state) {
  World& world = TheWorld();
  const std::string container = ContainerOf(state);
  auto changing = world.Service().GetProperty<int32_t>(container + ".p0", 0, container);
  int32_t value = 0;
  for (auto _ : state) {
    changing->SetValue(++value);
    bool saved = false;
    world.Service().SaveImmediately(container, [&](const std::string&, bool ok) { saved = ok; });
    if (!saved) state.SkipWithError("save failed");
  }
  state.SetLabel(container);
}
BENCHMARK(BM_SaveContainerOf1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadContainerOf1000InANewService(benchmark::State& state) {
  World& world = TheWorld();
  const std::string container = ContainerOf(state);
  world.Service().SaveImmediately(container);
  for (auto _ : state) {
    auto fresh = std::make_shared<DataService>();
    fresh->Initialize();
    auto property = fresh->GetProperty<int32_t>(container + ".p998", 0, container);
    if (!property || property->Value() != 998 * 7) state.SkipWithError("load failed");
    fresh->Deinitialize();
  }
  state.SetLabel(container);
}
BENCHMARK(BM_LoadContainerOf1000InANewService)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChangedPropertyOfAnEagerContainerUntilCommitted(benchmark::State& state) {
  World& world = TheWorld();
  auto property = world.Service().GetProperty<int64_t>("Eager.p50", 0, "Eager");
  int64_t value = 0;
  for (auto _ : state) property->SetValue(++value);
  if (world.host->GetRuntime().Preferences().Dirty()) state.SkipWithError("the change was not committed");
}
BENCHMARK(BM_ChangedPropertyOfAnEagerContainerUntilCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
