// The shop list's two hot paths: one step of a section builder (a gold card
// made from its template, set up and placed; the list makes one a frame),
// goal under 0.5 ms; and the banners' per-frame placement with eight
// banners, goal under 2 us with no allocation. Each step's place is checked.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "game/content/ShopCardTemplates.h"
#include "game/content/UIAtlases.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemsController.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::ShopSection;
using Quenthal::UIShopItemsController;

// Each timed iteration adds one gold card and compares its local x with the place worked out from
// its index. A mismatch is only counted, so the run finishes and the error is raised after the
// loop.
void BM_ShopListOneCardStep(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterShopCardTemplates();
  Engine::GameObject::Create("ShopManager")->AddComponent<Quenthal::ShopManager>();
  auto* list = Engine::GameObject::Create("List")->AddComponent<UIShopItemsController>();
  host.Step();
  list->BeginSection(ShopSection::Gold);
  constexpr size_t kBatch = 30;
  int64_t wrong = 0;
  for (auto _ : state) {
    // The size before the add is the new card's index, so it has to be read ahead of AddGoldPack.
    const size_t index = list->itemsGoldPack.size();
    list->AddGoldPack(static_cast<int32_t>(index % 3));
    const Quenthal::UIShopItemGoldPack* card = list->itemsGoldPack.back().Get();
    // Cards stand one item length plus a gap of 42 apart: with an itemLength of 400, index 2 is
    // expected 884 past firstPosNormal.
    const float expected = list->firstPosNormal + static_cast<float>(index) * (card->itemLength + 42);
    if (std::fabs(card->GetTransform()->LocalPosition().x - expected) > 0.01f) ++wrong;
    if (list->itemsGoldPack.size() == kBatch) {
      // The clean-up stays out of the figure. The objects are destroyed before the list that names
      // them is cleared, and the empty list makes the next index 0 again, which the expected place
      // relies on when the section is begun anew.
      state.PauseTiming();
      for (const auto& made : list->itemsGoldPack)
        if (made) Engine::Object::Destroy(made->GetGameObject());
      list->itemsGoldPack.clear();
      host.Step();
      list->BeginSection(ShopSection::Gold);
      state.ResumeTiming();
    }
  }
  if (wrong > 0) state.SkipWithError((std::to_string(wrong) + " cards stood off their place").c_str());
  state.SetLabel("goal: < 0.5 ms");
}
BENCHMARK(BM_ShopListOneCardStep)->Unit(benchmark::kMicrosecond);

void BM_ShopBannersPlacement(benchmark::State& state) {
  Engine::TestHost host;
  Engine::GameObject* holder = Engine::GameObject::Create("Banners");
  auto* banners = holder->AddComponent<Quenthal::UIShopBannersController>();
  banners->leftAnchor = Engine::GameObject::Create("Left", holder->GetTransform())->GetTransform();
  banners->rightAnchor = Engine::GameObject::Create("Right", holder->GetTransform())->GetTransform();
  banners->leftAnchor->SetPosition({-600, 0, 0});
  banners->rightAnchor->SetPosition({600, 0, 0});
  std::array<float, Quenthal::kShopSectionCount> lengths{};
  std::array<Engine::Transform*, Quenthal::kShopSectionCount> containers{};
  for (size_t i = 0; i < Quenthal::kShopSectionCount; ++i) {
    banners->bannerButtons[i] =
        Engine::GameObject::Create("Banner", holder->GetTransform())->AddComponent<Engine::UIItem>();
    containers[i] = Engine::GameObject::Create("Section")->GetTransform();
    // Left edges run from -1000 in steps of 370, so they fall on both sides of the anchors at -600
    // and 600: index 0 is at -1000, index 2 at -260 and index 5 at 850.
    containers[i]->SetPosition({-1000 + 370 * static_cast<float>(i), 0, 0});
    lengths[i] = 560;
  }
  host.Step();
  banners->Setup(lengths, containers);
  banners->setupCompleted = true;
  // One placement runs before the allocation count is read, so anything allocated by a first call
  // stays out of the total.
  banners->PlaceBanners();
  // The fourth section's left edge is on the screen: its banner sits there.
  const Engine::Transform* probe = banners->banners[3].bannerTransform.Get();
  int64_t wrong = 0;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    banners->PlaceBanners();
    // An exact comparison works because the values are whole numbers a float holds exactly: -1000
    // + 370 * 3 = 110.
    if (probe->Position().x != 110) ++wrong;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (wrong > 0) state.SkipWithError("a banner left its section's edge");
  // The raw total is tested, not the average per iteration, so a single allocation in the whole
  // loop fails the run.
  if (allocations > 0) state.SkipWithError("the placement allocated");
  state.SetLabel("goal: < 2 us, 0 allocs");
}
BENCHMARK(BM_ShopBannersPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
