// The mythic forge's two hot paths on a full inventory (160 records) with
// every crafting resource, the diamonds and the legendary items at hand:
// the status test the forge asks on every selection and tap (goal: under
// 2 us), and the list rebuilt after a forge with all 32 mythic entries of
// eight unlocked heroes unforged, icons borrowed from the shared pool
// (goal: under 1 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "balance/calculator/Items.h"
#include "balance/utils/CharactersManager.h"
#include "bench/DataCoreWorld.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;

struct ForgeWorld {
  explicit ForgeWorld(const char* name) : world{Bench::CloudContainerOptions(name)} {
    Engine::Resources::SetRoot({});
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    items = GMCalculator::Items::Instance();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shared->allItemsInInventory.clear();
    for (int c = 0; c < 8; ++c) {
      shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
      CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
    }
    for (const auto& entry : shared->allItemsInInventory) {
      if (entry->Rarity == EnumItemRarity::Mythic) entry->ItemLevel = 0;
      if (entry->Rarity == EnumItemRarity::Legendary) entry->ItemLevel = SharedManager::MythicReadyItemLevel;
    }
    ItemResourcesManager* resources = ItemResourcesManager::Instance();
    for (int r = 0; r < 15; ++r) resources->allResourceItems[static_cast<ItemResourceType>(r)].quantity = 500;
    shared->SetDiamonds(100000);
    world.Host().Step();
  }
  ~ForgeWorld() {
    for (int c = 0; c < 8; ++c) CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 0;
  }
  Bench::DataCoreWorld world;
  GMCalculator::Items* items = nullptr;
  SharedManager* shared = nullptr;
};

void BM_IsMythicItemCreatable(benchmark::State& state) {
  ForgeWorld forge("mythic_forge_status");
  if (!forge.items || forge.items->allMythicRequirements.size() != 4) {
    state.SkipWithError("no mythic requirements");
    return;
  }
  int32_t status = -1;
  for (auto _ : state) {
    status = forge.shared->IsMythicItemCreatable(EnumItemType::AdditionalGear, EnumClass::Shinobi);
    benchmark::DoNotOptimize(status);
  }
  if (status != SharedManager::MythicCreatable) state.SkipWithError("the entry did not read as forgeable");
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_IsMythicItemCreatable)->Unit(benchmark::kMicrosecond);

void BM_ForgeListRebuild(benchmark::State& state) {
  ForgeWorld forge("mythic_forge_list");
  ItemIconManager* pool = Testing::MakeShippedIconPool();
  Engine::GameObject* root = Engine::GameObject::Create("MythicItems");
  Engine::GameObject* scroll = Engine::GameObject::Create("Scroll", root->GetTransform());
  Engine::GameObject* content = Engine::GameObject::Create("Container", scroll->GetTransform());
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = scroll->AddComponent<Engine::UIItem>();
  auto* list = root->AddComponent<UIMythicItemsController>();
  list->scrollArea = area;
  list->containerMythicItemsParent = content->GetTransform();
  forge.world.Host().Step();
  if (!pool) {
    state.SkipWithError("no icon pool");
    return;
  }
  int sinceFrame = 0;
  for (auto _ : state) {
    list->RefreshItems();
    benchmark::ClobberMemory();
    if (++sinceFrame == 16) {
      state.PauseTiming();
      forge.world.Host().Step();
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
  // What was timed did the whole job: all 32 entries listed, the content as long as they are.
  if (list->mythicItemsSlots.size() != 32 || area->ContentLength() != list->ContentLengthFor(32))
    state.SkipWithError("the list did not hold the 32 unforged entries");
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_ForgeListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
