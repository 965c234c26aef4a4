// The shop's frame step and its spender level, with the real data service's
// cloud container under the save facade and the shipped shop data set:
//  - one frame of the offer timers (ShopManager::UpdateTimers) with three
//    active offers, the event offer and the direct deals counting down;
//    goal: under 1 us and no allocation, printed as "allocs/op";
//  - the spender level with its random raise (GetSpenderLevel(true)), which
//    reads the best price from the save and two remote switches; goal:
//    under 0.5 us.

#include <benchmark/benchmark.h>

#include "balance/loader/ShopDataHandler.h"
#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "bench/ShippedShopData.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/shop/ShopManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::ShopManager;

// Timers start where a sixty-fourth of a second subtracts exactly.
constexpr float kStart = 4096;
constexpr float kFrame = 1.0f / 64;

struct World {
  const std::string& shopText = Bench::ShippedShopText();
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("shop_offer_timers")};
  Quenthal::Testing::RemoteParametersFake remote;
  ShopManager* shop = nullptr;

  World() {
    remote.recordFetched = false;
    Quenthal::ShopDataHandler::Instance()->jsonParsedData = Engine::JsonReader::Parse(shopText).value;
    shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  }
  bool Started(benchmark::State& state) {
    if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
      state.SkipWithError("the data service did not start");
      return false;
    }
    if (!ShopManager::OfferByPosition(0)) {
      state.SkipWithError("the shop data set did not load");
      return false;
    }
    return true;
  }
  void ResetTimers() {
    for (size_t i = 0; i < shop->_timeToEndSpecialOffer.size(); ++i)
      shop->_timeToEndSpecialOffer[i] = kStart - 100 * static_cast<float>(i);
    shop->_timeToEndEventOffer = kStart;
    shop->_timeToEndDirectDeals = kStart;
  }
};

void BM_OfferTimersFrame(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  ShopManager& shop = *world.shop;
  shop._timeToEndSpecialOffer_set = true;
  shop.AddNewSpecialOffer(0, false);
  shop.AddNewSpecialOffer(13, false);
  shop.AddNewSpecialOffer(2, false);
  shop.currentEventOffer = ShopManager::EventOffer{};
  shop._timeToEndEventOffer_set = true;
  shop._timeToEndDirectDeals_set = true;
  world.ResetTimers();
  int64_t framesSinceReset = 0;
  const long long allocationsBefore = Bench::gAllocations.load();
  for (auto _ : state) {
    shop.UpdateTimers(kFrame);
    // Started again long before any timer runs out.
    if (++framesSinceReset == 64 * 1000) {
      world.ResetTimers();
      framesSinceReset = 0;
    }
  }
  const long long allocations = Bench::gAllocations.load() - allocationsBefore;
  const float expected = kStart - kFrame * static_cast<float>(framesSinceReset);
  if (shop.GetCurrentSpecialOffers().size() != 3 || shop.GetTimeToEndSpecialOffer(0) != expected ||
      shop.GetTimeToEndEventOffer() != expected || shop.GetTimeToNextDeals() != expected)
    state.SkipWithError("the timers did not count down by the frames run");
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocations),
                                                   benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 1 us, 0 allocs/op");
}
BENCHMARK(BM_OfferTimersFrame);

void BM_SpenderLevelWithRandomModifier(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore(ShopManager::CurrentCostValueKey, 20);
  int64_t outOfRange = 0;
  for (auto _ : state) {
    const int32_t level = world.shop->GetSpenderLevel(true);
    outOfRange += level < 3 || level > 5;
    benchmark::DoNotOptimize(level);
  }
  if (outOfRange != 0) state.SkipWithError("a level left 3..5 for a best price of 20");
  state.SetLabel("goal: < 0.5 us");
}
BENCHMARK(BM_SpenderLevelWithRandomModifier);

}  // namespace
