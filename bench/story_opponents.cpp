// A story level's three generated opponents, as the story start asks for
// them: classes, tiers, skills, enchantment and four items each, sorted by
// power, with the central state in the scene at level 25. Goal: under 1 ms
// per list, printed in its label.
//
// Checked: three records, each with its four items.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/calculator/Items.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/Enemies.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

std::string Fault(const Engine::JsonValue& list) {
  if (list.Size() != 3) return "the list does not hold three opponents";
  for (const Engine::JsonValue& opponent : list.Items())
    if (opponent["Items"].Size() != 4) return "an opponent lacks items";
  return {};
}

void BM_GetEnemyList(benchmark::State& state) {
  Engine::RunWideState::Reset();
  // The arena level lives in the cloud save, so the core runs with its container.
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("story_opponents")};
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  GMCalculator::Items::Instance()->PrepareStatsTables();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>()->SetCurrentArenaLevel(25);
  GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance();
  Engine::Random::InitState(5);
  std::string fault;
  for (auto _ : state) {
    const Engine::JsonValue list = enemies->GetEnemyList();
    if (fault.empty()) fault = Fault(list);
    benchmark::DoNotOptimize(list);
  }
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.SetLabel("goal: < 1 ms");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_GetEnemyList)->Unit(benchmark::kMicrosecond);

}  // namespace
