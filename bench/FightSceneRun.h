#pragma once
// The fight scene loaded as the game loads it on its own, then the whole
// engine loop stepped on the host until `done(fight)` says so or `limit`
// frames have run: what the fight-scene benchmarks time.

#include <chrono>

#include "combat/fight/GameManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace Quenthal::Bench {

struct FightSceneRun {
  bool loaded = false;
  // The fight manager at the end; none when the scene has lost it.
  const GameManager* fight = nullptr;
  int frames = 0;
  // Wall seconds of the stepping alone, after the load.
  double stepSeconds = 0;
};

template <typename Done>
FightSceneRun RunFightScene(Engine::TestHost& host, int limit, Done done) {
  FightSceneRun run;
  run.loaded = Engine::SceneManager::LoadScene("FightScene");
  run.fight = GameManager::Instance();
  const auto began = std::chrono::steady_clock::now();
  while (run.fight && !done(*run.fight) && run.frames < limit) {
    host.Step();
    ++run.frames;
    run.fight = GameManager::Instance();
  }
  run.stepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return run;
}

}  // namespace Quenthal::Bench
