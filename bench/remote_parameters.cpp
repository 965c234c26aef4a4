// Remote parameter reads as every component makes them: a variant int read
// of a group-B player, both the key and its "___B" variant present, from a
// document of 1,000 keys, and a named tuning value read the same way
// (goal: under 1 µs per read, each).

#include <benchmark/benchmark.h>

#include <string>

#include "config/PM_RemoteParameters.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using PMBindings::PM_RemoteParameters;

// A group-B player whose group is settled for the run, as after the first
// read of a game session.
struct World {
  World() {
    remote.recordFetched = false;
    for (int i = 0; i < 1'000; ++i) remote.remote["_GAME_TUNING_" + std::to_string(i)] = std::to_string(i);
    remote.remote.insert_or_assign("_GAME_TUNING_500___B", std::string("7"));
    Engine::PlayerPrefs::SetInt(PM_RemoteParameters::ABUserTestTypeKey, PM_RemoteParameters::GroupB);
    // Offline, the device is the save: the group is reconciled at the first read.
    Quenthal::SharedManager::IsOfflineGameMode = true;
    PM_RemoteParameters::IsAB_B_User();
  }
  ~World() { Quenthal::SharedManager::IsOfflineGameMode = false; }

  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
};

void BM_VariantIntRead(benchmark::State& state) {
  World world;
  const std::string key = "_GAME_TUNING_500";
  for (auto _ : state) benchmark::DoNotOptimize(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, 1));
  if (PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, 1) != 7) state.SkipWithError("the variant was not read");
  state.SetLabel("goal: < 1 us");
}
BENCHMARK(BM_VariantIntRead);

void BM_HardcoreFromLevel(benchmark::State& state) {
  World world;
  world.remote.remote.insert_or_assign("_GAME_HARDCORE_MODE_FROM_LEVEL___B", std::string("500"));
  for (auto _ : state) benchmark::DoNotOptimize(PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL());
  if (PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() != 499) state.SkipWithError("the variant was not read");
  state.SetLabel("goal: < 1 us");
}
BENCHMARK(BM_HardcoreFromLevel);

}  // namespace
