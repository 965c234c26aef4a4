// Opening a chest as the chest-opening screen does: the items of a Regular
// chest (two free rarity rolls drawn from the saved deck) and of a BigItems
// chest (six guaranteed rarities, each re-drawn until unlocked), with all
// eight heroes unlocked, a player past the scripted first chests, and the
// deck saved after every opening into the real data service's cloud
// container. Goal: under 15 µs per BigItems chest, printed in its label.

#include <benchmark/benchmark.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "balance/utils/CharactersManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::EnumChestType;
using Quenthal::GMCalculator::Chests;

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("chests")};
  Quenthal::Testing::RemoteParametersFake remote;
  Chests* chests = nullptr;

  World() {
    remote.recordFetched = false;
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = 1;
    for (int c = 0; c < 3; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = 2;
    Quenthal::Testing::SetRewardLevel(40);
    Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore(Chests::ChestOpenedKey, 25);
    chests = Chests::Instance();
    chests->LoadGroupOfItems();
  }
  ~World() {
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = 0;
  }
};

void OpenChests(benchmark::State& state, EnumChestType chestType) {
  // One world per benchmark, ended before the program's statics go: its
  // core reset reaches them.
  World world;
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(world.chests->GetItemsInChest(chestType, 40));
  if (Quenthal::VARNSaveLoadManager::Instance().GetStringFromCore(Chests::GroupOfItemsKey, "").empty())
    state.SkipWithError("the deck was never saved");
}

void BM_GetItemsInChestRegular(benchmark::State& state) {
  OpenChests(state, EnumChestType::Regular);
  state.SetLabel("goal: < 15 us");
}
BENCHMARK(BM_GetItemsInChestRegular);

void BM_GetItemsInChestBigItems(benchmark::State& state) {
  OpenChests(state, EnumChestType::BigItems);
  state.SetLabel("goal: < 15 us");
}
BENCHMARK(BM_GetItemsInChestBigItems);

}  // namespace
