// The shop button's count-down rebuild: the special offer's text rebuilt
// into the button's own builder (room for 40) for a new second. Goal: under
// 2 us and no allocation per rebuild. The texts of every form are checked
// before timing, and the rebuilt text on every pass.
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/hub/UIButtonShop.h"

using Bench::gAllocations;

namespace {

struct Known {
  int32_t seconds;
  const char* text;
};
constexpr Known kKnown[] = {
    {90061, "\n<color=#F0E55BFF>1d 1h</color>"},
    {3661, "\n<color=#F0E55BFF>1h 01m</color>"},
    {61, "\n<color=#F0E55BFF>1m 01s</color>"},
    {9, "\n<color=#F0E55BFF>9s</color>"},
};

std::string WrongAnswer(Quenthal::UIButtonShop& button) {
  for (const Known& k : kKnown) {
    button.BuildCountdown(k.seconds);
    if (button.myStringBuilder != k.text) return "wrong text for " + std::to_string(k.seconds) + " s";
  }
  return {};
}

void BM_ShopCountdownRebuild(benchmark::State& state) {
  Engine::TestHost host;
  Engine::GameObject* object = Engine::GameObject::Create("ButtonShop");
  object->SetActive(false);  // the button alone: no shop, no label
  auto* button = object->AddComponent<Quenthal::UIButtonShop>();
  if (const std::string wrong = WrongAnswer(*button); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  // Counting down from just over an hour walks the hours, minutes and
  // seconds forms.
  int32_t seconds = 3700;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    button->BuildCountdown(seconds);
    benchmark::DoNotOptimize(button->myStringBuilder.data());
    seconds = seconds > 1 ? seconds - 1 : 3700;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  button->BuildCountdown(3661);
  if (button->myStringBuilder != "\n<color=#F0E55BFF>1h 01m</color>") state.SkipWithError("the text changed while timed");
  state.SetLabel("goal: < 2 us, 0 allocs/op");
}
BENCHMARK(BM_ShopCountdownRebuild);

}  // namespace
