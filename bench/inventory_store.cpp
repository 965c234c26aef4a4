// The item inventory of 160 entries (every class, slot and rarity Common to
// Mythic, some owned and levelled) in the cloud container of the real data
// service: loading it from its saved text (parse, read every record and
// rebuild its stats; goal: under 3 ms) and saving it (every record written
// and the text stored; goal: under 2 ms). Each checks its result: the saved
// text holds 160 entries, the load gives those 160 (not the starting entries
// anew) and saves them back to the same text, the save stores the text the
// load read.

#include <benchmark/benchmark.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// One engine and one central state for the program, with a saved inventory
// of a player some way into the game.
struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("inventory")};
  SharedManager* shared = nullptr;
  std::string saved;

  World() {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->LoadInventoryObjects(0);
    int32_t n = 0;
    for (const auto& entry : shared->allItemsInInventory) {
      // As play changes them, so the stats text matches the fields.
      if (++n % 3 == 0) {
        shared->SetQuantityInInventoryItems(*entry, n, false);
        shared->SetLevelInInventoryItems(*entry, n % 25);
      }
      entry->IsNew = n % 7 == 0;
    }
    shared->SaveInventoryObjects();
    saved = Stored();
  }
  static std::string Stored() {
    return VARNSaveLoadManager::Instance().GetStringFromCore(SharedManager::InventorySaveKey, "");
  }
  // The saved text is the whole inventory, and the entries are the ones it
  // holds: the indexes given when it was first made, 0 to 159 in order.
  bool Holds160() const {
    const auto parsed = Engine::JsonReader::Parse(saved);
    if (!parsed || !parsed.value.IsArray() || parsed.value.Items().size() != 160) return false;
    if (shared->allItemsInInventory.size() != 160) return false;
    for (size_t i = 0; i < 160; ++i)
      if (shared->allItemsInInventory[i]->Index != static_cast<int32_t>(i)) return false;
    return SharedManager::GetNextItemIndex(false) == 160;
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_LoadInventory(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.Holds160()) {
    state.SkipWithError("the saved inventory is not the 160 entries");
    return;
  }
  for (auto _ : state) {
    world.shared->LoadInventoryObjects(0);
    benchmark::DoNotOptimize(world.shared->allItemsInInventory.data());
  }
  if (!world.Holds160()) {
    state.SkipWithError("the loaded inventory is not the 160 saved entries");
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
  if (!world.Holds160()) {
    state.SkipWithError("the loaded inventory is not the 160 saved entries");
    return;
  }
  for (auto _ : state) world.shared->SaveInventoryObjects();
  if (World::Stored() != world.saved) state.SkipWithError("the saved text differs from the one loaded");
  state.SetLabel("goal: under 2 ms");
}
BENCHMARK(BM_SaveInventory)->Unit(benchmark::kMicrosecond);

}  // namespace
