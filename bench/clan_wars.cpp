// The clan-wars view's costs:
//  - BM_ClanWarsViewSetup (goal: under 1 ms): the view set up again on a
//    fight day from a battleground of five lines, each holding three heroes
//    and its score, every line's frames, figures and result rewritten.
//  - BM_ClanWarsSetTimeToEnd (goal: under 1 us, no allocation): the
//    countdown's label write, the time left as its parameter. The tick
//    around it (the day label, the battleground's reload check) is not timed.
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact. Each checks
// what it did.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "game/content/ClanWarsContent.h"
#include "game/content/UIParts.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/RequestManager.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsEntryController.h"

namespace {

using Quenthal::ClanViewClanWarsController;

void BM_ClanWarsViewSetup(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_wars_view"));
  OPLUX::Configuration::SetPlayerId("P-5");
  Quenthal::VARNSaveLoadManager::Instance().SetBool(ClanViewClanWarsController::InfoShownKey, true);
  OPLUX::MultiplayerState::twoPhaseClanWarsInfo = Quenthal::RequestManager::TwoPhaseClanWarsInfo{.week = 8};
  auto record = std::make_shared<OPLUX::GetClanBattlegroundArgs>();
  record->currentWeek = 8;
  record->clanName = "Wolves";
  record->enemyClanName = "Ravens";
  for (int line = 0; line < Quenthal::kClanWarsLines; ++line) {
    record->linePoints.push_back(line);
    record->opponentLinePoints.push_back(2);
    record->linesInfo[std::to_string(line)] = {{"P-5", line, 300, 1}, {"P-7", 2, 250, 0}, {"P-8", 3, 200, 0}};
  }
  Quenthal::ClanManager::getClanBattlegroundArgs = record;
  Engine::GameObject* popup = Engine::GameObject::Create("Clan");
  auto* tweens = popup->AddComponent<Quenthal::ClanPopupTweens>();
  Engine::GameObject* container = Quenthal::UIChild("ClanWars", popup->GetTransform(), {0, 0, 0});
  ClanViewClanWarsController* view = Quenthal::BuildClanWarsView(*container, *tweens);
  core.Host().Step();

  int64_t wrong = 0;
  for (auto _ : state) {
    view->Setup(false);
    const Quenthal::ClanWarsEntryController* last = view->clanWarsEntry.back().Get();
    if (view->clanWarsState != ClanViewClanWarsController::ClanWarsState::Fights || !last ||
        !last->progressBar->ActiveSelf())
      ++wrong;
  }
  if (wrong > 0) state.SkipWithError("a set-up did not show the fight day's results");
  state.SetLabel("goal: < 1 ms");
  Quenthal::ClanManager::getClanBattlegroundArgs = nullptr;
  OPLUX::MultiplayerState::twoPhaseClanWarsInfo.reset();
}
BENCHMARK(BM_ClanWarsViewSetup)->Unit(benchmark::kMicrosecond);

void BM_ClanWarsSetTimeToEnd(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_wars_timer"));
  auto* label = Quenthal::AddUILabel(Engine::GameObject::Create("Timer"), 18, 200, 30);
  label->SetText("ID_CLAN_REMAINING_TIME_X", std::string("0"));
  core.Host().Step();
  int32_t seconds = 5 * 3600;
  ClanViewClanWarsController::SetTimeToEnd(seconds, label);
  long long allocations = 0;
  bool first = true;
  for (auto _ : state) {
    const long long before = Bench::gAllocations.load();
    ClanViewClanWarsController::SetTimeToEnd(--seconds, label);
    if (!first) allocations += Bench::gAllocations.load() - before;
    first = false;
    if (seconds < 3600) seconds = 5 * 3600;
  }
  ClanViewClanWarsController::SetTimeToEnd(4 * 3600 + 59 * 60 + 5, label);
  if (label->LocalizedStringKey() != "ID_CLAN_REMAINING_TIME_X") state.SkipWithError("the label lost its key");
  else if (label->Parameters().empty() || label->Parameters()[0] != "4h 59m")
    state.SkipWithError("the label does not read 4h 59m");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 1 us, 0 allocs/op");
}
BENCHMARK(BM_ClanWarsSetTimeToEnd)->Unit(benchmark::kNanosecond);

}  // namespace
