// The more-games window's ordering and limits over 200 entries: the own
// application left out, a quarter installed and listed after the others,
// at most 150 listed, and the banners of the same entries chosen. The peer
// is a bare stable sort of a copy of the entries by priority, which the
// rules must do anyway. Checked after the timing: the listed count, the
// order (not-installed ones by priority, then installed ones) and the
// banners' count. Goal: order_us < 100.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "sdk/crosspromo/MoreGamesListRules.h"
#include "sdk/crosspromo/PMMGAppList.h"

namespace {

using namespace PM;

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

}  // namespace
