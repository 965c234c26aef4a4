// The reward icon pool as the hub makes it (goal: under 20 µs each, creating
// no engine object). BM_LendItemIcon lends an item icon into a screen's
// layout and checks each result (the next icon in turn, under the screen).
// BM_DisableAllIcons times DisableAllIcons over the pool at rest, the screens
// having given their icons back: the walk over every entry. The all-shown
// case times the same call after a screen showed every icon, which is mostly
// the engine switching off each shown card's parts; it reports its time per
// icon beside the goal. Both hiding cases check that no pooled icon is left
// shown, and every case checks the count of engine objects unchanged.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quenthal::ItemIconManager;

constexpr double kGoalUs = 20;

struct Hub {
  Engine::TestHost host;
  ItemIconManager* pool = nullptr;
  Engine::Transform* screen = nullptr;

  Hub() {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterRewardIconTemplates();
    Quenthal::RegisterItemIconTemplate();
    pool = Quenthal::AddItemIconPool(*Engine::GameObject::Create("HubManagers"));
    screen = Engine::GameObject::Create("Screen")->GetTransform();
    host.Step();
  }
  size_t Objects() { return host.GetRuntime().GameObjectCount(); }

  // Every icon a screen borrows, shown under it.
  std::vector<Engine::GameObject*> Icons() const {
    std::vector<Engine::GameObject*> icons;
    for (const auto& icon : pool->itemsIcon) icons.push_back(icon->GetGameObject());
    for (const auto& icon : pool->skinsIcon) icons.push_back(icon->GetGameObject());
    for (const auto& icon : pool->resourcesIcon) icons.push_back(icon->GetGameObject());
    for (auto* field : pool->CurrencyIcons()) icons.push_back((*field)->GetGameObject());
    icons.push_back(pool->booksIcon->GetGameObject());
    return icons;
  }
};

void BM_LendItemIcon(benchmark::State& state) {
  Hub hub;
  const size_t objects = hub.Objects();
  const size_t size = hub.pool->itemsIcon.size();
  size_t turn = 0;
  for (auto _ : state) {
    Quenthal::ItemIcon* icon = hub.pool->GetFreeItemIcon(hub.screen);
    if (icon != hub.pool->itemsIcon[turn % size].Get() || icon->GetTransform()->Parent() != hub.screen) {
      state.SkipWithError("the lent icon is not the next one in turn under the screen");
      break;
    }
    ++turn;
  }
  if (hub.Objects() != objects) state.SkipWithError("lending created or destroyed engine objects");
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_LendItemIcon)->Unit(benchmark::kMicrosecond);

// The pool as every scene load and fight start finds it, the screens having
// given their icons back: each call still visits all its entries.
void BM_DisableAllIcons(benchmark::State& state) {
  Hub hub;
  const std::vector<Engine::GameObject*> icons = hub.Icons();
  const size_t objects = hub.Objects();
  for (auto _ : state) {
    hub.pool->DisableAllIcons(hub.screen, false);
    benchmark::ClobberMemory();
  }
  for (Engine::GameObject* icon : icons)
    if (icon->ActiveSelf()) state.SkipWithError("a pooled icon is shown");
  if (hub.Objects() != objects) state.SkipWithError("hiding created or destroyed engine objects");
  state.counters["icons"] = static_cast<double>(icons.size());
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_DisableAllIcons)->Unit(benchmark::kMicrosecond);

// After a screen showed every icon of the pool: what hiding them costs is
// mostly the engine switching off each card's parts, so it is also read per
// icon. Only the call is timed, not the showing between calls.
void BM_DisableAllIconsAllShown(benchmark::State& state) {
  Hub hub;
  const std::vector<Engine::GameObject*> icons = hub.Icons();
  // A card's labels make their outline objects the first time it shows, so
  // the count is taken after one showing.
  for (Engine::GameObject* icon : icons) icon->SetActive(true);
  hub.pool->DisableAllIcons(hub.screen, false);
  const size_t objects = hub.Objects();
  double hidingSeconds = 0;
  for (auto _ : state) {
    for (Engine::GameObject* icon : icons) icon->SetActive(true);
    const auto t0 = Clock::now();
    hub.pool->DisableAllIcons(hub.screen, false);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(seconds);
    hidingSeconds += seconds;
    for (Engine::GameObject* icon : icons)
      if (icon->ActiveSelf()) {
        state.SkipWithError("a pooled icon is still shown");
        break;
      }
  }
  if (hub.Objects() != objects) state.SkipWithError("hiding created or destroyed engine objects");
  state.counters["icons"] = static_cast<double>(icons.size());
  const double calls = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
  state.counters["us_per_icon"] = hidingSeconds * 1e6 / calls / static_cast<double>(icons.size());
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_DisableAllIconsAllShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
