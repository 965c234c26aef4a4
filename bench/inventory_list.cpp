// The inventory screen's item row over the 192 inventory records (goal:
// under 150 µs for a PowerDescending sort of the whole inventory and the
// rebuild of one class's row, creating no icon and no comparer after the
// first run; "ratio_to_goal" is the mean time over it). Each run starts from
// the same shuffled order. The check after the runs: the central list is in
// PowerDescending order, the row holds the class's items that are not worn,
// the icons and the kept comparer are those of the first run, and the engine
// objects stay as many.
//
// BM_SortAgainstPlainSort times SortBy against a plain std::sort of the same
// keys (each item's key worked out once, as the list does) in the same run;
// the "ratio" counter is ours over the plain sort (goal: under 1.5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/utils/GameUtils.h"
#include "bench/DataCoreWorld.h"
#include "bench/PeerRatio.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/content/InventoryItemListContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using Sort = InventoryItemScrollManager::EnumSortType;
using ItemList = InventoryItemScrollManager::ItemList;

constexpr double kGoalUs = 150;
constexpr double kGoalRatio = 1.5;
constexpr EnumClass kShownClass = EnumClass::Archer;

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("inventory_list")};
  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
  InventoryItemScrollManager* list = nullptr;
  ItemList shuffled;
  size_t expectedRow = 0;

  World() {
    // The core has read its configuration: the game's own resources from here.
    Engine::Resources::SetRoot({});
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    RegisterUIAtlases();
    RegisterRewardIconTemplates();
    RegisterItemIconTemplate();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    pool = AddItemIconPool(*Engine::GameObject::Create("HubManagers"));
    list = BuildInventoryItemList(*Engine::GameObject::Create("Inventory"));
    StoryManager::SetLastPassedLevelMain(10);

    // Every class, slot and rarity, and a second Legendary of each slot: 192.
    const EnumItemRarity rarities[] = {EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                                       EnumItemRarity::Legendary, EnumItemRarity::Mythic,
                                       EnumItemRarity::Legendary};
    int32_t index = 0;
    for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
      for (int32_t t = 0; t < static_cast<int32_t>(EnumItemType::Count); ++t)
        for (EnumItemRarity rarity : rarities) {
          auto item = std::make_shared<JsonEntity_Item>();
          item->ItemClass = static_cast<EnumClass>(c);
          item->Type = static_cast<EnumItemType>(t);
          item->Rarity = rarity;
          item->Index = ++index;
          // Found items level up to 9; a third of the rest hold parts.
          item->ItemLevel = rarity <= EnumItemRarity::Rare ? index % 9 + 1 : 0;
          item->ItemQuantity = index % 3 == 0 ? index % 7 : 0;
          item->IsEquiped = rarity == EnumItemRarity::Common;
          item->IsNew = index % 5 == 0;
          item->Tier = -1;
          ItemStats stats;
          stats.RARITY = rarity;
          stats.CLASS = c;
          stats.TYPE = item->Type;
          stats.SetDamage(static_cast<float>(100 + index));
          stats.SetHP(static_cast<float>(1000 + 10 * index));
          item->Data = stats.ToJSON();
          shuffled.push_back(item);
          if (item->ItemClass == kShownClass && !item->IsEquiped) ++expectedRow;
        }
    // A fixed scramble: 77 and 192 share no factor, so every record moves once.
    ItemList made = std::move(shuffled);
    shuffled.assign(made.size(), nullptr);
    for (size_t i = 0; i < made.size(); ++i) shuffled[i * 77 % made.size()] = made[i];
    shared->allItemsInInventory = shuffled;
    list->InitSetup();
    list->SetClassFilter(kShownClass, true);
  }

  void Restore() { std::copy(shuffled.begin(), shuffled.end(), shared->allItemsInInventory.begin()); }

  bool InPowerDescendingOrder() const {
    const ItemList& items = shared->allItemsInInventory;
    for (size_t i = 1; i < items.size(); ++i)
      if (GameUtils::CompareItems(*items[i - 1], *items[i]) < 0) return false;
    return items.size() == shuffled.size();
  }
  size_t Objects() const { return Engine::Runtime::Require().GameObjectCount(); }
  size_t Icons() const {
    size_t count = 0;
    for (Engine::GameObject* object : Engine::Runtime::Require().AllGameObjects())
      count += object->GetComponent<ItemIcon>() ? 1 : 0;
    return count;
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_SortAndRefreshOneClass(benchmark::State& state) {
  World& world = TheWorld();
  auto run = [&] {
    world.list->SortBy(Sort::PowerDescending);
    world.list->RefreshScroll();
  };
  world.Restore();
  run();
  const size_t icons = world.Icons();
  const auto* comparer = world.list->ComparerOf(Sort::PowerDescending);
  // The pool lends in turn, so a card meets a new item until the turns come
  // round again; an outlined label makes its outline copies the first time
  // its card shows it. After a full round the engine objects stay put.
  for (int i = 0; i < ItemIconManager::DefaultPoolSize; ++i) run();
  world.core.Host().StepSeconds(0.25);
  const size_t objects = world.Objects();
  int sinceFrame = 0;
  // The timed part's own clock, for the ratio to the goal.
  double timedUs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.Restore();
    // Each card's set-up leaves a delayed grey refresh behind; frames run them off.
    if (++sinceFrame == 16) {
      world.core.Host().StepSeconds(0.25);
      sinceFrame = 0;
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    run();
    timedUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  if (!world.InPowerDescendingOrder()) state.SkipWithError("the inventory is not in PowerDescending order");
  else if (world.list->iconsInScroll.size() != world.expectedRow || world.list->itemsInScroll.size() != world.expectedRow)
    state.SkipWithError("the row does not hold the class's items that are not worn");
  else if (world.Icons() != icons) state.SkipWithError("a run after the first created icons");
  else if (world.list->ComparerOf(Sort::PowerDescending) != comparer)
    state.SkipWithError("a run after the first made another comparer");
  else if (world.Objects() != objects) state.SkipWithError("the runs kept creating engine objects");
  state.counters["goal_us"] = kGoalUs;
  // Below 1 meets the goal.
  state.counters["ratio_to_goal"] = benchmark::Counter(timedUs / kGoalUs, benchmark::Counter::kAvgIterations);
  state.counters["icons_shown"] = static_cast<double>(world.list->iconsInScroll.size());
  state.counters["icons_made"] = static_cast<double>(world.Icons());
}
BENCHMARK(BM_SortAndRefreshOneClass)->Unit(benchmark::kMicrosecond);

void BM_SortAgainstPlainSort(benchmark::State& state) {
  World& world = TheWorld();
  ItemList plain = world.shuffled;
  std::vector<std::pair<int64_t, std::shared_ptr<JsonEntity_Item>>> keyed;
  keyed.reserve(plain.size());
  auto ours = [&] {
    world.Restore();
    world.list->SortBy(Sort::PowerDescending);
  };
  auto peer = [&] {
    std::copy(world.shuffled.begin(), world.shuffled.end(), plain.begin());
    const int32_t level = StoryManager::LastPassedLevelMain();
    keyed.clear();
    for (auto& item : plain)
      keyed.emplace_back(static_cast<int64_t>(GameUtils::ItemSortKey(*item, level)) * 16 +
                             static_cast<int32_t>(item->Rarity),
                         std::move(item));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = std::move(keyed[i].second);
  };
  Bench::RunAgainstPeer(state, "SortBy", "std_sort", ours, peer);
  if (!world.InPowerDescendingOrder()) state.SkipWithError("SortBy did not give PowerDescending order");
  for (size_t i = 0; i < plain.size(); ++i)
    if (GameUtils::CompareItems(*plain[i], *world.shared->allItemsInInventory[i]) != 0) {
      state.SkipWithError("the plain sort and SortBy disagree");
      break;
    }
  state.counters["goal_ratio"] = kGoalRatio;
}
BENCHMARK(BM_SortAgainstPlainSort)->Unit(benchmark::kMicrosecond);

}  // namespace
