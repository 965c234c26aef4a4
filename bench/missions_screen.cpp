// The missions screen's two hot spots: the daily quests list's per-frame
// count-down step while its text is unchanged (goal: under 1 us, no
// allocation), and the achievements tab's first population of its 23 rows
// from their template (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/MissionsContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "net/server/MultiplayerState.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/UIMissionsAchievementsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"

namespace {

using namespace Quenthal;

// Times the refresh with the clock held at one value. The first, text-building call is made during
// setup, so the loop sees only repeat calls, and the text is checked once after timing.
void BM_DailyCountDownStep(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("missions_screen")};
  Engine::Resources::SetRoot({});
  RegisterUIAtlases();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* object = Engine::GameObject::Create("DailyQuests");
  auto* list = object->AddComponent<UIMissionsDailyQuestsController>();
  list->labelTimeDailyQuestsRefresh = AddUILabel(UIChild("Label", object->GetTransform(), {0, 0, 0}), 18, 600, 24);
  world.Host().Step();
  // 7300 seconds is 2 h (7200 s) plus 100 s, or 1 min 40 s, which is the "2h 01m" checked after
  // the loop.
  OPLUX::MultiplayerState::remainingDayTime = 7300;
  // Must run before the allocation count is read: this call brings the text up to date, and its
  // cost would otherwise be counted against the steady state.
  list->UpdateTimeDailyQuestsRefresh();
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    list->UpdateTimeDailyQuestsRefresh();
    // Makes the compiler treat memory as read and written here, so the stores of one step are not
    // optimised away or merged with the next.
    benchmark::ClobberMemory();
  }
  // kAvgIterations divides the total by the iteration count, so the counter reads as allocations
  // per call. It is only reported; a non-zero value does not fail the run.
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(Bench::gAllocations.load() - before),
                                                   benchmark::Counter::kAvgIterations);
  if (list->currenTimeDailyQuestsRefresh != "2h 01m") state.SkipWithError("the count-down did not read 2h 01m");
  state.SetLabel("goal: < 1 us, 0 allocs");
}
BENCHMARK(BM_DailyCountDownStep);

// The frame on which the day's clock ticks a second while the text stays:
// the text is formatted again and compared, and the label left alone.
void BM_DailyCountDownSecondTick(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("missions_screen_tick")};
  Engine::Resources::SetRoot({});
  RegisterUIAtlases();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* object = Engine::GameObject::Create("DailyQuests");
  auto* list = object->AddComponent<UIMissionsDailyQuestsController>();
  auto* label = AddUILabel(UIChild("Label", object->GetTransform(), {0, 0, 0}), 18, 600, 24);
  list->labelTimeDailyQuestsRefresh = label;
  world.Host().Step();
  OPLUX::MultiplayerState::remainingDayTime = 7300;
  list->UpdateTimeDailyQuestsRefresh();
  // A marker in the label's first parameter. It has to follow the update above, which may write
  // the real text; a later write to that parameter would replace it and show up in the final
  // check.
  label->SetParameter(0, "untouched");
  int32_t seconds = 7300;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    // Alternates 7299 and 7300, starting with 7299, so the clock differs on every call. Both are 2
    // h 1 min (39 s and 40 s); values outside 7260 to 7319 would change the minute and so the
    // text.
    seconds = seconds == 7300 ? 7299 : 7300;
    OPLUX::MultiplayerState::remainingDayTime = seconds;
    list->UpdateTimeDailyQuestsRefresh();
    benchmark::ClobberMemory();
  }
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(Bench::gAllocations.load() - before),
                                                   benchmark::Counter::kAvgIterations);
  if (list->currenTimeDailyQuestsRefresh != "2h 01m" || label->Parameters().at(0) != "untouched")
    state.SkipWithError("the unchanged text was written again");
  state.SetLabel("goal: < 1 us, 0 allocs");
}
BENCHMARK(BM_DailyCountDownSecondTick);

// Each round gets a new controller, because only a list with no rows yet does the first
// population. Building and tearing down that controller happen with the timer paused, leaving
// TryToPopuplateScroll as the timed work.
void BM_AchievementsFirstPopulation(benchmark::State& state) {
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("missions_screen")};
  Engine::Resources::SetRoot({});
  RegisterUIAtlases();
  MissionsScreenParts();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  // Created once and kept for all rounds, unlike the controller.
  Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  world.Host().Step();
  size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::GameObject* object = Engine::GameObject::Create("Achievements");
    auto* list = object->AddComponent<UIMissionsAchievementsController>();
    list->containerAchievementTemplate = kAchievementRowTemplate;
    list->labelAchievementsProgress = AddUILabel(UIChild("Progress", object->GetTransform(), {0, 0, 0}), 22, 600, 30);
    state.ResumeTiming();
    list->TryToPopuplateScroll();
    state.PauseTiming();
    // Read before the object is destroyed, since the list is a component of it. Each round
    // overwrites the value, so the check after the loop judges the last round.
    rows = list->achievements.size();
    Engine::Object::Destroy(object);
    // Runs a frame so the destroyed object is gone before the next round; otherwise old rows could
    // pile up and weigh on later timings.
    world.Host().Step();
    // The timer must be running again when the round ends, as the next one starts by pausing it.
    state.ResumeTiming();
  }
  if (rows != 23) state.SkipWithError("the list did not make its 23 rows");
  state.SetLabel("goal: < 5 ms");
}
BENCHMARK(BM_AchievementsFirstPopulation)->Unit(benchmark::kMillisecond);

}  // namespace
