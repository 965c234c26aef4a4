// The clan screen's costs:
//  - BM_ClanViewSwitch (goal: under 50 us, no allocation after the first):
//    one switch between two views of the clan bar, Members and Upgrades, the
//    leaving view's out-sequence built and started, then run to its end,
//    which builds and starts the coming view's in-sequence. The in-sequence
//    is run out untimed before the next switch.
//  - BM_ClanFaceFill (goal: under 10 us, no allocation after the first): the
//    hub button's clan face filled from a clan of 12 members at level 3.
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact. Each checks
// what it did.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIParts.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupTweens.h"

namespace {

using Quenthal::ClanContentView;
using Quenthal::ClanPopupTweens;

Engine::Transform* Part(const char* name, Engine::Transform* parent) {
  Engine::GameObject* part = Engine::GameObject::Create(name);
  part->GetTransform()->SetParent(parent, false);
  return part->GetTransform();
}

void BM_ClanViewSwitch(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_screen_switch"));
  Quenthal::ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  auto* tweens = Engine::GameObject::Create("Clan")->AddComponent<ClanPopupTweens>();
  Engine::Transform* root = tweens->GetTransform();
  tweens->containerDownSide_NoClan = Part("BottomNoClan", root);
  tweens->containerDownSide_Clan = Part("BottomClan", root);
  tweens->containerMembersView = Part("Members", root);
  tweens->containerUpgradesView = Part("Upgrades", root);
  tweens->Prepare();
  tweens->TweenScreen(ClanContentView::Members);
  Engine::Tweens::Complete(tweens);
  core.Host().Step();

  ClanContentView next = ClanContentView::Upgrades;
  int64_t wrong = 0;
  long long allocations = 0;
  bool first = true;
  for (auto _ : state) {
    const long long before = Bench::gAllocations.load();
    tweens->TweenScreen(next);
    // The out-phase's end builds and starts the in-sequence.
    Engine::Tweens::Complete(tweens);
    if (!first) allocations += Bench::gAllocations.load() - before;
    first = false;
    state.PauseTiming();
    if (tweens->currentView != next || !tweens->containerDownSide_Clan->GetGameObject()->ActiveSelf()) ++wrong;
    Engine::Tweens::Complete(tweens);
    core.Host().Step();
    next = next == ClanContentView::Upgrades ? ClanContentView::Members : ClanContentView::Upgrades;
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a switch did not bring its view in on the clan bar");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 50 us, 0 allocs/op after the first");
  Quenthal::ClanManager::myClan = nullptr;
}
BENCHMARK(BM_ClanViewSwitch)->Unit(benchmark::kMicrosecond);

void BM_ClanFaceFill(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_screen_face"));
  auto* button = Engine::GameObject::Create("ClanButton")->AddComponent<Quenthal::ClanButtonManager>();
  Engine::Transform* root = button->GetTransform();
  auto label = [&](const char* name) { return Quenthal::AddUILabel(Quenthal::UIChild(name, root, {0, 0, 0}), 18, 120, 24); };
  button->name = label("Name");
  button->membersAmountLabel = label("Members");
  button->onlineAmountLabel = label("Online");
  button->levelLabel = label("Level");
  button->membersProgressBar = Part("MembersBar", root)->GetGameObject()->AddComponent<Engine::UIProgressBar>();
  button->levelProgressBar = Part("LevelBar", root)->GetGameObject()->AddComponent<Engine::UIProgressBar>();
  OPLUX::Clan clan;
  clan.ClanName = "Wolves";
  clan.MembersCount = 12;
  clan.Members.resize(3);
  clan.ClansUpgradeDonations["CU_HP"] = 600;
  button->SetMembersLevelAndOnlineStatus(clan);
  core.Host().Step();

  const std::string& level = button->levelLabel->labelController.nonLocalizedText;
  int64_t wrong = 0;
  long long allocations = 0;
  bool first = true;
  for (auto _ : state) {
    const long long before = Bench::gAllocations.load();
    button->SetMembersLevelAndOnlineStatus(clan);
    if (!first) allocations += Bench::gAllocations.load() - before;
    first = false;
    if (level != "3") ++wrong;
  }
  if (wrong > 0) state.SkipWithError(("the level read " + level + ", not 3").c_str());
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 10 us, 0 allocs/op after the first");
}
BENCHMARK(BM_ClanFaceFill)->Unit(benchmark::kMicrosecond);

}  // namespace
