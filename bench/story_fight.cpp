// The sandbox's whole story fight on auto battle, headless: the fight scene
// loaded as the game loads it on its own, then the whole engine loop
// stepped at 60 frames a second until a side's last fighter dies. Reported:
// simulated seconds per wall second (goal: at least 1,000, so a 60 s fight
// plays in under 60 ms).
//
// Checked: the fight ended with a winner within six minutes of fight time
// (without the game's services behind the scene the level's opponent is as
// strong as the hero, and the fight runs long).

#include <benchmark/benchmark.h>

#include <chrono>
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

constexpr double kGoalSpeed = 1000;
constexpr int kFrameLimit = 6 * 60 * 60;

void BM_StoryFightOnAutoBattle(benchmark::State& state) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  std::string fault;
  int frames = 0;
  double simulated = 0;
  double wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      Testing::FightSceneServices services;
      Engine::Random::InitState(7);
      state.ResumeTiming();
      const auto began = std::chrono::steady_clock::now();

      const Bench::FightSceneRun run = Bench::RunFightScene(
          host, kFrameLimit, [](const GameManager& fight) { return fight.fightEnd.has_value(); });
      const bool loaded = run.loaded;
      const GameManager* fight = run.fight;
      frames = run.frames;

      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      simulated += frames / 60.0;
      state.PauseTiming();
      if (!loaded || !fight)
        fault = "the fight scene did not load with its fight manager";
      else if (!fight->fightEnd)
        fault = "the fight did not end within " + std::to_string(kFrameLimit) + " frames";
      else if (!fight->fightEnd->winner)
        fault = "the fight ended with no winner";
    }
    Engine::RunWideState::Reset();
    RegisterGameContent();
    state.ResumeTiming();
    if (!fault.empty()) break;
  }
  Engine::RunWideState::Reset();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.counters["frames"] = frames;
  state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["goal_speed"] = kGoalSpeed;
}
BENCHMARK(BM_StoryFightOnAutoBattle)->Unit(benchmark::kMillisecond);

}  // namespace
