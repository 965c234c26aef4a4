// Resolving asset requests that hit the cache: 10,000 lookups of configured
// resource variants whose files are cached and up to date, as the bundle
// downloader's check pass and every load make them. Goal: under 10 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Core.h"
#include "core/assets/AssetsService.h"
#include "core/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"

namespace {

namespace fs = std::filesystem;

// Lookups cycle through the names by i % kResources, so one iteration asks for each bundle 100
// times; request 250, for example, goes to bundle50.
constexpr int kResources = 100;
constexpr int kRequests = 10000;

void BM_CachedAssetRequests(benchmark::State& state) {
  Orvandel::RegisterFrameworkTypes();
  // The process id in the name keeps two runs at the same time from sharing, or deleting, each
  // other's folder.
  const fs::path root = fs::temp_directory_path() / ("quenthal-bench-assets-" + std::to_string(::getpid()));
  fs::create_directories(root / "resources" / "Core");
  fs::create_directories(root / "data");
  std::string document =
      R"({"servicesFacade":{"initializeCoreAutomatically":false},)"
      R"("CoreAssets":{"serverConfig":{"url":"http://127.0.0.1:9/"},"resources":[)";
  for (int i = 0; i < kResources; ++i) {
    const std::string name = "bundle" + std::to_string(i);
    // The comma goes before every entry but the first, which keeps the array valid JSON.
    if (i) document += ",";
    document += R"({"identifier":")" + name + R"(","variants":[{"identifier":"android","requiredVersion":3,)" +
                R"("serverRelativePath":"android/)" + name + R"("}]})";
    fs::create_directories(root / "data" / "AssetBundles" / name);
    std::ofstream(root / "data" / "AssetBundles" / name / "android") << "bundle bytes";
    // fileVersion matches the variant's requiredVersion, both 3, and the path repeats its
    // identifiers; change them together, or the lookups may stop counting as up to date.
    std::ofstream(root / "data" / "AssetBundles" / name / "android.meta")
        << R"({"fileVersion":3,"mimeType":"application/octet-stream","fileExtension":""})";
  }
  document += "]}}";
  // The temporary stream closes at the end of the statement, so the whole document is on disk
  // before the service starts.
  std::ofstream(root / "resources" / "Core" / "config.json") << document;
  Engine::Resources::SetRoot(root / "resources");
  Engine::TestHost host;
  // The data path outlives this function, so the old one is kept to be put back at the end.
  const std::string previous = Orvandel::Utility::Application::PersistentDataPath();
  Orvandel::Utility::Application::SetPersistentDataPath((root / "data").string());
  Orvandel::Core::Reset();

  Orvandel::Assets::AssetsService service;
  service.Initialize();
  std::vector<std::string> names;
  // Built ahead of the loop so that making the strings is not timed.
  for (int i = 0; i < kResources; ++i) names.push_back("bundle" + std::to_string(i));
  for (auto _ : state) {
    int upToDate = 0;
    // Each true result adds one, so the sum reaches kRequests only when every lookup succeeded.
    for (int i = 0; i < kRequests; ++i) upToDate += service.IsResourceUpToDate(names[i % kResources], "android");
    // This records the error without returning, so the clean-up below still runs.
    if (upToDate != kRequests) state.SkipWithError("a cached resource was not found up to date");
    benchmark::DoNotOptimize(upToDate);
  }
  service.Deinitialize();
  state.SetLabel("goal: < 10 ms");
  Orvandel::Core::Reset();
  Orvandel::Utility::Application::SetPersistentDataPath(previous);
  Engine::Resources::SetRoot({});
  fs::remove_all(root);
}
BENCHMARK(BM_CachedAssetRequests)->Unit(benchmark::kMillisecond);

}  // namespace
