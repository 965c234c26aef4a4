// The PvP league screen's group list and the trophy road's data set:
//  - SetRank of a group of 50 rows in a league with a promotion and a
//    relegation range, every row a leaderboard row placed and filled (goal:
//    under 3 ms);
//  - the shipped trophy-road document of 30 sections applied to the model:
//    settings, sections and fallbacks (goal: under 0.5 ms).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/DataCoreWorld.h"
#include "balance/calculator/LeagueConfig.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIAtlases.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/TrophyRoadManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using Screen = PVPMainViewPopupController;

// The world, the league config, the 50 rankings and the screen are built once, before the loop, so
// a timed pass holds only SetRank and the memory clobber. The placement is checked after the loop
// and can turn the run into an error.
void BM_LeagueGroupSetRank(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("league_screen")};
  Engine::Resources::SetRoot({});
  Engine::TestHost& host = world.Host();
  // League 0 promotes the first ten and relegates the last ten.
  OPLUX::RegisterLeagueTypes();
  Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(
      R"({"Leagues":{"leagues":[{"Id":0,"LeagueNameLocaleKey":"ID_LEAGUE_NAME_1","Bonus":0,)"
      R"("promotionRanges":[{"from":1,"to":10,"promotion":1},{"from":41,"to":50,"promotion":-1}]}]}})"));
  RegisterUIAtlases();
  RegisterRankingEntryTemplates();
  PvPMainViewScreenParts();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // Scores fall as the rank rises, from 490 at rank 1 to 0 at rank 50, so the rows are already in
  // order. Only rank 25 is the user's, which lies in neither the promotion range nor the
  // relegation range.
  for (int r = 1; r <= 50; ++r) {
    OPLUX::Ranking row;
    row.rank = r;
    row.score = static_cast<float>(500 - 10 * r);
    row.id = "P-" + std::to_string(r);
    row.nickname = "Player " + std::to_string(r);
    row.avatarId = "1";
    row.isUser = r == 25;
    shared->leagueRankings.push_back(row);
  }
  shared->updateLastPositionLeague = false;
  Engine::GameObject* root = Engine::GameObject::Create("PvPScreen");
  auto* screen = root->AddComponent<Screen>();
  screen->playersContainer = Engine::GameObject::Create("Players", root->GetTransform())->GetTransform();
  screen->playerPrefab = kLeagueGroupRowTemplate;
  screen->upPrefab = kLeaguePromotionLineTemplate;
  screen->downPrefab = kLeagueRelegationLineTemplate;
  host.Step();
  for (auto _ : state) {
    screen->SetRank();
    benchmark::ClobberMemory();
    // Clearing the rows and stepping a frame stay out of the measured time, and the next pass
    // again fills a cleared list.
    state.PauseTiming();
    screen->ClearEntries();
    host.Step();
    state.ResumeTiming();
  }
  // Each pass ends by clearing its entries, so the group is placed once more to leave something to
  // check.
  screen->SetRank();
  // What was timed did the whole job: 50 rows and both lines where they belong.
  const auto& items = screen->placedKinds;
  const bool lines = items.size() == 52 && items[10].kind == Screen::GroupItem::Kind::PromotionLine &&
                     items[51 - 10].kind == Screen::GroupItem::Kind::RelegationLine &&
                     screen->playersContainer->ChildCount() == 52 && screen->me_clone;
  if (!lines)
    state.SkipWithError(("the group was not placed with both lines: " + std::to_string(items.size()) + " items, " +
                         std::to_string(screen->playersContainer->ChildCount()) + " placed")
                            .c_str());
}
// Results print in microseconds, so the 3 ms goal reads as 3000.
BENCHMARK(BM_LeagueGroupSetRank)->Unit(benchmark::kMicrosecond);

void BM_TrophyRoadApplyDocument(benchmark::State& state) {
  Engine::TestHost host;
  const std::optional<std::string> shipped = Engine::Resources::LoadText(TrophyRoadDataHandler::dataSet.jsonPath);
  const Engine::JsonReadResult document = Engine::JsonReader::Parse(shipped.value_or(""));
  auto* road = Engine::GameObject::Create("TrophyRoad")->AddComponent<TrophyRoadManager>();
  // SkipWithError does not leave the function, so the return is needed to keep a failed parse out
  // of the loop.
  if (!document.ok) {
    state.SkipWithError("the shipped trophy road does not read");
    return;
  }
  // Parsing is done beforehand and is not timed. The same manager takes the document on every pass
  // with no reset, so sections that piled up would break the count of 30 below.
  for (auto _ : state) {
    road->SetGeneralSettings(document.value);
    road->SetSectionsData(document.value);
    road->SetRewardFallbacks(document.value);
    benchmark::ClobberMemory();
  }
  // These values mirror the shipped data set and must change with it. The size test comes first,
  // so back() is never called on an empty list.
  if (road->sectionsTrophyRoad.size() != 30 || road->sectionsTrophyRoad.back().trophiesRequirement != 10000 ||
      road->rewardFallbackTrophyRoad.empty() || road->seasonResetTrophiesResetThreshold != 1000)
    state.SkipWithError("the document was not applied whole");
}
BENCHMARK(BM_TrophyRoadApplyDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
