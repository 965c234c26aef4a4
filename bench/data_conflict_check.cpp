// The conflict check of cloud containers against the loopback game-host
// fake: 10 containers of 100 properties each, kept by the cached data-point
// provider, download their data points and compare them with their device
// caches. Goal: under 50 ms for the whole check.
//
// BM_ConflictCheckOfEqualCopies: every copy agrees (each comparison runs
// through all 100 values), all 10 checks at once.
// BM_ConflictAnnouncedAfterEveryCheck: every server copy changed; from the
// start of the checks until the one conflict of all 10 containers is raised.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/DataService.h"
#include "data/IDataConflict.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/GameHostServerFake.h"
#include "tests/support/NetworkReachabilityFake.h"

namespace {

namespace fs = std::filesystem;
using Orvandel::DataPoints::CachedDataPointDataProvider;

constexpr int kContainers = 10;
constexpr int kProperties = 100;

// The same key names a container in the configuration and in later lookups, so both sides build it
// here: container 3 is "Cloud3".
std::string ContainerKey(int c) { return "Cloud" + std::to_string(c); }

// Address, secret and authentication format are read from the fake itself, so the client signs and
// sends what that server expects.
std::string Document(const TestSupport::GameHostServerFake& server) {
  // With retries off, a failed request surfaces as a failed check instead of hiding in a longer
  // timing.
  const std::string endpoint = R"("timeoutSeconds":5,"retryRequestOnFailure":false,"retryDelaySeconds":0,"retryLimit":0)";
  // This first container keeps to the preferences provider and takes no part in the checks; the
  // ten cloud ones are appended after it, each with its own leading comma.
  std::string containers =
      R"({"key":"Local","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,)"
      R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
      R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]})";
  // The provider type named here is what Provider() later casts to, so the two must change
  // together.
  for (int c = 0; c < kContainers; ++c)
    containers += R"(,{"key":")" + ContainerKey(c) + R"(","uniqueDataIdentifier":"cloud)" + std::to_string(c) +
                  R"(","savingMode":2,"serializeOnThread":false,"dataContainerDefinitionHistory":[{)"
                  R"("providerTypeName":"Orvandel.DataPoints.CachedDataPointDataProvider",)"
                  R"("formatterTypeName":"Orvandel.Data.DictionaryContainerFormatter","serializationFormat":1}]})";
  const std::string filter = R"({"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4})";
  // Automatic start is off because Device::Start must create the host and install the thread
  // utility before the core runs.
  return R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"",)"
         R"("servicesConfig":{"loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService","dataServiceType":"Orvandel.Data.DataService"}},)"
         R"("diagnostics":{"throwExceptions":"true"},)"
         R"("logger":{"releaseBuildFilterSettings":)" + filter + R"(,"devBuildFilterSettings":)" + filter +
         R"(,"editorFilterSettings":)" + filter + R"(},)"
         R"("gameHostClient":{"serverEndpointUrlFormat":")" + server.EndpointUrlFormat() +
         R"(","authenticationSecretKey":")" + server.Settings().secret + R"(","authenticationStringFormat":")" +
         server.Settings().authenticationFormat + R"(","randomStringLength":16,"defaultEndpointConfiguration":{)" +
         endpoint + "}}," +
         R"("dataPointService":{"dataPointClientConfiguration":{"requireUniqueAppId":false},)"
         R"("cachedDataPointDataProviderConfiguration":{"defaultSaveToServer":true}},)"
         R"("data":{"dataContainers":[)" + containers + "]}}";
}

