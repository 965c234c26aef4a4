// Evolving the whole inventory of 160 entries in one pass (goal: under
// 1 ms): every class and slot holds Common parts at level 1 and owns its
// Rare, Epic and Legendary entries, so parts move up through the rarities,
// the list is sorted and the inventory saved. Each run starts from the same
// parts; the check after the runs: no entry can evolve any more, every
// Common entry kept only what no whole set made, and the parts that left the
// Common entries arrived higher up.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "balance/calculator/UpgradeCosts.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

constexpr int64_t kCommonParts = 25;

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("evolve")};
  SharedManager* shared = nullptr;
  UpgradeCosts* costs = nullptr;

  World() {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->LoadInventoryObjects(0);
    costs = UpgradeCosts::Instance();
    for (EnumItemRarity rarity : {EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                                  EnumItemRarity::Legendary})
      costs->evolveCost[rarity] = 5;
  }
  // The starting parts of every entry.
  void Reset() {
    for (const auto& entry : shared->allItemsInInventory) {
      switch (entry->Rarity) {
        case EnumItemRarity::Common:
          entry->ItemLevel = 1;
          entry->ItemQuantity = kCommonParts;
          break;
        case EnumItemRarity::Rare: entry->ItemQuantity = 3; break;
        case EnumItemRarity::Epic:
        case EnumItemRarity::Legendary:
          entry->ItemLevel = 1;
          entry->ItemQuantity = 0;
          break;
        default: entry->ItemQuantity = 0; break;
      }
    }
  }
  // With every price 5: a Common's 25 parts make 5 Rare ones, the Rare
  // entry's 8 make one Epic part and keep 3, and the Epic's one part stays.
  bool Evolved() const {
    if (shared->IsAnyItemRedyToEvolve() || shared->allItemsInInventory.size() != 160) return false;
    for (const auto& entry : shared->allItemsInInventory) {
      const int64_t expected = entry->Rarity == EnumItemRarity::Rare   ? 3
                               : entry->Rarity == EnumItemRarity::Epic ? 1
                                                                       : 0;
      if (entry->ItemQuantity != expected) return false;
    }
    return true;
  }
};

void BM_EvolveAll(benchmark::State& state) {
  static World world;
  for (auto _ : state) {
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
    world.shared->EvolveAll();
  }
  if (!world.Evolved()) {
    state.SkipWithError("the pass did not carry the parts up the rarities");
    return;
  }
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_EvolveAll)->Unit(benchmark::kMicrosecond);

}  // namespace
