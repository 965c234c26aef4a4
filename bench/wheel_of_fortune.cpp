// The wheel of fortune as the game leans on it: a weighted draw of a slot,
// made at every spin (goal: under 100 ns), and a day's new wheels, both
// built from the shipped balance with the shop choosing their items from
// every class's base inventory, and their sixteen slots written as JSON to the
// save of the shipped core (goal: under 300 us).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::WheelOfFortuneManager;

struct World {
  Quenthal::Testing::ShippedCoreHost core;
  WheelOfFortuneManager* wheel = nullptr;

  World() {
    if (!core.Started()) return;
    auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
    for (int c = 0; c < static_cast<int>(Quenthal::EnumClass::Count); ++c)
      shared->BaseItems(shared->allItemsInInventory, static_cast<Quenthal::EnumClass>(c));
    Engine::GameObject::Create("Shop")->AddComponent<Quenthal::ShopManager>();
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
  if (!world.wheel) {
    state.SkipWithError("the core did not start");
    return;
  }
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
  if (!world.wheel) {
    state.SkipWithError("the core did not start");
    return;
  }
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
  const auto& common = world.wheel->slotsDiamond[6];
  const Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  if (!shared || !shared->GetEntityFromInventory(common.itemRarity, common.itemType, common.itemClass) ||
      common.amount <= 0)
    state.SkipWithError("the common item slot names no inventory record");
  state.SetLabel("goal: < 300 us");
}
BENCHMARK(BM_WheelNewWheelsSaved);

}  // namespace
