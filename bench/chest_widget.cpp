// The hub's chest widget: SetData(true) over the chest-token model, every
// value read through the save facade from the real data service's cloud
// container, with the widget as its builder makes it under the hub's chest
// holder. Goal: under 50 us. Each call's token figure is checked.

#include <benchmark/benchmark.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/UIAtlases.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

void BM_ChestWidgetSetDataOnTheHub(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("chest_widget"));
  Quenthal::Testing::RemoteParametersFake remote;
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  Quenthal::RegisterUIAtlases();
  Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<Quenthal::ChestManager>();
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<Quenthal::MainMenuTweens>();
  hub->containerChestsProgressParent = Engine::GameObject::Create("ChestsProgressParent")->GetTransform();
  Quenthal::UIChestProgressMini* widget = Quenthal::BuildChestProgressWidget();
  // After the shipped data set has been applied.
  core.Host().Step();
  Quenthal::ChestTokensData& data = chests->chestTokensData;
  data.tokensBoostMultiplier = 1.5f;
  data.regularChestTokensNeeded = 300;
  data.refillBaseLimit = 400;
  data.adsLimitDaily = 5;
  data.refillByDiamondsLimit = 5;
  data.tokensBoostRefilledByAds = 100;
  data.tokensBoostRefilledByDiamonds = 200;
  data.costRefillInDiamonds = 50;
  remote.remote["_GAME_CHESTS_SAGA"] = "0";
  chests->SetcurrentChestTokens(160);
  chests->SetcurrentChestTokensBoost(200);
  widget->PrepareMainModeMainMenu();
  // A won fight's 40 base and 20 bonus tokens, which the figure leaves out.
  chests->justAddedTokensBase = 40;
  chests->justAddedTokensBoost = 20;
  // The label's text as set; the bench's core has no fonts to lay it out with.
  const std::string& tokens = widget->labelTokensCurrent->labelController.nonLocalizedText;
  int64_t wrong = 0;
  for (auto _ : state) {
    widget->SetData(true);
    if (tokens != "100/300") ++wrong;
  }
  if (wrong > 0) state.SkipWithError(("the token figure read " + tokens + ", not 100/300").c_str());
  state.SetLabel("goal: < 50 us");
}
BENCHMARK(BM_ChestWidgetSetDataOnTheHub)->Unit(benchmark::kMicrosecond);

}  // namespace
