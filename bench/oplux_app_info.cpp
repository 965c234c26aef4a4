// Applying one application-information reply as the client does on each
// (re-)poll: the reply's "Data" text read, bound to its model and applied to
// the settings and the server calendar (20 week queues, 10 highscore-reset
// timers and the event league), the re-poll restarted. Goal: under 200 us
// per reply ("goal_us"). The weeks and days stay as stored after the first
// reply, as in a running game, so no day or week event fires in the loop.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/json/JsonSerializer.h"

namespace {

std::string ReplyData() {
  std::string queues, resets;
  for (int i = 0; i < 20; ++i)
    queues += (i ? "," : "") + std::string(R"({"Name":"queue_)") + std::to_string(i) +
              R"(","WeekMode":"weekly","WE":)" + std::to_string(40 + i) + R"(,"EndOfTime":)" +
              std::to_string(3600 + 60 * i) + "}";
  for (int i = 0; i < 10; ++i)
    resets += (i ? "," : "") + std::string(R"({"Name":"reset_)") + std::to_string(i) + R"(","EndOfTime":)" +
              std::to_string(7200 + i) + R"(,"WE":)" + std::to_string(12 + i) + R"(,"threshold":)" +
              std::to_string(100 * i) + "}";
  return R"({"Config":{"Env":"prod","PlayerOrder":"abas","Leagues":"100,200,400,800,1600",)"
         R"("Players":{"arena":1200,"league":3400},"EndOfTime":86000,"EndOfTimeDaily":4000,)"
         R"("WeekMode":"weekly","WeekModeDaily":"daily","WE":2950,"MyRegion":"EU",)"
         R"("LeagueRwds":[{"gold":100,"gems":5},{"gold":200,"gems":10}],"CurrentTime":1700000000,)"
         R"("ResetHighscores":{"EndOfTime":5000,"WE":300,"threshold":10},)"
         R"("CustomQueues":[)" +
         queues + R"(],"ResetHighscoresMulti":[)" + resets +
         R"(],"PerfectGameBonusPoints":15},)"
         R"("event_league_config":{"current_event_week":8,"current_event_day":3,"current_event":2,)"
         R"("event_category":"arena","time_to_change_state":43000}})";
}

void BM_ApplyApplicationInfo(benchmark::State& state) {
  Engine::TestHost host(Engine::TestHostOptions{.frameTime = 0.0f, .preferencesPath = ":memory:"});
  Engine::GameObject* carrier = Engine::GameObject::Create("OPLUX");
  OPLUX::Client* client = carrier->AddComponent<OPLUX::Client>();
  const std::string data = ReplyData();
  int64_t failures = 0;
  auto apply = [&] {
    Engine::JsonReadResult read = Engine::JsonReader::Parse(data);
    auto bound = OPLUX::JsonSerializer::Deserialize<OPLUX::GetApplicationInfoArgs>(read.value);
    if (!read.ok || !bound.value) {
      ++failures;
      return;
    }
    client->SetServerConfiguration(*bound.value);
  };
  apply();
  for (auto _ : state) apply();
  state.counters["goal_us"] = 200;
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_ApplyApplicationInfo)->Unit(benchmark::kMicrosecond);

}  // namespace