// A device with 10 cloud containers whose copies are on the fake server.
class Device {
 public:
  // The server starts before Document() reads its endpoint, and the file is written before the
  // resource root points at it. The process id in the folder name keeps simultaneous runs apart.
  Device() {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    server_.Start();
    folder_ = fs::temp_directory_path() / ("quenthal-bench-conflict-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Core");
    std::ofstream(folder_ / "Core" / "config.json") << Document(server_);
    Engine::Resources::SetRoot(folder_);
  }
  // The core goes down while its server and folder still exist. Removal reports through the error
  // code, so a leftover file does not throw out of the destructor.
  ~Device() {
    Stop();
    server_.Stop();
    Engine::Resources::SetRoot({});
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // May be called again after Stop: preferences and data files stay in the same folder, so a
  // restarted device finds the caches that Fill saved.
  bool Start() {
    host_ = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (folder_ / "prefs.sqlite").string(), .dataFolder = folder_});
    Orvandel::Utility::ThreadUtility::Install(host_->GetRuntime());
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    // The callback sets done whatever result it is given, so IsInitialized() decides success; a
    // failed start is noticed only when the wait runs out.
    if (!Run([&] { return done && Orvandel::Core::IsInitialized(); })) return false;
    for (int c = 0; c < kContainers; ++c)
      if (!Run([&] { return Data().IsContainerInitialized(ContainerKey(c)); })) return false;
    return true;
  }
  // Safe to repeat, or to call before any Start, since the host is tested first. The runtime shuts
  // down before the core is reset, and the host object is released last.
  void Stop() {
    if (host_) host_->GetRuntime().Shutdown();
    Orvandel::Core::Reset();
    host_.reset();
  }

  // Fills every container and uploads it: server and device agree.
  bool Fill() {
    for (int c = 0; c < kContainers; ++c) {
      // Values differ by container as well as property: c3_p10 holds 10 * 7 + 3 = 73.
      for (int p = 0; p < kProperties; ++p)
        Data().SetPropertyValue<int>("c" + std::to_string(c) + "_p" + std::to_string(p), p * 7 + c, ContainerKey(c));
      // The handler stays subscribed after this pass of the loop, so its counter is shared rather
      // than a local captured by reference.
      auto uploaded = std::make_shared<int>(0);
      Provider(c).PersistFinished.Add([uploaded](bool ok, const std::string&) { *uploaded += ok ? 1 : 0; });
      auto saved = std::make_shared<bool>(false);
      Data().SaveImmediately(ContainerKey(c), [saved](const std::string&, bool) { *saved = true; });
      // Both the local save and exactly one successful upload are awaited; a refused upload leaves
      // the count at 0 and ends in false after the time limit.
      if (!Run([&] { return *saved && *uploaded == 1; })) return false;
    }
    return true;
  }

  // Another device changed one value of every server copy.
  void ChangeServerCopies() {
    // Each pair is a copy, so an edit reaches the server only through PutDataPoint.
    for (auto [id, point] : server_.DataPoints()) {
      const std::string marker = "\"storedValue\":";
      const size_t at = point.contents.rfind(marker);
      if (at == std::string::npos) continue;
      // The digit goes in front of the last stored value, so 693 would become 1693: still a valid
      // number, but never the old one.
      point.contents.insert(at + marker.size(), "1");
      point.lastSave += 1000;
      server_.PutDataPoint(id, point);
    }
  }

  // The predicate is tested before the first frame, so a condition already met costs none. The
  // limit is wall time, checked between frames; yielding lets other threads progress.
  template <class P>
  bool Run(const P& predicate, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host_->Step();
      std::this_thread::yield();
    }
    return true;
  }

  Orvandel::Data::DataService& Data() { return *dynamic_cast<Orvandel::Data::DataService*>(Orvandel::Core::Data()); }
  // Valid for the cloud containers only: "Local" has another provider type, for which the cast
  // gives null.
  CachedDataPointDataProvider& Provider(int c) {
    return *dynamic_cast<CachedDataPointDataProvider*>(Data().GetDataProvider(ContainerKey(c)).get());
  }

 private:
  // Lives as long as the device, so uploaded copies outlast a Stop and Start.
  TestSupport::GameHostServerFake server_;
  fs::path folder_;
  std::unique_ptr<Engine::TestHost> host_;
};

void BM_ConflictCheckOfEqualCopies(benchmark::State& state) {
  Device device;
  if (!device.Start() || !device.Fill()) {
    state.SkipWithError("the device could not be prepared");
    return;
  }
  for (auto _ : state) {
    int answered = 0, online = 0;
    // All ten checks are requested before Run steps a frame, so the timing covers them
    // overlapping, not one after another.
    for (int c = 0; c < kContainers; ++c)
      device.Provider(c).GoOnline([&](bool ok) {
        ++answered;
        online += ok ? 1 : 0;
      });
    // Answers and successes are counted apart: ten answers with nine online is still a failure.
    if (!device.Run([&] { return answered == kContainers; }) || online != kContainers) {
      state.SkipWithError("a check did not end online");
      return;
    }
  }
  state.counters["properties"] = kContainers * kProperties;
  state.SetLabel("goal: < 50 ms");
}
BENCHMARK(BM_ConflictCheckOfEqualCopies)->Unit(benchmark::kMillisecond);

void BM_ConflictAnnouncedAfterEveryCheck(benchmark::State& state) {
  Device device;
  if (!device.Start() || !device.Fill()) {
    state.SkipWithError("the device could not be prepared");
    return;
  }
  // Once is enough for all rounds, as no round settles the conflict.
  device.ChangeServerCopies();
  TestSupport::NetworkReachabilityFake reachability;
  for (auto _ : state) {
    state.PauseTiming();
    // Each round starts from a fresh core that opened its containers
    // offline: the previous conflict is left undecided and dropped with it.
    device.Stop();
    // Offline during Start keeps the checks out of the untimed part; reachability returns before
    // the result is tested, so the early exit leaves it restored too.
    reachability.Set(false);
    const bool started = device.Start();
    reachability.Set(true);
    if (!started) {
      state.SkipWithError("the device could not restart");
      return;
    }
    std::vector<std::shared_ptr<Orvandel::Data::IDataConflict>> conflicts;
    device.Data().DataConflict().Add(
        [&](const std::shared_ptr<Orvandel::Data::IDataConflict>& conflict) { conflicts.push_back(conflict); });
    // Only a conflict raised after the timer resumes may end the wait.
    conflicts.clear();
    state.ResumeTiming();
    for (int c = 0; c < kContainers; ++c) device.Provider(c).GoOnline(nullptr);
    // The first conflict must already list all ten containers; one announced after a single check
    // would hold fewer keys and fail here.
    if (!device.Run([&] { return !conflicts.empty(); }) ||
        conflicts[0]->DataContainersConflicts().Keys().size() != static_cast<size_t>(kContainers)) {
      state.SkipWithError("the conflict was not announced once for every container");
      return;
    }
  }
  state.SetLabel("goal: < 50 ms");
}
BENCHMARK(BM_ConflictAnnouncedAfterEveryCheck)->Unit(benchmark::kMillisecond);

}  // namespace
