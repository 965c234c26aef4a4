// The story map's set-up costs, on the hub as the game builds it with the
// fight tutorial done and the frontier in the second normal tier (the tier
// steps, the small reset box and the chest all shown).
//  - BM_StoryMapBoxes (goal: under 20 us and no allocation): the tier steps,
//    both reset boxes and the map chest filled again for unchanged progress,
//    as every map change and reopening does.
//  - BM_StoryMapChangeMap (goal: under 2 ms): a map change, the old map and
//    its ten buttons destroyed, the new ones made and set up.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "tests/support/HubBoot.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using Quenthal::ArenaMapPopupController;

constexpr double kGoalBoxesUs = 20;
constexpr double kGoalChangeMapUs = 2000;
constexpr int32_t kFrontier = 95;

// The hub reached as a player reaches it, the map open on the frontier.
class OpenStoryMap {
 public:
  OpenStoryMap() {
    if (!Quenthal::Testing::ReachHub(host)) return;
    map = ArenaMapPopupController::Instance();
    if (!map) return;
    Quenthal::StoryManager::SetLastPassedLevelMain(kFrontier);
    map->Show();
    host.RunUntil([this] { return !map->isTweening; }, 200);
  }
  ~OpenStoryMap() { Engine::RunWideState::Reset(); }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Quenthal::Testing::TutorialProgressFake tutorial{true, true};
  ArenaMapPopupController* map = nullptr;
};

void FillBoxes(ArenaMapPopupController& map) {
  map.SetupTiersInfo();
  map.SetupStoryResetProgress();
  map.SetupSmallStoryResetProgress();
  map.SetupMapChest();
}

void BM_StoryMapBoxes(benchmark::State& state) {
  OpenStoryMap open;
  if (!open.map || !open.map->containerStorySmallReset || !open.map->containerStorySmallReset->ActiveSelf() ||
      !open.map->containerMapChest->ActiveSelf()) {
    state.SkipWithError("the map did not open with its small reset box and chest");
    return;
  }
  FillBoxes(*open.map);
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) FillBoxes(*open.map);
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(Bench::gAllocations.load() - before),
                                                   benchmark::Counter::kAvgIterations);
  state.counters["goal_us"] = kGoalBoxesUs;
}
BENCHMARK(BM_StoryMapBoxes)->Unit(benchmark::kMicrosecond);

// The same without the chest, whose star and state reads parse the save's
// texts each time: what the screen's own boxes cost.
void BM_StoryMapTierAndResetBoxes(benchmark::State& state) {
  OpenStoryMap open;
  if (!open.map) {
    state.SkipWithError("the hub has no story map");
    return;
  }
  FillBoxes(*open.map);
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    open.map->SetupTiersInfo();
    open.map->SetupStoryResetProgress();
    open.map->SetupSmallStoryResetProgress();
  }
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(Bench::gAllocations.load() - before),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoryMapTierAndResetBoxes)->Unit(benchmark::kMicrosecond);

void BM_StoryMapChangeMap(benchmark::State& state) {
  OpenStoryMap open;
  if (!open.map) {
    state.SkipWithError("the hub has no story map");
    return;
  }
  int32_t next = 1;
  int64_t changes = 0;
  for (auto _ : state) {
    next = next % 6 + 1;
    open.map->ChangeMap(next);
    if (open.map->containerLevelButtons->ChildCount() != 10) {
      state.SkipWithError("a map change did not make ten buttons");
      break;
    }
    if (++changes % 32 == 0) {
      // The destroyed maps and buttons go at a frame's end, which is not measured.
      state.PauseTiming();
      open.host.Step();
      state.ResumeTiming();
    }
  }
  state.counters["goal_us"] = kGoalChangeMapUs;
}
BENCHMARK(BM_StoryMapChangeMap)->Unit(benchmark::kMicrosecond);

}  // namespace
