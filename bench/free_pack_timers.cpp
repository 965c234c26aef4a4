// The chest timers' once-a-second tick with all four timers set and far from
// running out, and one listener on the timer event, as the hub has it.
// Goal: under 1 us per tick, printed in its label. The run checks that every
// tick counted each timer down and that all but the first raised the event.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/FreePacksManager.h"

namespace {

using Quenthal::FreePacksManager;

// Below 2^24, so that a float still counts down by whole seconds.
constexpr float kFar = 10'000'000;
constexpr int64_t kTicks = 1'000'000;

void BM_UpdateFreePacksTimer(benchmark::State& state) {
  Engine::TestHost host;
  auto* packs = Engine::GameObject::Create("FreePacks")->AddComponent<FreePacksManager>();
  packs->_timeToNextFreePack_02_set = packs->_timeToNextChampionsChest_set = true;
  packs->_timeToTokensRefill_set = packs->_timeToNextAds_set = true;
  packs->_timeToNextFreePack_02 = packs->_timeToNextChampionsChest = kFar;
  packs->_timeToTokensRefill = packs->_timeToNextAds = kFar;
  int64_t changes = 0;
  FreePacksManager::OnFreePackTimerChange.Add([&changes] { ++changes; });

  for (auto _ : state) packs->UpdateFreePacksTimer();

  const float expected = kFar - static_cast<float>(state.iterations());
  if (packs->_timeToNextFreePack_02 != expected || packs->_timeToNextChampionsChest != expected ||
      packs->_timeToTokensRefill != expected || packs->_timeToNextAds != expected)
    state.SkipWithError("a tick did not count every timer down by a second");
  else if (changes != state.iterations() - 1)
    state.SkipWithError("the ticks after the first did not each raise the timer event");
  state.SetLabel("goal: < 1 us");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_UpdateFreePacksTimer)->Iterations(kTicks);

}  // namespace
