// The item numbers as the inventory, comparison and opponent screens ask for
// them: preparing the twenty statistic tables when a balance document is
// applied (goal: under 50 µs), and a player's weapon damage and a reward's
// drawn item parts (goal: under 2 µs each), with the remote document, the
// hero roster and the VIP state of a running game.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/calculator/Items.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/vip/VipManager.h"
#include "balance/utils/CharactersManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::EnumItemRarity;
using Quenthal::EnumItemType;
using Quenthal::GMCalculator::Items;

struct World {
  World() {
    remote.recordFetched = false;
    for (int i = 0; i < 1'000; ++i) remote.remote["_GAME_TUNING_" + std::to_string(i)] = std::to_string(i);
    remote.remote["_GAME_CLAMP_STATS_EPIC"] = "40";
    for (int c = 0; c < 5; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = 1;
    Quenthal::VipManager::Instance()->bonuses[Quenthal::BonusType::AdditionalItemsPercentage] = 10;
    items->PrepareStatsTables();
  }
  ~World() {
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = 0;
  }

  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  Items* items = Items::Instance();
};

void BM_PrepareStatsTables(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    world.items->PrepareStatsTables();
    benchmark::DoNotOptimize(world.items->mythicStatAdditionalGear.back());
  }
  if (world.items->commonStatWeapon[149] != 73463) state.SkipWithError("the tables did not grow as shipped");
  state.SetLabel("goal: < 50 us");
}
BENCHMARK(BM_PrepareStatsTables);

void BM_PlayerGetItemDmg(benchmark::State& state) {
  World world;
  int level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.items->GetItemDmg(EnumItemRarity::Epic, level, false));
    level = (level + 7) % 60;  // inside the table and past the clamp
  }
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_PlayerGetItemDmg);

void BM_PlayerGetItemQuantity(benchmark::State& state) {
  World world;
  int level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.items->GetItemQuantity(EnumItemType::Armor, EnumItemRarity::Rare, level, false));
    level = (level + 13) % 120;  // below and above the compression level
  }
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_PlayerGetItemQuantity);

}  // namespace
