// The league list as the PvP view gets it: binding a reply of 50 rows (each
// with its rewards, avatar and user data) into the rankings list with the
// league list's success step, and setting up 50 leaderboard rows of the
// shipped template with league rewards and VIP avatars. Goals: under
// 0.5 ms per bound reply, under 2 ms for the 50 rows, in their labels.
// Each pass checks what it made.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/RankingArgs.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/league/RankingEntry.h"

namespace {

constexpr int kRows = 50;

std::string LeagueReply() {
  std::string rows;
  for (int i = 1; i <= kRows; ++i) {
    if (i > 1) rows += ",";
    rows += R"({"Id":"P-)" + std::to_string(i) + R"(","N":"Player )" + std::to_string(i) + R"(","Rk":)" +
            std::to_string(i) + R"(,"S":)" + std::to_string(5000 - i * 37) +
            R"(,"Co":"PL","AvatarId":"-3,2,5","Rwd":{"Coins":)" + std::to_string(2000 - i * 10) +
            R"(,"Diamonds":50,"Regular":1},"UD":{"L":12,"AD":"{}"},"SO":)" + std::to_string(i - 1) + "}";
  }
  return R"({"CL":4,"E":86400,"Tot":50,"Ll":[)" + rows + "]}";
}

void BM_BindLeagueListOf50Rows(benchmark::State& state) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(LeagueReply());
  if (!read.ok) {
    state.SkipWithError("the reply does not parse");
    return;
  }
  for (auto _ : state) {
    auto bound = OPLUX::JsonSerializer::Deserialize<OPLUX::GetRankingsArgs>(read.value);
    if (!bound.ok() || !bound.value || bound.value->rankings.size() != kRows) {
      state.SkipWithError("the reply did not bind to 50 rows");
      return;
    }
    OPLUX::GiveRowsTheListsLeague(*bound.value);
    if (bound.value->rankings.back().league != 4 || bound.value->rankings.back().rewards.size() != 3) {
      state.SkipWithError("a row lost its league or rewards");
      return;
    }
    benchmark::DoNotOptimize(bound);
  }
  state.SetLabel("goal: < 0.5 ms");
}
BENCHMARK(BM_BindLeagueListOf50Rows)->Unit(benchmark::kMicrosecond);

void BM_SetUp50RowsWithRewardsAndAvatars(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterRankingEntryTemplates();
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<Quenthal::VipManager>();
  vip->vipLevels.resize(6);
  vip->vipLevels[5].bonuses[Quenthal::BonusType::DifferentNickNameColorOnChats] = 2;

  const Engine::JsonReadResult read = Engine::JsonReader::Parse(LeagueReply());
  auto bound = OPLUX::JsonSerializer::Deserialize<OPLUX::GetRankingsArgs>(read.value);
  if (!bound.value || bound.value->rankings.size() != kRows) {
    state.SkipWithError("the reply did not bind to 50 rows");
    return;
  }
  std::vector<Quenthal::RankingEntry*> entries;
  for (int i = 0; i < kRows; ++i)
    entries.push_back(Engine::Templates::Instantiate(Quenthal::kRankingEntryTemplate)->GetComponent<Quenthal::RankingEntry>());
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) entries[i]->Setup(bound.value->rankings[i], i + 3, true, 0, false);
    const Quenthal::RankingEntry* last = entries.back();
    if (last->coinsValue != 1500 || last->chests.size() != 1 || last->nickColorID != 2) {
      state.SkipWithError("a row did not show its rewards or VIP colour");
      return;
    }
  }
  state.SetLabel("goal: < 2 ms");
}
BENCHMARK(BM_SetUp50RowsWithRewardsAndAvatars)->Unit(benchmark::kMicrosecond);

}  // namespace
