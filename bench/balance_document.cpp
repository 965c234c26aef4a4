// The built-in balance document as the balance loader applies it at every
// start: parsing the shipped text and writing its seventeen sections into
// the calculator's tables (goal: under 5 ms for both), with the remote
// document of a running game behind the raid section's reads.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/document/BalanceDocument.h"
#include "combat/records/Enemies.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::GMCalculator::BalanceDocument;

struct World {
  World() {
    remote.recordFetched = false;
    for (int i = 0; i < 1'000; ++i) remote.remote["_GAME_TUNING_" + std::to_string(i)] = std::to_string(i);
  }

  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  std::string text = Engine::Resources::LoadText("JSONs/json_gameMechanicsCalculatorProperties").value_or("");
};

void BM_ParseAndApplyBuiltInDocument(benchmark::State& state) {
  World world;
  if (world.text.empty()) {
    state.SkipWithError("the built-in balance document is missing");
    return;
  }
  for (auto _ : state) {
    Engine::JsonReadResult read = Engine::JsonReader::Parse(world.text);
    if (!read.ok || !BalanceDocument::Apply(read.value).ok) {
      state.SkipWithError("the built-in balance document was refused");
      return;
    }
  }
  if (Quenthal::GMCalculator::Enemies::Instance()->raidDataPerLevel.at(1).bossHp != 150000)
    state.SkipWithError("the raid section was not applied");
  state.SetLabel("goal: < 5 ms");
}
BENCHMARK(BM_ParseAndApplyBuiltInDocument)->Unit(benchmark::kMillisecond);

}  // namespace
