// The reward level as every reward formula asks for it: the highest of the
// passed level, the levels of the last big and small resets and the saved
// floor, read afresh from a started core's cloud container and the remote
// parameters at each call. Goal: under 2 us per read, printed in its label.
//
// Checked: every read answers the level the saved values give.

#include <benchmark/benchmark.h>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::StoryManager;

void BM_LastPassedLevelMainForRewards(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("story_progress")};
  Quenthal::Testing::RemoteParametersFake remote;
  remote.recordFetched = false;
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  // Two big resets (the last at 1000), three small ones (at 180), a floor
  // of 100 and level 500 passed: the big reset's level wins.
  StoryManager::SetLastPassedLevelMain(500);
  StoryManager::SetStoryLevel(2);
  StoryManager::SetSmallStoryLevel(3);
  Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore("minRewardLevel", 100);
  constexpr int32_t expected = 1000;

  int64_t wrong = 0;
  for (auto _ : state) {
    const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
    wrong += level != expected;
    benchmark::DoNotOptimize(level);
  }
  if (wrong != 0) state.SkipWithError("a read did not answer the saved reward level");
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_LastPassedLevelMainForRewards);

}  // namespace
