// The more-games window and the testers' counters.
//
// [SECTION] the more-games window's ordering
// The window's ordering and limits over 200 entries: the own
// application left out, a quarter installed and listed after the others,
// at most 150 listed, and the banners of the same entries chosen. The peer
// is a bare stable sort of a copy of the entries by priority, which the
// rules must do anyway. Checked after the timing: the listed count, the
// order (not-installed ones by priority, then installed ones) and the
// banners' count. Goal: order_us < 100.
//
// [SECTION] the frame-rate counter's window
// Closing one frame-rate window, as the measuring routine does every half
// second and the provider registry's gate depends on: the rate into the
// ring of rates, the frame time into its ring, the 40-window average, the
// smallest rate of the ring, minimum and maximum. Goal: under 1 us and no
// allocation (both rings are fixed and overwritten in place). Checked: each
// window's rate is the frames over the seconds it was given, and the ring
// index moved on.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "sdk/crosspromo/MoreGamesListRules.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/testing/FPSCounter.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace PM;

// ---------------------------------------------------------------- [SECTION] the more-games window's ordering
constexpr int kEntries = 200;
constexpr int kLimit = 150;

std::vector<PMMGAppInfo> Entries(const char* prefix) {
  std::vector<PMMGAppInfo> entries;
  entries.reserve(kEntries);
  // Priorities out of order and repeated, as a document gives them.
  for (int i = 0; i < kEntries; ++i)
    entries.emplace_back("com.example.app" + std::to_string(i), (i * 37) % 50, "App " + std::to_string(i), "", 4.5f,
                         prefix);
  entries[17].appId = "own";
  return entries;
}

bool ListedInOrder(const std::vector<PMMGAppInfo>& listed, const std::set<std::string>& installed) {
  if (listed.size() != static_cast<size_t>(kLimit)) return false;
  bool inInstalled = false;
  for (size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].appId == "own") return false;
    const bool isInstalled = installed.contains(listed[i].appId);
    if (inInstalled && !isInstalled) return false;
    if (i > 0 && isInstalled == inInstalled && listed[i - 1].priority > listed[i].priority) return false;
    inInstalled = isInstalled;
  }
  return true;
}

void BM_OrderAndLimitTwoHundredAgainstStableSort(benchmark::State& state) {
  const std::vector<PMMGAppInfo> apps = Entries(PMMGAppList::II_PREFIX);
  const std::vector<PMMGAppInfo> banners = Entries(PMMGAppList::IB_PREFIX);
  std::set<std::string> installed;
  for (int i = 0; i < kEntries; i += 4) installed.insert("com.example.app" + std::to_string(i));
  const MoreGamesInstalledCheck isInstalled = [&installed](const std::string& id) { return installed.contains(id); };
  const MoreGamesLimits limits{kLimit, true, true};
  const MoreGamesBannerLimits bannerLimits{std::nullopt, false};
  std::vector<PMMGAppInfo> listed, shownBanners, sorted;
  Bench::RunAgainstPeer(
      state, "order", "stable_sort",
      [&] {
        listed = MoreGamesAppsToShow(apps, "own", limits, isInstalled);
        shownBanners = MoreGamesBannersToShow(banners, "own", bannerLimits, isInstalled);
        benchmark::DoNotOptimize(listed.data());
      },
      [&] {
        sorted = apps;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PMMGAppInfo& a, const PMMGAppInfo& b) { return a.priority < b.priority; });
        benchmark::DoNotOptimize(sorted.data());
      });
  if (!ListedInOrder(listed, installed) || shownBanners.size() != static_cast<size_t>(kEntries - 1) - installed.size())
    state.SkipWithError("the listed applications or the banners are not what the rules give");
  state.SetLabel("200 entries, 150 listed; goal: order_us < 100");
}
BENCHMARK(BM_OrderAndLimitTwoHundredAgainstStableSort)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- [SECTION] the frame-rate counter's window

void BM_CloseFrameRateWindow(benchmark::State& state) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Quenthal::Testing::RemoteParametersFake remote;
  remote.recordFetched = false;
  auto* counter = Engine::GameObject::Create(PM::FPSCounter::ObjectName)->AddComponent<PM::FPSCounter>();
  counter->Initialize(nullptr);
  // A few seconds in, so every ring slot has been written once.
  host.StepSeconds(25);
  int64_t wrong = 0;
  int frames = 30;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    // What the per-frame counting leaves for the window: 30 or 31 frames
    // in half a second.
    counter->frames = frames;
    counter->timePassed = 0.5f;
    const int index = counter->fpsTableIndex;
    counter->CloseWindow();
    benchmark::DoNotOptimize(counter->averageFPS);
    if (std::fabs(counter->currentFps - static_cast<float>(frames) * 2) > 0.001f ||
        counter->fpsTableIndex != (index + 1) % PM::FPSCounter::measurePointsCount)
      ++wrong;
    frames = frames == 30 ? 31 : 30;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  if (wrong > 0) state.SkipWithError("a window's rate or ring index came out wrong");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 1 us, 0 allocs");
}
BENCHMARK(BM_CloseFrameRateWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
