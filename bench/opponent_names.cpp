// One opponent's name by skeleton id, as the story's opponent generator asks
// for it: the list's counter read, the next counter written to the device
// preference store, the name copied out. Goal: under 0.2 µs per name,
// printed in the label.
//
// Checked: every name is the one at the list's counter, wrapping at the end.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/fight/NamesGenerator.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"

namespace {

using Quenthal::NamesGenerator;

void BM_OpponentName(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  NamesGenerator* names = NamesGenerator::Instance();
  // Skeleton 6 names drow males, whose names are the longest of the lists.
  const std::vector<std::string>& drowMales = names->drowMaleNames;
  size_t expected = 0;
  bool wrong = false;
  for (auto _ : state) {
    std::string name = names->GetRandomName(6);
    wrong |= name != drowMales[expected];
    if (++expected == drowMales.size()) expected = 0;
    benchmark::DoNotOptimize(name);
  }
  if (wrong) state.SkipWithError("a name was not the one at its list's counter");
  state.SetLabel("goal: < 0.2 us");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_OpponentName)->Unit(benchmark::kNanosecond);

}  // namespace
