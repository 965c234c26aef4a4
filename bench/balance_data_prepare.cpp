// The balance loader at start-up with a cached and a remote copy of the
// shipped document: both parsed, their revisions compared, the remote text
// cached and the winner applied, the item tables rebuilt (goal: under 10 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "balance/calculator/DataHandler.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::GMCalculator::DataHandler;

void BM_TryToPrepareDataCachedAndRemote(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake plugins;
  const std::string shipped = Engine::Resources::LoadText(DataHandler::jsonPath).value_or("");
  Engine::JsonValue newer = Engine::JsonReader::Parse(shipped).value;
  newer.Set("jsonRevision", 2);
  plugins.remote[DataHandler::jsonPluginManagerKey] = newer.ToJson();
  DataHandler* loader = DataHandler::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    Engine::PlayerPrefs::SetString(DataHandler::jsonCacheKey, shipped);
    state.ResumeTiming();
    loader->TryToPrepareData();
  }
  if (loader->jsonRevisionNumber != 2) state.SkipWithError("the remote copy was not applied");
  state.SetLabel("goal: < 10 ms");
}
BENCHMARK(BM_TryToPrepareDataCachedAndRemote)->Unit(benchmark::kMillisecond);

}  // namespace
