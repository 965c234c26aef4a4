// One "level_end_unit" analytics event built and sent to the test recorder:
// the fight's kept start and end properties with the hero's own, the
// refresh of the player's common attributes that every event triggers, and
// the merge of them all. Goal: under 20 µs per event. The event's values are
// checked before the timing and every timed event must be the one sent.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "combat/fight/GameManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using Quenthal::ExponeaManager;

using Record = ExponeaManager::Record;

Record Equipment(int32_t level) {
  return {"Epic", level,  55.5f,  "Rare",  level + 1, 120.25f, "Common",  level + 2, 80.5f,
          "Legendary", level + 3, 200.f, "Fury", 3, int64_t{4}, int64_t{0}, int64_t{2}, int64_t{1}};
}

// A story fight of a full party: the kept start and end maps that every
// unit event repeats.
void StartAndEndAFight(ExponeaManager& analytics) {
  using Quenthal::GameMode;
  using Quenthal::GameType;
  analytics.OnLevelStart(GameType::ArenaBattle, GameMode::SinglePlayer, 2.5f, 900.f, 45.5f, 3, 1200.f, 60.25f, 3, 150,
                         4, 0, 1, Equipment(10), Equipment(20), Equipment(30), std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, "Regular", {1, 2, 3, 0, 0, 0, 0, 0},
                         {"HumanMale", "OrcMale", "DrowFemale", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt},
                         4, 1, "HPBoost");
  analytics.OnLevelEnd("Won", 3, 1, 95, false, false, GameType::ArenaBattle, false, 0.f);
}

// Names the first property of the event that is not what was sent; empty
// when all hold.
std::string WrongProperty(const PM::PropertyMap& sent) {
  const std::pair<const char*, PM::PropertyValue> expected[] = {
      {"type", "Mage"},
      {"helmet_value", 80.5f},
      {"helmet_level", 12},
      {"offhand_rarity", "Rare"},
      {"ability_secondary_level", 3},
      {"char_kills", 1},
      {"char_killed", false},
      {"char_damage_dealt", 3100.f},
      {"char_damage_received", 600.5f},
  };
  for (const auto& [key, value] : expected) {
    const PM::PropertyValue* found = sent.Find(key);
    if (!found || !(*found == value))
      return std::string("\"") + key + "\" is " + (found ? found->ToJson() : "missing") + ", not " + value.ToJson();
  }
  // The fight's kept start and end go with every unit.
  for (const char* kept : {"game_mode", "result"})
    if (!sent.Contains(kept)) return std::string("\"") + kept + "\" of the fight is missing";
  return {};
}

void BM_LevelEndUnitToTheRecorder(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  auto* managers = Engine::GameObject::Create("Managers");
  auto* shared = managers->AddComponent<Quenthal::SharedManager>();
  shared->SetGold(1500, "bench");
  shared->lastTeamPower = 1234.9f;  // no hero views: the team power is the last sum
  auto* analytics = managers->AddComponent<ExponeaManager>();
  // As after the deferred push: every event pushes its attributes at once.
  analytics->forceSend = true;

  StartAndEndAFight(*analytics);
  const Record items{80.5f, 12, "Common", 200.f, 13, "Legendary", 55.5f, 10, "Epic", 120.25f, 11, "Rare"};
  const Record abilities{2, 4, 1, 3};
  auto send = [&] { analytics->OnLevelEndUnit("Mage", true, items, abilities, 1, false, 55.5f, 1500.f, 600.5f, 3100.f); };

  // The first event, checked by its values: the unit's own, the kept start
  // and end of the fight, and the player's common attributes.
  recorder.Clear();
  send();
  const PM::PropertyMap first =
      recorder.Events().size() == 1 ? recorder.Events().back().properties : PM::PropertyMap{};
  if (const std::string wrong = WrongProperty(first); !wrong.empty()) state.SkipWithError(wrong.c_str());
  recorder.Clear();

  for (auto _ : state) {
    send();
    const auto& events = recorder.Events();
    if (events.size() != 1 || events.back().name != "level_end_unit" ||
        events.back().properties.Size() != first.Size()) {
      state.SkipWithError("an event went out other than the one sent");
      break;
    }
    recorder.Clear();
  }
  send();
  if (recorder.Events().empty() || !(recorder.Events().back().properties == first))
    state.SkipWithError("the last event differs from the first");
  state.counters["merged_properties"] = static_cast<double>(first.Size());
  state.counters["goal_us"] = 20;
}
BENCHMARK(BM_LevelEndUnitToTheRecorder)->Unit(benchmark::kMicrosecond);

}  // namespace
