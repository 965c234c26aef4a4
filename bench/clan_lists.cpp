// The clan lists' costs:
//  - BM_ClanJoinViewFill (goal: under 5 ms): the join view filled with 50
//    clan rows from the shipped row template, badges, labels and join
//    buttons set up; the rows of the fill before are destroyed untimed.
//  - BM_ClanCountryChooserFill (goal: under 15 ms): the country chooser's
//    249 rows made from the shipped row template and set up.
// Each checks the rows it made.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/DataCoreWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanJoinContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewJoinController.h"

namespace {

std::vector<OPLUX::Clan> FiftyClans() {
  std::vector<OPLUX::Clan> clans(50);
  for (size_t i = 0; i < clans.size(); ++i) {
    clans[i].ClanID = "c-" + std::to_string(i);
    clans[i].ClanName = "Clan " + std::to_string(i);
    clans[i].ClanDescription = "We fight every day.";
    clans[i].ClanType = static_cast<OPLUX::Clan::Type>(i % 3);
    clans[i].ClanBadge = std::to_string(i % 3) + ";0;" + std::to_string(i % 10);
    clans[i].ClanCountry = "PL";
    clans[i].MembersCount = static_cast<int32_t>(i % 50);
    clans[i].RequiredLevel = i % 2 ? "500" : "";
  }
  return clans;
}

void BM_ClanJoinViewFill(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_lists_join"));
  // The shipped fonts and atlases, as the game draws the rows.
  Engine::Resources::SetRoot({});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterBackdropTemplates();
  Quenthal::RegisterClanFormTemplates();
  Quenthal::RegisterClanJoinTemplates();
  Quenthal::ClanViewJoinController* view = Quenthal::BuildClanJoinView(*Engine::GameObject::Create("Join"));
  core.Host().Step();
  const std::vector<OPLUX::Clan> clans = FiftyClans();
  int64_t wrong = 0;
  for (auto _ : state) {
    view->FillSearchWithData(clans);
    state.PauseTiming();
    if (view->EntriesCount() != 50) ++wrong;
    view->ClearEntries();
    core.Host().Step();
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a fill did not make 50 rows");
  state.SetLabel("goal: < 5 ms");
}
BENCHMARK(BM_ClanJoinViewFill)->Unit(benchmark::kMillisecond);

void BM_ClanCountryChooserFill(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_lists_countries"));
  Engine::Resources::SetRoot({});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterClanFormTemplates();
  auto* chooser = Engine::GameObject::Create("ChooseRegion")->AddComponent<Quenthal::ClanChooseRegionController>();
  chooser->ClanRegionEntryPrefab = Quenthal::kClanRegionEntryTemplate;
  Engine::GameObject* container = Engine::GameObject::Create("Rows");
  chooser->ClanRegionEntriesContainer = container->GetTransform();
  core.Host().Step();
  const size_t countries = Quenthal::ClanUtils::ClanRegions().size();
  int64_t wrong = 0;
  for (auto _ : state) {
    chooser->Setup();
    state.PauseTiming();
    if (container->GetTransform()->Children().size() != countries || countries != 249) ++wrong;
    std::vector<Engine::GameObject*> rows;
    for (Engine::Transform* row : container->GetTransform()->Children()) rows.push_back(row->GetGameObject());
    for (Engine::GameObject* row : rows) Engine::Object::Destroy(row);
    core.Host().Step();
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a fill did not make one row per country (249)");
  state.SetLabel("goal: < 15 ms");
}
BENCHMARK(BM_ClanCountryChooserFill)->Unit(benchmark::kMillisecond);

}  // namespace
