// The heroic challenge's map: steps 0 to 999 of a week generated from
// nothing, as a map entered at step 999 does (goal: under 5 ms).
//
// Checked: every pass gives the same map (the steps' node counts, modes
// and paths summed), step 0 holds one node, and every later node has a
// previous node.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/RunWide.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace {

using namespace Quenthal;

constexpr int32_t kSteps = 1000;
constexpr int32_t kWeek = 7;

// The map's node counts, modes and paths folded into one number; empty
// fault text when its shape holds.
uint64_t Checksum(std::string& fault) {
  uint64_t sum = 0;
  const auto& map = Event_Manager::eventData.nodeData;
  if (map.size() != static_cast<size_t>(kSteps)) fault = "not every step was generated";
  if (!map.empty() && map.front()->list.size() != 1) fault = "step 0 holds more than one node";
  for (const auto& step : map)
    for (const auto& node : step->list) {
      if (step->step > 0 && node->prevNodes.list.empty()) fault = "a node without a previous node";
      sum = sum * 31 + static_cast<uint64_t>(node->mode) * 7 + node->prevNodes.list.size();
    }
  return sum;
}

void BM_EventMapThousandSteps(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Event_NodesManager::weekID = kWeek;
  std::string fault;
  Event_NodesManager::GetNodes(kSteps - 1);
  const uint64_t expected = Checksum(fault);
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  for (auto _ : state) {
    Event_Manager::eventData.nodeData.clear();
    Event_NodesManager::GetNodes(kSteps - 1);
    state.PauseTiming();
    if (Checksum(fault) != expected || !fault.empty()) {
      state.SkipWithError(fault.empty() ? "the week's map changed between passes" : fault.c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 5;
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_EventMapThousandSteps)->Unit(benchmark::kMillisecond);

}  // namespace
