// The fight scene from its load to the start of the countdown: the scene
// built as the game loads it (arena, camera, HUD, the sandbox's two
// fighters with their rigs), then the whole engine loop stepped at 60
// frames a second headless until the fight manager says the countdown has
// begun (`IsAfterShowForceAnimation`, set as the countdown starts). Goal:
// under 20 ms.
//
// Checked: the countdown started within ten seconds of fight time, both
// fighters stood in their teams, and the fight had not begun before it.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FightSceneRun.h"
#include "combat/fight/GameManager.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

constexpr double kGoalMs = 20;
constexpr int kFrameLimit = 600;

void BM_FightSceneStartToCountdown(benchmark::State& state) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  std::string fault;
  int frames = 0;
  int seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      Testing::FightSceneServices services;
      Engine::Random::InitState(seed++);
      state.ResumeTiming();

      const Bench::FightSceneRun run = Bench::RunFightScene(
          host, kFrameLimit, [](const GameManager& fight) { return fight.IsAfterShowForceAnimation; });
      const bool loaded = run.loaded;
      const GameManager* fight = run.fight;
      frames = run.frames;

      state.PauseTiming();
      if (!loaded || !fight)
        fault = "the fight scene did not load with its fight manager";
      else if (!fight->IsAfterShowForceAnimation)
        fault = "the countdown did not start within " + std::to_string(kFrameLimit) + " frames";
      else if (fight->Players.size() != 1 || fight->Enemies.size() != 1 || !fight->Player || !fight->Enemy)
        fault = "the fight did not have its two fighters";
      else if (fight->isGameStarted)
        fault = "the fight began before its countdown";
    }
    Engine::RunWideState::Reset();
    RegisterGameContent();
    state.ResumeTiming();
    if (!fault.empty()) break;
  }
  Engine::RunWideState::Reset();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.counters["frames"] = frames;
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_FightSceneStartToCountdown)->Unit(benchmark::kMillisecond);

}  // namespace
