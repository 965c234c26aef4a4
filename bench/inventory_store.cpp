// The item inventory of 160 entries (every class, slot and rarity Common to
// Mythic, some owned and levelled): loading it from its saved text (parse,
// read every record and rebuild its stats; goal: under 3 ms) and saving it
// (every record written and the text stored; goal: under 2 ms). Each checks
// its result: the load gives 160 entries and saves them back to the same
// text, the save stores the text the load read.

#include <benchmark/benchmark.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// One engine and one central state for the program, with a saved inventory
// of a player some way into the game.
struct World {
  Engine::TestHost host;
  SharedManager* shared = nullptr;
  std::string saved;

  World() {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->LoadInventoryObjects(0);
    int32_t n = 0;
    for (const auto& entry : shared->allItemsInInventory) {
      if (++n % 3 == 0) {
        entry->ItemQuantity = n;
        entry->ItemLevel = n % 25;
      }
      entry->IsNew = n % 7 == 0;
    }
    shared->SaveInventoryObjects();
    saved = Stored();
  }
  static std::string Stored() {
    return VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, "");
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_LoadInventory(benchmark::State& state) {
  World& world = TheWorld();
  if (world.shared->allItemsInInventory.size() != 160) {
    state.SkipWithError("the starting inventory is not 160 entries");
    return;
  }
  for (auto _ : state) {
    world.shared->LoadInventoryObjects(0);
    benchmark::DoNotOptimize(world.shared->allItemsInInventory.data());
  }
  if (world.shared->allItemsInInventory.size() != 160) {
    state.SkipWithError("the loaded inventory is not 160 entries");
    return;
  }
  world.shared->SaveInventoryObjects();
  if (World::Stored() != world.saved) state.SkipWithError("the loaded inventory does not save back to its text");
  state.SetLabel("goal: under 3 ms");
}
BENCHMARK(BM_LoadInventory)->Unit(benchmark::kMicrosecond);

void BM_SaveInventory(benchmark::State& state) {
  World& world = TheWorld();
  world.shared->LoadInventoryObjects(0);
  for (auto _ : state) world.shared->SaveInventoryObjects();
  if (World::Stored() != world.saved) state.SkipWithError("the saved text differs from the one loaded");
  state.SetLabel("goal: under 2 ms");
}
BENCHMARK(BM_SaveInventory)->Unit(benchmark::kMicrosecond);

}  // namespace
