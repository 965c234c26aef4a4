// The chest-token model and the chest opening's grant, with the real data
// service's cloud container under the save facade:
//  - a won fight's tokens (AddTokensFormArena), where every value is read
//    from and written to the save facade; goal: under 5 us;
//  - the roll, grant and save of a free Grand chest at level 300
//    (EnqueueAndSaveItems) against the bare item roll of the same chest
//    (Chests::GetItemsInChest, as bench/chest_contents.cpp times it); goal:
//    at most 3x, printed as "ratio".

#include <benchmark/benchmark.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "bench/DataCoreWorld.h"
#include "bench/PeerRatio.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::EnumChestType;
using Quenthal::EnumClass;
using Quenthal::GMCalculator::Chests;

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("chest_tokens")};
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::SharedManager* shared = nullptr;

  World() {
    remote.recordFetched = false;
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
    for (int c = 0; c < 3; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 2;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
    for (int c = 0; c < 8; ++c) shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    Quenthal::Testing::SetRewardLevel(300);
    Quenthal::StoryManager::SetLastPassedLevelMain(300);
    shared->SetCurrentArenaLevel(300);
    Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore(Chests::ChestOpenedKey, 25);
    Chests::Instance()->LoadGroupOfItems();
  }
  ~World() {
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 0;
  }
  bool Started(benchmark::State& state) {
    if (Orvandel::Core::Data() && Orvandel::Core::Data()->IsInitialized()) return true;
    state.SkipWithError("the data service did not start");
    return false;
  }
};

void BM_AddTokensFormArena(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<Quenthal::ChestManager>();
  Quenthal::ChestTokensData& data = chests->chestTokensData;
  data.tokensFromArena = 10;
  data.tokensFirstTimeArenaMultiplier = 2;
  data.levelDifferenceModifierPerTier = 1;
  data.tokensBoostMultiplier = 2;
  data.regularChestTokensNeeded = 100;
  int64_t added = 0;
  for (auto _ : state) {
    // Kept below the cap and the pool kept paying, so every win adds 20.
    state.PauseTiming();
    chests->SetcurrentChestTokens(0);
    chests->SetcurrentChestTokensBoost(1000);
    state.ResumeTiming();
    added += chests->AddTokensFormArena(false);
  }
  if (added != 20 * static_cast<int64_t>(state.iterations())) state.SkipWithError("a win did not add its 20 tokens");
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_AddTokensFormArena);

void BM_EnqueueAndSaveItemsGrand(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  auto* chest = Engine::GameObject::Create("ChestOpen")->AddComponent<Quenthal::ChestOpenPopupController>();
  size_t granted = 0;
  auto grant = [&] {
    chest->gainedItems.clear();
    chest->PrepareChest(EnumChestType::Grand, {}, false, false, false, 300);
    chest->EnqueueAndSaveItems();
    granted += chest->gainedItems.size();
  };
  auto bare = [&] { benchmark::DoNotOptimize(Chests::Instance()->GetItemsInChest(EnumChestType::Grand, 300)); };
  Bench::RunAgainstPeer(state, "grant", "roll", grant, bare);
  if (granted == 0) state.SkipWithError("no chest granted an item");
  state.SetLabel("goal: ratio <= 3");
}
BENCHMARK(BM_EnqueueAndSaveItemsGrand);

}  // namespace
