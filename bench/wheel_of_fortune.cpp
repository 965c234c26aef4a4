// The wheel of fortune as the game leans on it: a weighted draw of a slot,
// made at every spin (goal: under 100 ns), and a day's new wheels, both
// built from the shipped balance and their sixteen slots written as JSON to
// the in-memory preference store of a started core (goal: under 300 us).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/StoryManager.h"
#include "engine/random/Random.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"

namespace {

using Quenthal::WheelOfFortuneManager;

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("wheel")};
  WheelOfFortuneManager* wheel = nullptr;

  World() {
    Quenthal::GMCalculator::Items::Instance();
    Quenthal::GMCalculator::LevelRewards::Instance();
    Quenthal::GMCalculator::DataHandler::Instance()->TryToPrepareData();
    Quenthal::StoryManager::SetLastPassedLevelMain(45);
    Engine::Random::InitState(7);
    wheel = WheelOfFortuneManager::instance();
    wheel->LoadWheelOfFortune();
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_WheelSlotDraw(benchmark::State& state) {
  World& world = TheWorld();
  std::array<int64_t, 8> drawn{};
  for (auto _ : state) {
    const int32_t slot = world.wheel->GetSlotIdDiamond();
    ++drawn[static_cast<size_t>(slot & 7)];
    benchmark::DoNotOptimize(slot);
  }
  // With the shipped chances slot 3 takes 0.4 of the draws; anything far off
  // is a draw that no longer walks the chances.
  const double total = static_cast<double>(state.iterations());
  if (total > 10000 && (drawn[3] / total < 0.35 || drawn[3] / total > 0.45))
    state.SkipWithError("slot 3 is not drawn about 40% of the time");
  state.SetLabel("goal: < 100 ns");
}
BENCHMARK(BM_WheelSlotDraw);

void BM_WheelNewWheelsSaved(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) world.wheel->SetNewWheels();
  auto& save = Quenthal::VARNSaveLoadManager::Instance();
  for (int n = 0; n < 8; ++n) {
    const auto i = static_cast<size_t>(n);
    if (save.GetStringFromCore("slotsDiamond" + std::to_string(n), "") != world.wheel->slotsDiamond[i].ToJson() ||
        save.GetStringFromCore("slotsRuby" + std::to_string(n), "") != world.wheel->slotsRuby[i].ToJson()) {
      state.SkipWithError("the stored slots are not the built ones");
      return;
    }
  }
  if (world.wheel->slotsRuby[7].amount <= 0) state.SkipWithError("the premium wheel was not built");
  state.SetLabel("goal: < 300 us");
}
BENCHMARK(BM_WheelNewWheelsSaved);

}  // namespace
