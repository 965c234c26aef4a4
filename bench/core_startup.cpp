// Start-up of the module core, from its first touch to the success callback,
// with a stand-in for every service the game starts. Goal: under 5 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "core/Core.h"
#include "framework/FrameworkTypes.h"
#include "core/config/ConfigTools.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/core/initialization/FakeServices.h"

namespace {

void BM_CoreStartUp(benchmark::State& state) {
  namespace fs = std::filesystem;
  Orvandel::RegisterFrameworkTypes();
  Fakes::RegisterGameServices();
  const fs::path resources = fs::temp_directory_path() / "quenthal-bench-core";
  fs::create_directories(resources / "Core");
  // Errors only, so the start-up's information lines do not flood the run.
  std::string document = Fakes::ConfigDocument(true);
  document.insert(document.size() - 1, R"(,"logger":{"releaseBuildFilterSettings":{"typeFilter":4}})");
  std::ofstream(resources / "Core" / "config.json") << document;
  Engine::Resources::SetRoot(resources);
  Engine::TestHost host;
  for (auto _ : state) {
    state.PauseTiming();
    Orvandel::Core::Reset();
    bool started = false;
    Orvandel::Core::InitializationSucceeded() += [&] { started = true; };
    state.ResumeTiming();
    // The first touch sets the core up and starts it (the document asks to).
    (void)Orvandel::Core::IsInitialized();
    while (!started) Fakes::AsyncService::FinishPending();
    state.PauseTiming();
    bool stopped = false;
    Orvandel::Core::Deinitialize([&] { stopped = true; });
    while (!stopped) Fakes::AsyncService::FinishPending();
    host.Step(1);  // lets the engine host's object go
    state.ResumeTiming();
  }
  state.SetLabel("goal: < 5 ms");
  Orvandel::Core::Reset();
  Fakes::Unregister();
  Engine::Resources::SetRoot({});
  fs::remove_all(resources);
}
BENCHMARK(BM_CoreStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
