// The free rewards' and the direct deals' work done when the player looks,
// with the core started and the shop logic and balance tables in place:
//  - BM_GetIncentiveRewards (goal: under 20 us): one four-step cycle resolved
//    (gold and item parts scaled to the level, an owned item chosen), as the
//    free rewards popup does at every set-up. Checked: four rewards, the gold
//    three times a quick fight's, the diamonds and the chest as the data has
//    them.
//  - BM_RollDirectDeals (goal: under 200 us): the six deals of a day drawn
//    and priced, without the save that follows. Checked: three of slots 1 to
//    4 on sale, the resources and tomes open at the level, every item deal
//    at least one part.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalIncentiveRewardsUs = 20;
constexpr double kGoalRollDirectDealsUs = 200;

struct World {
  Testing::ShippedCoreHost core;
  ShopManager* shop = nullptr;

  World() {
    if (!core.Started()) return;
    auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    StoryManager::SetLastPassedLevelMain(65);
    // A whole inventory to choose the items from: every hero's four types in
    // the four rarities, one part of each owned.
    for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
      for (int32_t t = 0; t < static_cast<int32_t>(EnumItemType::Count); ++t)
        for (const EnumItemRarity rarity :
             {EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic, EnumItemRarity::Legendary})
          shared->allItemsInInventory.push_back(Testing::InventoryRecord(
              static_cast<EnumClass>(c), static_cast<EnumItemType>(t), rarity, 1, 1, 1, 1));
  }
};

void BM_GetIncentiveRewards(benchmark::State& state) {
  World world;
  if (!world.shop) {
    state.SkipWithError("the core did not start");
    return;
  }
  auto* data = Engine::GameObject::Create("IncentiveRewardsData")->AddComponent<IncentiveRewards::IncentiveRewardsData>();
  data->SetData(Engine::JsonReader::Parse(
                    R"({"cycles":[[{"tId":0,"stId":0,"qty":3},{"tId":3,"stId":0,"qty":2},)"
                    R"({"tId":0,"stId":1,"qty":10},{"tId":2,"stId":1,"qty":1}]]})")
                    .value);
  size_t steps = 0;
  for (auto _ : state) {
    std::vector<IncentiveRewards::IncentiveReward> rewards = data->GetIncentiveRewards(5);
    steps = rewards.size();
    benchmark::DoNotOptimize(rewards);
  }
  const std::vector<IncentiveRewards::IncentiveReward> check = data->GetIncentiveRewards(0);
  const auto* levelRewards = GMCalculator::LevelRewards::Instance();
  const int64_t gold = levelRewards ? levelRewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(),
                                                            EnumGameplayMode::Quickfight, true, false, false, false)
                                    : 0;
  if (steps != 4 || check[0].quantity != 3 * gold || check[2].quantity != 10 ||
      check[3].chestType != EnumChestType::Big || check[1].quantity % 5 != 0 || !check[1].entityItem ||
      check[1].entityItem->Rarity != EnumItemRarity::Common)
    state.SkipWithError("the cycle resolved wrong");
  state.counters["goal_us"] = kGoalIncentiveRewardsUs;
}
BENCHMARK(BM_GetIncentiveRewards)->Unit(benchmark::kMicrosecond);

void BM_RollDirectDeals(benchmark::State& state) {
  World world;
  if (!world.shop) {
    state.SkipWithError("the core did not start");
    return;
  }
  auto* deals = Engine::GameObject::Create("DirectDeals")->AddComponent<DirectDealsManager>();
  for (auto _ : state) {
    deals->RollDirectDeals();
    benchmark::DoNotOptimize(deals->directDealSlot1);
  }
  int onSale = 0;
  bool items = true;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    const auto& deal = *deals->Slot(slot);
    onSale += deal && deal->available;
    items = items && deal && deal->amount >= 1;
  }
  if (onSale != 3 || !items || !deals->directDealSlot5->available || !deals->directDealSlot6->available)
    state.SkipWithError(("the deals rolled wrong: " + deals->Describe()).c_str());
  state.counters["goal_us"] = kGoalRollDirectDealsUs;
}
BENCHMARK(BM_RollDirectDeals)->Unit(benchmark::kMicrosecond);

}  // namespace
