// The sandbox's whole story fight on auto battle, headless: the fight scene
// loaded as the game loads it on its own, then the whole engine loop
// stepped at 60 frames a second until a side's last fighter dies. Reported:
// simulated seconds per wall second and its share of the goal (at least
// 5,000: a frame in 3.3 us or less), and, as a figure that needs no quiet
// machine, a fight frame against a frame of the bare loop with 1,000
// behaviours that only update, timed in the same iteration (goal: at most
// 1.6 times as long). Also shown: the frame without the scene's load and
// start (stepped_frame_us), which the figures above include. On a busy
// machine the means swing by a tenth from run to run; the best iteration's
// fight frame and the best bare-loop frame (best_fight_frame_us,
// best_loop_frame_us, best_frame_ratio) move far less, so a change of a few
// per cent shows there first.
//
// Checked: the fight ended with a winner within six minutes of fight time
// (without the game's services behind the scene the level's opponent is as
// strong as the hero, and the fight runs long).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/FightSceneRun.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;
using Clock = std::chrono::steady_clock;

constexpr double kGoalSpeed = 5000;
constexpr int kFrameLimit = 6 * 60 * 60;
constexpr int kLoopBehaviours = 1000;
constexpr int kLoopFrames = 2000;

struct Updating : Engine::Behaviour {
  int updates = 0;
  void Update() override { ++updates; }
};

// Seconds of one frame of the bare loop with kLoopBehaviours behaviours.
[[gnu::noinline]] double LoopFrameSeconds() {
  Engine::RunWideState::Reset();
  double seconds = 0;
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    std::vector<Updating*> behaviours;
    for (int i = 0; i < kLoopBehaviours; ++i)
      behaviours.push_back(Engine::GameObject::Create("object")->AddComponent<Updating>());
    host.Step(1);  // the starts
    const auto began = Clock::now();
    host.Step(kLoopFrames);
    seconds = std::chrono::duration<double>(Clock::now() - began).count() / kLoopFrames;
    benchmark::DoNotOptimize(behaviours.front()->updates);
  }
  Engine::RunWideState::Reset();
  return seconds;
}

void BM_StoryFightOnAutoBattle(benchmark::State& state) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  std::string fault;
  int frames = 0;
  double simulated = 0;
  double wall = 0;
  double loopWall = 0;
  double stepWall = 0;
  int64_t fightFrames = 0;
  int64_t loopRuns = 0;
  double bestFightFrame = 0;
  double bestLoopFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      Testing::FightSceneServices services;
      Engine::Random::InitState(7);
      state.ResumeTiming();
      const auto began = Clock::now();

      const Bench::FightSceneRun run = Bench::RunFightScene(
          host, kFrameLimit, [](const GameManager& fight) { return fight.fightEnd.has_value(); });
      const bool loaded = run.loaded;
      const GameManager* fight = run.fight;
      frames = run.frames;
      stepWall += run.stepSeconds;

      const double took = std::chrono::duration<double>(Clock::now() - began).count();
      wall += took;
      if (frames > 0 && (bestFightFrame == 0 || took / frames < bestFightFrame)) bestFightFrame = took / frames;
      simulated += frames / 60.0;
      fightFrames += frames;
      state.PauseTiming();
      if (!loaded || !fight)
        fault = "the fight scene did not load with its fight manager";
      else if (!fight->fightEnd)
        fault = "the fight did not end within " + std::to_string(kFrameLimit) + " frames";
      else if (!fight->fightEnd->winner)
        fault = "the fight ended with no winner";
    }
    // The bare loop under the same machine noise as the fight just run.
    const double loopFrame = LoopFrameSeconds();
    loopWall += loopFrame;
    if (bestLoopFrame == 0 || loopFrame < bestLoopFrame) bestLoopFrame = loopFrame;
    ++loopRuns;
    RegisterGameContent();
    state.ResumeTiming();
    if (!fault.empty()) break;
  }
  Engine::RunWideState::Reset();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  const double speed = wall > 0 ? simulated / wall : 0;
  const double fightFrameUs = fightFrames > 0 ? wall / static_cast<double>(fightFrames) * 1e6 : 0;
  const double loopFrameUs = loopRuns > 0 ? loopWall / static_cast<double>(loopRuns) * 1e6 : 0;
  const double frameRatio = loopFrameUs > 0 ? fightFrameUs / loopFrameUs : 0;
  state.counters["frames"] = frames;
  state.counters["simulated_s_per_wall_s"] = speed;
  state.counters["of_goal_speed"] = speed / kGoalSpeed;
  state.counters["fight_frame_us"] = fightFrameUs;
  state.counters["loop_frame_us"] = loopFrameUs;
  state.counters["stepped_frame_us"] = fightFrames > 0 ? stepWall / static_cast<double>(fightFrames) * 1e6 : 0;
  state.counters["frame_ratio"] = frameRatio;
  state.counters["best_fight_frame_us"] = bestFightFrame * 1e6;
  state.counters["best_loop_frame_us"] = bestLoopFrame * 1e6;
  state.counters["best_frame_ratio"] = bestLoopFrame > 0 ? bestFightFrame / bestLoopFrame : 0;
  state.SetLabel("goal: simulated_s_per_wall_s >= 5000 (of_goal_speed >= 1), frame_ratio <= 1.6 against " +
                 std::to_string(kLoopBehaviours) + " behaviours");
}
BENCHMARK(BM_StoryFightOnAutoBattle)->Unit(benchmark::kMillisecond);

}  // namespace
