// The world boss and colosseum screens after a board reply, each with a
// kept board of 100 rows drawn again on the screen's board (the old rows
// put away, 100 made from the shared row template, the player's row pinned):
//   - the world boss screen's ShowRanking (goal: under 4 ms);
//   - the colosseum screen's SetRank (goal: under 4 ms).
// Checked: the board holds its 100 rows and the pinned row shows the player.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/ModeScreenParts.h"
#include "game/content/UIAtlases.h"
#include "net/server/models/RankingArgs.h"
#include "screens/modes/colosseum/ColosseumPopupController.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"

namespace {

using namespace Quenthal;

OPLUX::GetRankingsArgs Board() {
  OPLUX::GetRankingsArgs board;
  for (int r = 1; r <= 100; ++r) {
    OPLUX::Ranking row;
    row.rank = r;
    row.score = static_cast<float>(250000 - r);
    row.id = "P-" + std::to_string(r);
    row.nickname = "Player " + std::to_string(r);
    row.avatarId = "3,1";
    row.isUser = r == 40;
    board.rankings.push_back(row);
  }
  return board;
}

// A screen's board parts: the rows' container and the pinned row.
template <class Screen>
Screen* MakeScreen(const char* name) {
  auto* object = Engine::GameObject::Create(name);
  auto* screen = object->AddComponent<Screen>();
  screen->entriesContainer = Engine::Handle<Engine::Transform>(Engine::GameObject::Create("Rows")->GetTransform());
  Engine::GameObject* me = Engine::Templates::Instantiate(kModeRankingEntryTemplate);
  screen->me = Engine::Handle<WorldBoss_RankingEntry>(me->GetComponent<WorldBoss_RankingEntry>());
  return screen;
}

template <class Screen>
bool Drawn(const Screen& screen, size_t rows) {
  const WorldBoss_RankingEntry* me = screen.me.Get();
  return rows == 100 && me && me->GetGameObject()->ActiveSelf() && me->player && me->player->rank == 40;
}

void BM_WorldBossShowRanking(benchmark::State& state) {
  Engine::TestHost host;
  RegisterUIAtlases();
  RegisterModeRankingEntryTemplate();
  auto* screen = MakeScreen<WorldBossPopupController>("WorldBoss");
  screen->rankingEntryTemplate = kModeRankingEntryTemplate;
  screen->ranking = Board();
  for (auto _ : state) {
    screen->ShowRankingView(false);
    if (!Drawn(*screen, screen->entries.size())) {
      state.SkipWithError("the board was not drawn whole with the player pinned");
      break;
    }
    state.PauseTiming();
    host.Step();  // the old rows go at the frame's end, as between replies
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WorldBossShowRanking)->Unit(benchmark::kMillisecond);

void BM_ColosseumSetRank(benchmark::State& state) {
  Engine::TestHost host;
  RegisterUIAtlases();
  RegisterModeRankingEntryTemplate();
  auto* screen = MakeScreen<ColosseumPopupController>("Colosseum");
  screen->playerRowTemplate = kModeRankingEntryTemplate;
  screen->ranking = Board();
  for (auto _ : state) {
    screen->ShowRank(false);
    if (!Drawn(*screen, screen->entriesRows.size())) {
      state.SkipWithError("the board was not drawn whole with the player pinned");
      break;
    }
    state.PauseTiming();
    host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColosseumSetRank)->Unit(benchmark::kMillisecond);

}  // namespace
