// A special offer card's countdown on the shop's once-a-second event when
// its text is unchanged (the same whole second): goal under 0.3 us with no
// allocation. The label keeps the text of the second before; a peer run
// with the second changing each time shows what a redraw costs.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountingAllocator.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/ShopCardTemplates.h"
#include "game/content/UIAtlases.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

struct Stage {
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::ShopManager* shop = nullptr;
  Quenthal::UIShopItemSpecialOffer* card = nullptr;

  Stage() {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterShopCardTemplates();
    shop = Engine::GameObject::Create("ShopManager")->AddComponent<Quenthal::ShopManager>();
    Engine::GameObject* object = Engine::Templates::Instantiate(Quenthal::UIShopItemsController::SpecialOfferTemplate);
    card = object->GetComponent<Quenthal::UIShopItemSpecialOffer>();
    card->Setup(static_cast<int32_t>(Quenthal::EnumSpecialOffers::offerNewLandSpender1), 0, 0, 8, 3600, 0, 0, 0, 0, {});
    host.Step();
    shop->_timeToEndSpecialOffer = {3725.4f};
    card->SetAvailabilityTime();
  }
};

void BM_OfferCardTimeUnchanged(benchmark::State& state) {
  Stage stage;
  const std::string expected = "1h 02m";
  int64_t wrong = 0;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    stage.card->SetAvailabilityTime();
    if (stage.card->currentSpecialOfferTime.size() != expected.size()) ++wrong;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (stage.card->currentSpecialOfferTime != expected) state.SkipWithError("the card shows another time");
  if (wrong > 0) state.SkipWithError("the time text changed");
  if (allocations > 0) state.SkipWithError("an unchanged second allocated");
  state.SetLabel("goal: < 0.3 us, 0 allocs");
}
BENCHMARK(BM_OfferCardTimeUnchanged);

// The peer: every call a new whole second, so the text is built and drawn.
void BM_OfferCardTimeChanging(benchmark::State& state) {
  Stage stage;
  float seconds = 3725.4f;
  int64_t wrong = 0;
  for (auto _ : state) {
    seconds = seconds > 100 ? seconds - 1 : 3725.4f;
    stage.shop->_timeToEndSpecialOffer[0] = seconds;
    stage.card->SetAvailabilityTime();
    if (stage.card->currentSpecialOfferTime.empty()) ++wrong;
  }
  if (wrong > 0) state.SkipWithError("a second drew no text");
}
BENCHMARK(BM_OfferCardTimeChanging);

}  // namespace
