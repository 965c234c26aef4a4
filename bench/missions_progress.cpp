// The missions' progress hook, which fights call for every skill played.
//  - BM_IncreaseUseSkill (goal: under 10 us): one skill's progress, with the
//    save of both achievement lists to the in-memory preference store.
//  - BM_DroppedInOfflineMode (goal: under 50 ns, no allocation): the same
//    call while the game is in offline mode, which the guard drops.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "state/SharedManager.h"

namespace {

using Bench::gAllocations;
using Quenthal::EnumAchievement;
using Quenthal::MissionsManager;

constexpr double kGoalIncreaseUs = 10;
constexpr double kGoalDroppedNs = 50;

struct Missions {
  Engine::TestHost host;
  MissionsManager* manager = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  ~Missions() { Engine::RunWideState::Reset(); }
};

void BM_IncreaseUseSkill(benchmark::State& state) {
  Missions missions;
  MissionsManager& manager = *missions.manager;
  int64_t calls = 0;
  for (auto _ : state) {
    manager.IncreaseProgressBy(EnumAchievement::UseSkill, 1);
    ++calls;
  }
  const std::string saved = Engine::PlayerPrefs::GetString("AchievementProgress", "");
  const std::string expected = "0,0,0,0,0,0," + std::to_string(calls) + ",";
  if (manager.Progress(EnumAchievement::UseSkill) != calls || saved.rfind(expected, 0) != 0)
    state.SkipWithError(("the progress is wrong: " + saved).c_str());
  state.counters["goal_us"] = kGoalIncreaseUs;
}
BENCHMARK(BM_IncreaseUseSkill)->Unit(benchmark::kMicrosecond);

void BM_DroppedInOfflineMode(benchmark::State& state) {
  Missions missions;
  MissionsManager& manager = *missions.manager;
  Quenthal::SharedManager::IsOfflineGameMode = true;
  const long long before = gAllocations.load();
  for (auto _ : state) manager.IncreaseProgressBy(EnumAchievement::UseSkill, 1);
  const long long allocations = gAllocations.load() - before;
  Quenthal::SharedManager::IsOfflineGameMode = false;
  if (manager.Progress(EnumAchievement::UseSkill) != 0) state.SkipWithError("a dropped call counted");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["goal_ns"] = kGoalDroppedNs;
}
BENCHMARK(BM_DroppedInOfflineMode)->Unit(benchmark::kNanosecond);

}  // namespace
