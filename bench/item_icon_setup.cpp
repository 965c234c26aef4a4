// An item card's set-up as the inventory list does it, against a full
// inventory of 160 records (every class, type and rarity Common to Mythic),
// showing the record the lookup finds last (goal: under 50 us per set-up).
// The story's reward level, 100, lives in the save of a started core.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/widgets/icons/ItemIcon.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "state/SharedManager.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;

void BM_ItemIconSetupFullInventory(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("item_icon")};
  // The core has read its configuration: the game's own resources from here.
  Engine::Resources::SetRoot({});
  Engine::TestHost& host = world.Host();
  RegisterUIAtlases();
  RegisterItemIconTemplate();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::SetRewardLevel(100);
  for (int c = 0; c < 8; ++c)
    for (int t = 0; t < 4; ++t)
      for (int r = 1; r <= 5; ++r) {
        auto record = std::make_shared<JsonEntity_Item>();
        record->ItemClass = static_cast<EnumClass>(c);
        record->Type = static_cast<EnumItemType>(t);
        record->Rarity = static_cast<EnumItemRarity>(r);
        record->ItemLevel = 12;
        record->ItemQuantity = 7;
        record->Tier = -1;
        ItemStats stats;
        stats.RARITY = record->Rarity;
        stats.CLASS = c;
        stats.TYPE = record->Type;
        stats.SetDamage(1520);
        stats.SetHP(24300);
        record->Data = stats.ToJSON();
        shared->allItemsInInventory.push_back(record);
      }
  Engine::GameObject* root = Engine::Templates::Instantiate(kItemIconTemplate);
  auto* icon = root ? root->GetComponent<ItemIcon>() : nullptr;
  if (!icon || shared->allItemsInInventory.size() != 160 || StoryManager::LastPassedLevelMain_ForRewards() != 100) {
    state.SkipWithError("no card, not a full inventory or not the reward level");
    return;
  }
  host.Step();
  const JsonEntity_Item last = *shared->allItemsInInventory.back();
  int sinceFrame = 0;
  for (auto _ : state) {
    icon->Setup(last, 0.77f, true, false, nullptr, true, false, false, false, true, false, false, false, false);
    benchmark::ClobberMemory();
    // Each set-up leaves a delayed grey refresh behind; frames run them off.
    if (++sinceFrame == 64) {
      state.PauseTiming();
      host.StepSeconds(0.25);
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
  state.SetLabel("goal: < 50 us");
}
BENCHMARK(BM_ItemIconSetupFullInventory)->Unit(benchmark::kMicrosecond);

}  // namespace
