// A minute of the sandbox fight with the computer on both sides: the fight
// scene as the game loads it (its arena, the hero in auto battle against
// the opponent, both with the machines of their classes), 3,600 frames of
// the whole engine loop at 60 frames a second headless, physics, animation
// and the machines included. Goal: under 0.5 s a fight.
//
// Checked: every timed fight ran its 3,600 frames, both machines changed
// state, and the fight either ended with a winner or still had both
// fighters standing.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "combat/ai/FSMSystem.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

constexpr double kGoalMs = 500;
constexpr int kFrames = 3600;

struct Outcome {
  int frames = 0;
  int heroChanges = 0, opponentChanges = 0;
  bool ended = false, hasWinner = false, bothStanding = false;
  int64_t endFrame = -1;
};

int StateChanges(const CharacterBase* fighter, StateID& last) {
  const StateID now = fighter && fighter->FSMController ? fighter->FSMController->CurrentStateID() : last;
  // The first reading is the machine's start, not a change.
  const int changed = last != StateID::NullStateID && now != last ? 1 : 0;
  last = now;
  return changed;
}

void BM_AIFightMinute(benchmark::State& state) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  std::string fault;
  Outcome last;
  int seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    Outcome seen;
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      Testing::FightSceneServices services;
      Engine::Random::InitState(seed++);
      if (!Engine::SceneManager::LoadScene("FightScene")) fault = "the fight scene did not load";
      const GameManager* fight = GameManager::Instance();
      StateID hero = StateID::NullStateID, opponent = StateID::NullStateID;
      state.ResumeTiming();

      for (int i = 0; i < kFrames; ++i) {
        host.Step();
        ++seen.frames;
        // Reading two fields a frame is noise beside the frame itself.
        if (fight) {
          seen.heroChanges += StateChanges(fight->Player.Get(), hero);
          seen.opponentChanges += StateChanges(fight->Enemy.Get(), opponent);
        }
      }

      state.PauseTiming();
      fight = GameManager::Instance();
      if (!fight) {
        fault = "the fight scene has no fight manager";
      } else {
        seen.ended = fight->fightEnd.has_value();
        seen.hasWinner = seen.ended && fight->fightEnd->winner;
        seen.endFrame = seen.ended ? fight->fightEnd->frame : -1;
        const CharacterBase* h = fight->Player.Get();
        const CharacterBase* o = fight->Enemy.Get();
        seen.bothStanding = h && o && h->HP > 0 && o->HP > 0;
      }
    }
    Engine::RunWideState::Reset();
    RegisterGameContent();
    if (fault.empty()) {
      if (seen.frames != kFrames)
        fault = "the fight ran " + std::to_string(seen.frames) + " frames";
      else if (seen.heroChanges == 0 || seen.opponentChanges == 0)
        fault = "a machine never changed state (hero " + std::to_string(seen.heroChanges) + ", opponent " +
                std::to_string(seen.opponentChanges) + ")";
      else if (seen.ended ? !seen.hasWinner : !seen.bothStanding)
        fault = "the fight neither ended with a winner nor kept both fighters standing";
    }
    last = seen;
    state.ResumeTiming();
  }
  Engine::RunWideState::Reset();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.counters["hero_changes"] = last.heroChanges;
  state.counters["opponent_changes"] = last.opponentChanges;
  state.counters["end_frame"] = static_cast<double>(last.endFrame);
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_AIFightMinute)->Unit(benchmark::kMillisecond);

}  // namespace
