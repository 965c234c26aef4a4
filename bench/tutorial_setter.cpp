// A tutorial track's setter with its step message ("tutorial_step" through
// the analytics manager and the desktop provider, the play-time clock and
// "time_from_last_step" read and written) against a bare SetIntFromCore of
// the same key, on a default cloud container of the real data service. Both
// run in each iteration, so the printed ratio compares them under the same
// machine noise. Goal: a ratio of at most 3 (printed in the label). A second
// benchmark measures the analytics manager's step event alone against the
// same bare write, the share of the setter that the tutorial does not own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "screens/tutorial/TutorialManager.h"

namespace {

using Orvandel::Core;
using Quenthal::EnumTutorialClans;

constexpr int kBatch = 100;
constexpr const char* kKey = "currentTutorialClans";

// The step messages the analytics manager tracked.
int64_t messages = 0;
void CountMessage(const std::string& name, const PM::PropertyMap&) { messages += name == "tutorial_step"; }

// One engine, one started core, the analytics manager and the tutorial for
// the whole program.
struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("tutorial_setter")};
  Quenthal::ExponeaManager* analytics = nullptr;
  Quenthal::TutorialManager* tutorial = nullptr;

  World() {
    analytics = Engine::GameObject::Create("Analytics")->AddComponent<Quenthal::ExponeaManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Quenthal::TutorialManager>();
    Quenthal::ExponeaManager::EventTracked().Add(
        Engine::Delegate<void(const std::string&, const PM::PropertyMap&)>(&CountMessage));
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_SetterWithMessageAgainstBareSetInt(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  World& world = TheWorld();
  if (!Core::Data() || !Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  auto& facade = Quenthal::VARNSaveLoadManager::Instance();
  Quenthal::TutorialManager& tutorial = *world.tutorial;
  const int64_t messagesBefore = messages;

  Clock::duration setter{}, bare{};
  int32_t value = 0;
  bool unlocked = false;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // Alternating steps: every call changes the track, so every call reports.
    for (int i = 0; i < kBatch; ++i) {
      unlocked = !unlocked;
      tutorial.SetTutorialClans(unlocked ? EnumTutorialClans::Unlocked : EnumTutorialClans::Locked);
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) facade.SetIntFromCore(kKey, ++value % 2);
    const auto t2 = Clock::now();
    setter += t1 - t0;
    bare += t2 - t1;
  }
  const int64_t calls = state.iterations() * kBatch;
  if (messages - messagesBefore != calls) state.SkipWithError("a setter call sent no step message");
  // The bare writes ran last; one more setter must store through the same key.
  tutorial.SetTutorialClans(EnumTutorialClans::Finished);
  if (facade.GetIntFromCore(kKey, -1) != static_cast<int32_t>(EnumTutorialClans::Finished))
    state.SkipWithError("the setter did not store its step");
  const double setterNs = std::chrono::duration<double, std::nano>(setter).count() / static_cast<double>(calls);
  const double bareNs = std::chrono::duration<double, std::nano>(bare).count() / static_cast<double>(calls);
  state.counters["setter_ns"] = setterNs;
  state.counters["bare_set_ns"] = bareNs;
  state.counters["ratio"] = bareNs > 0 ? setterNs / bareNs : 0.0;
  state.SetItemsProcessed(calls);
  state.SetLabel("goal: ratio <= 3");
}
BENCHMARK(BM_SetterWithMessageAgainstBareSetInt)->Unit(benchmark::kMicrosecond);

void BM_StepEventAloneAgainstBareSetInt(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  World& world = TheWorld();
  auto& facade = Quenthal::VARNSaveLoadManager::Instance();
  const int64_t messagesBefore = messages;
  Clock::duration event{}, bare{};
  int32_t value = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) world.analytics->OnTutorialStep("Clans_Unlocked", i);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) facade.SetIntFromCore(kKey, ++value % 2);
    const auto t2 = Clock::now();
    event += t1 - t0;
    bare += t2 - t1;
  }
  const int64_t calls = state.iterations() * kBatch;
  if (messages - messagesBefore != calls) state.SkipWithError("an event was not tracked");
  const double eventNs = std::chrono::duration<double, std::nano>(event).count() / static_cast<double>(calls);
  const double bareNs = std::chrono::duration<double, std::nano>(bare).count() / static_cast<double>(calls);
  state.counters["event_ns"] = eventNs;
  state.counters["bare_set_ns"] = bareNs;
  state.counters["ratio"] = bareNs > 0 ? eventNs / bareNs : 0.0;
  state.SetItemsProcessed(calls);
}
BENCHMARK(BM_StepEventAloneAgainstBareSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
