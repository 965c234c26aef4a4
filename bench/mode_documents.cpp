// The survival tower's documents as the game applies and reads them: its
// floors rebuilt from the shipped document of 560 floors (1,360 with the
// extension), parsing excluded (goal: under 1 ms), and the daily reward at
// floor 1,000, which sums the tomes of every floor below it and reads the
// saved floor (goal: under 20 us).

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "balance/utils/SurvivalTowerManager.h"
#include "bench/DataCoreWorld.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace {

using Quenthal::SurvivalTowerManager;

// Read before the data core points the resources at its own folder.
std::string ShippedTowerText() {
  std::ifstream file(Engine::Resources::Root() / "JSONs" / "json_survivalTower.json");
  std::stringstream buffer;
  buffer << file.rdbuf();
  return buffer.str();
}

struct World {
  std::string text = ShippedTowerText();
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("mode_documents")};
  Engine::JsonReadResult document = Engine::JsonReader::Parse(text);
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_TowerSetRemoteData(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.document) {
    state.SkipWithError("the shipped tower document does not parse");
    return;
  }
  for (auto _ : state) {
    world.tower->SetRemoteData(world.document.value);
    benchmark::DoNotOptimize(world.tower->floorsData.data());
  }
  if (world.tower->floorsData.size() != 1360) state.SkipWithError("the shipped document does not build 1,360 floors");
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_TowerSetRemoteData)->Unit(benchmark::kMicrosecond);

void BM_TowerDailyRewardsAtFloor1000(benchmark::State& state) {
  World& world = TheWorld();
  world.tower->SetRemoteData(world.document.value);
  world.tower->SetcurrentFloor(1000);
  SurvivalTowerManager::dailyRewards rewards;
  for (auto _ : state) {
    rewards = world.tower->GetDailyRewards();
    benchmark::DoNotOptimize(rewards);
  }
  // Only the document's floors carry daily tomes; the highest passed floor pays the rest.
  int32_t tomes = 0;
  for (int32_t i = 0; i < 1000; ++i) tomes += world.tower->floorsData[static_cast<size_t>(i)].dailyToms;
  const int32_t summed = rewards.lightningToms + rewards.poisonToms + rewards.fireToms + rewards.iceToms;
  if (summed != tomes || rewards.gold != world.tower->floorsData[999].dailyGold)
    state.SkipWithError("the daily reward is not floor 999's");
  state.SetLabel("goal: < 20 us");
}
BENCHMARK(BM_TowerDailyRewardsAtFloor1000)->Unit(benchmark::kMicrosecond);

}  // namespace
