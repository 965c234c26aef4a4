// The realm list's rows: 50 realms of a reply built into rows of the
// shipped row template, each filled with its number, recommended mark and
// whether this player may move there. Goal: under 2 ms for the 50 rows.
// Each pass checks what it made.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "game/content/RealmsContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/heroes/RealmsPopupController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

constexpr int kRows = 50;

void BM_Build50RealmRows(benchmark::State& state) {
  Quenthal::Testing::ShippedCoreHost core;
  if (!core.Started()) {
    state.SkipWithError("the core did not start");
    return;
  }
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterRealmEntryTemplate();
  Engine::GameObject* root = Engine::GameObject::Create("Realms");
  auto* screen = root->AddComponent<Quenthal::RealmsPopupController>();
  screen->entriesContainer = Engine::GameObject::Create("Entries")->GetTransform();
  screen->entryPrefab = Quenthal::kRealmEntryTemplate;
  OPLUX::GetAllRealmsArgs reply;
  for (int i = 0; i < kRows; ++i) reply.realms.push_back({"Realm", std::to_string(i), 100 + i, 1000 * i});
  for (auto _ : state) {
    screen->SetRealms(&reply);
    const Quenthal::RealmEntry* last = screen->entries.empty() ? nullptr : screen->entries.back().Get();
    if (screen->entries.size() != static_cast<size_t>(kRows) || !last ||
        !last->recomendedLabel->GetGameObject()->ActiveSelf() || last->realm.id != "49") {
      state.SkipWithError("the rows were not built");
      return;
    }
    state.PauseTiming();
    // The replaced rows go at the frame's end.
    core.Host().Step();
    state.ResumeTiming();
  }
  state.SetLabel("goal: < 2 ms");
}
BENCHMARK(BM_Build50RealmRows)->Unit(benchmark::kMicrosecond);

}  // namespace
