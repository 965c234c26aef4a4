// The rankings screen after a reply: the old rows are put aside and a board
// of 100 top-mode rows with their arrows is set up again on them, under 5 ms
// (the screen's first board builds its rows from the template once). And a hit in the pictures cache, which the screen asks for every
// row's avatar: with the screen's capacity of 25 the worst hit (the least
// recently used picture, found last and moved to the newest end) must stay
// under 1 microsecond.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/core/Transform.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/cache/PicturesCache.h"
#include "screens/league/RankingsPopupController.h"

namespace {

void BM_PicturesCacheHit(benchmark::State& state) {
  Engine::TestHost host;
  auto* cache = Engine::GameObject::Create("pictures")->AddComponent<OPLUX::PicturesCache>();
  cache->bufferSize = 25;
  std::vector<std::string> links;
  for (int i = 0; i < cache->bufferSize; ++i) {
    links.push_back("https://pictures.example/players/" + std::to_string(100000 + i) + "/picture?g&width=64&height=64");
    auto picture = std::make_shared<Engine::DecodedImage>();
    picture->width = picture->height = 64;
    cache->values.push_back({links.back(), picture});
  }
  size_t next = 0;
  for (auto _ : state) {
    // Always the oldest entry: every hit walks the whole list and rotates it.
    const std::string& link = links[next];
    next = (next + 1) % links.size();
    const OPLUX::PictureSprite* answered = nullptr;
    OPLUX::PictureSprite sprite;
    cache->Get(link, [&](const OPLUX::PicturesCache::Result& hit) {
      sprite = hit.sprite;
      answered = &sprite;
    }, {});
    if (!answered || sprite.rect.width != 64 || cache->values.back().link != link) {
      state.SkipWithError("the hit did not answer with its picture at once");
      break;
    }
    benchmark::DoNotOptimize(answered);
  }
}
BENCHMARK(BM_PicturesCacheHit);

void BM_RankingsBoardRebuild(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterRankingEntryTemplates();
  auto* screen = Engine::GameObject::Create("Rankings")->AddComponent<Quenthal::RankingsPopupController>();
  screen->playersContainer = Engine::Handle<Engine::Transform>(Engine::GameObject::Create("Rows")->GetTransform());
  screen->playerPrefab = Quenthal::kRankingEntryTemplate;
  screen->topRanking = true;
  for (int r = 1; r <= 100; ++r) {
    OPLUX::Ranking row;
    row.rank = r;
    row.score = static_cast<float>(5000 - r);
    row.id = "P-" + std::to_string(r);
    row.nickname = "Player " + std::to_string(r);
    row.avatarId = "3,1";
    screen->rankings.push_back(row);
  }
  for (auto _ : state) {
    screen->ClearEntries();
    screen->SetRank();
    if (screen->rows.size() != 100) {
      state.SkipWithError("the board was not built whole");
      break;
    }
    state.PauseTiming();
    host.Step();  // a frame between replies, as the screen has
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RankingsBoardRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
