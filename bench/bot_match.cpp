// A quick match against a generated bot, from the bot choice to the fight
// request written: the hero's fighter found, the stored-party bot declined,
// the difficulty drawn, the bot's record made and its fighting values
// written (goal: under 2 ms). Every run checks the request it wrote.

#include <benchmark/benchmark.h>

#include <string>

#include "combat/fighters/PlayerUIController.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

constexpr double kGoalMs = 2;

// What a generated bot match must have written.
bool IsABotRequest(EnumClass heroClass) {
  const Engine::JsonValue& bot = CurrentFight::ForcedEnemyJSON;
  return CurrentFight::opponentID == "bot" && CurrentFight::IsMatchmakingGame &&
         CurrentFight::CurrentGameType == GameType::QuickMatch && CurrentFight::ForcedPlayerJSON.IsObject() &&
         CurrentFight::ForcedPlayerJSON["Class"].AsString() == std::to_string(static_cast<int>(heroClass)) &&
         bot.IsObject() && bot["HP"].AsFloat() >= 50 && bot["DMG"].AsFloat() >= 10 && bot["MAX_HP"] == bot["HP"] &&
         CurrentFight::MatchmakingBotDifficulty >= 0 && CurrentFight::MatchmakingBotDifficulty <= 6;
}

void BM_GeneratedBotMatch(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    Testing::RemoteParametersFake remote;
    // Only generated bots: no stored party is asked for.
    remote.remote["_GAME_MM_USE_BOT_UD"] = "false";
    host.Step();
    auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    auto* object = Engine::GameObject::Create("Helper");
    object->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    shared->playerHelper = object->AddComponent<PlayerUIController>();
    const EnumClass heroClass = shared->currentPvpCharacter();
    shared->trophiesPerClass = {{heroClass, 1200}};
    // The first match builds the spare model; the timed ones reuse it.
    shared->StartMatchmakingPvPVSBot();
    bool right = IsABotRequest(heroClass);
    for (auto _ : state) {
      CurrentFight::ForcedEnemyJSON = {};
      shared->StartMatchmakingPvPVSBot();
      right = right && IsABotRequest(heroClass);
      benchmark::DoNotOptimize(CurrentFight::ForcedEnemyJSON);
    }
    if (!right) state.SkipWithError("a bot match wrote no whole fight request");
  }
  Engine::RunWideState::Reset();
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_GeneratedBotMatch)->Unit(benchmark::kMillisecond);

}  // namespace
