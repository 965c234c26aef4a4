// One "level_end_unit" analytics event built and sent through the event
// layer's send path to the test recorder: the fight's own properties, the
// refresh of the player's common attributes that every event triggers, and
// the merge into about 60 properties. Built by hand until the fight events
// build it themselves. Goal: under 20 µs per event.

#include <benchmark/benchmark.h>

#include <string>

#include "config/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using PM::PropertyMap;
using Quenthal::ExponeaManager;

PropertyMap LevelEndUnit(int32_t fight) {
  PropertyMap p;
  p.Reserve(24);
  p.Set("level_number", fight);
  p.Set("game_mode", "ArenaBattle");
  p.Set("opponent_name", "Orc Warlord");
  p.Set("ai_level", 2.5f);
  p.Set("mm_bot_diff", int32_t{1});
  p.Set("chest_prize", "Regular");
  p.Set("gold_prize", int32_t{120});
  p.Set("gems_prize", nullptr);
  p.Set("skiptokens_prize", nullptr);
  p.Set("chest_tokens_boost", int32_t{3});
  p.Set("consecutive_attempts", int32_t{0});
  p.Set("player_power", int32_t{1234});
  p.Set("opponent_power", int32_t{1190});
  p.Set("result", "win");
  p.Set("duration", 41.5f);
  p.Set("damage_dealt", 5230.5f);
  p.Set("damage_received", 2210.25f);
  p.Set("hero_class", "Archer");
  p.Set("hero_level", int32_t{17});
  p.Set("hero_power", int32_t{430});
  p.Set("hero_position", int32_t{2});
  p.Set("hero_skin", "HumanMale3");
  p.Set("hero_alive", true);
  p.Set("session_fight", int64_t{fight});
  return p;
}

void BM_LevelEndUnitToTheRecorder(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  auto* managers = Engine::GameObject::Create("Managers");
  auto* shared = managers->AddComponent<Quenthal::SharedManager>();
  shared->SetGold(1500, "bench", false);
  shared->MyTeamPower = 1234.9f;
  auto* analytics = managers->AddComponent<ExponeaManager>();
  // As after the deferred push: every event pushes its attributes at once.
  analytics->forceSend = true;

  int32_t fight = 0;
  for (auto _ : state) {
    ExponeaManager::TrackEvent("level_end_unit", LevelEndUnit(++fight));
    recorder.Clear();
  }
  ExponeaManager::TrackEvent("level_end_unit", LevelEndUnit(0));
  state.counters["merged_properties"] = static_cast<double>(recorder.Events().back().properties.Size());
}
BENCHMARK(BM_LevelEndUnitToTheRecorder)->Unit(benchmark::kMicrosecond);

}  // namespace
