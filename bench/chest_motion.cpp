// The chest screens in motion. One write of the token bar's counting label
// ("N0", slash, needed) as a count runs it, on the widget as its builder
// makes it: goal under 1 us and no allocation once the label's text buffer
// has grown. And the chest opening's camera shake of a revealed item
// (a Mythic one, the strongest): goal under 5 us. Each checks its result.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/UIAtlases.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

void BM_TokensCountLabelWrite(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("chest_motion"));
  Quenthal::Testing::RemoteParametersFake remote;
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  Quenthal::RegisterUIAtlases();
  Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  Engine::GameObject::Create("ChestManager")->AddComponent<Quenthal::ChestManager>();
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<Quenthal::MainMenuTweens>();
  hub->containerChestsProgressParent = Engine::GameObject::Create("ChestsProgressParent")->GetTransform();
  Quenthal::UIChestProgressMini* widget = Quenthal::BuildChestProgressWidget();
  core.Host().Step();
  widget->PrepareMainModeMainMenu();
  // The label's text as set; the bench's core has no fonts to lay it out with.
  const std::string& text = widget->labelTokensCurrent->labelController.nonLocalizedText;
  // Both texts once, so the buffers have their size.
  widget->WriteTokensCount(1234, 2000, 5000);
  widget->WriteTokensCount(1235, 2000, 5000);
  int64_t wrong = 0;
  int32_t value = 1234;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    widget->WriteTokensCount(value, 2000, 5000);
    if (text.size() != 11 || text[4] != static_cast<char>('0' + value % 10)) ++wrong;
    value = value == 1234 ? 1235 : 1234;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  if (wrong > 0) state.SkipWithError(("the count read " + text + ", not 1,23x/2,000").c_str());
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 1 us, 0 allocs");
}
BENCHMARK(BM_TokensCountLabelWrite)->Unit(benchmark::kMicrosecond);

void BM_ShakeCamera(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("chest_motion_shake"));
  Engine::GameObject* popup = Engine::GameObject::Create("ChestOpen");
  popup->SetActive(false);
  auto* camera = Engine::GameObject::Create("Camera", popup->GetTransform())->AddComponent<Engine::Camera>();
  auto* controller = popup->AddComponent<Quenthal::ChestOpenPopupController>();
  auto* tweens = popup->AddComponent<Quenthal::ChestOpenPopupTweens>();
  controller->camera = camera;
  int64_t missing = 0;
  for (auto _ : state) {
    tweens->ShakeCamera(Quenthal::EnumItemRarity::Mythic);
    if (!Engine::Tweens::IsTweening(camera)) ++missing;
  }
  if (missing > 0) state.SkipWithError("a shake did not start");
  Engine::Tweens::KillAll();
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_ShakeCamera)->Unit(benchmark::kMicrosecond);

}  // namespace
