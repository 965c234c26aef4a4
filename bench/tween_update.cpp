// One frame of the tween system with 5,000 running tweens (goal for the
// transform-and-sequence case: mean under 0.5 ms and 99th percentile under
// 1 ms per frame, with no allocation in a steady frame), and kills by id or
// target among a growing crowd of other tweens (goal: the cost of a kill
// stays flat as the crowd grows, and a kill allocates nothing).
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/frame" and "allocs/kill" are exact.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

using Bench::gAllocations;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTweens = 5000;
constexpr double kGoalMeanUs = 500;  // transforms and sequences, a frame
constexpr double kGoalP99Us = 1000;
constexpr double kGoalRatioToLoop = 3;  // float tweens against the plain loop

Engine::TestHostOptions Options() {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 60;
  return options;
}

// The time this thread ran, which leaves out the time it waited for a
// processor: on a shared machine a frame's wall time includes other
// programs, its processor time does not.
double ThreadMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void Percentiles(benchmark::State& state, std::vector<double>& samples, const char* name) {
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double s : samples) sum += s;
  const size_t n = samples.size();
  state.counters[std::string(name) + "mean_us"] = n ? sum / static_cast<double>(n) : 0.0;
  state.counters[std::string(name) + "p99_us"] = n ? samples[std::min(n - 1, n * 99 / 100)] : 0.0;
}

// Runs the tween phase once per iteration and reports the mean and the 99th
// percentile of the frames, in wall time and in this thread's processor
// time ("cpu_"), and the allocations a frame made.
void RunFrames(benchmark::State& state, Engine::TweenSystem& tweens) {
  std::vector<double> wall, cpu;
  wall.reserve(1 << 20);
  cpu.reserve(1 << 20);
  const long long allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    const double c0 = ThreadMicroseconds();
    const auto t0 = Clock::now();
    tweens.OnTweens();
    const auto t1 = Clock::now();
    const double c1 = ThreadMicroseconds();
    if (wall.size() < wall.capacity()) {
      wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      cpu.push_back(c1 - c0);
    }
  }
  const long long allocations = gAllocations.load() - allocationsBefore;
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["goal_allocs/frame"] = 0;
  Percentiles(state, wall, "");
  Percentiles(state, cpu, "cpu_");
  state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
}

void BM_FloatTweens(benchmark::State& state) {
  Engine::TestHost host(Options());
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f + 0.001f * static_cast<float>(i))
        .SetEase(static_cast<Engine::Ease>(i % Engine::Easing::Count))
        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  host.Step();
  RunFrames(state, *host.GetRuntime().GetSystem<Engine::TweenSystem>());
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

// The same 5,000 float tweens against their peer in the same run: a
// hand-written loop over plain records doing the same lerps and eases (the
// time, the yoyo turn, the curve and the store), and nothing else. "ratio"
// is tweens/loop per tween.
struct LoopTween {
  float* value;
  float start, change;
  double duration, total;
  Engine::Ease ease;
};

void BM_FloatTweensAgainstLoop(benchmark::State& state) {
  Engine::TestHost host(Options());
  std::vector<float> values(kTweens), peerValues(kTweens);
  std::vector<LoopTween> loop;
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    const float duration = 1.0f + 0.001f * static_cast<float>(i);
    const auto ease = static_cast<Engine::Ease>(i % Engine::Easing::Count);
    Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, duration)
        .SetEase(ease)
        .SetLoops(-1, Engine::LoopType::Yoyo);
    loop.push_back({&peerValues[static_cast<size_t>(i)], 0.0f, 100.0f, duration, 0.0, ease});
  }
  host.Step();
  auto& tweens = *host.GetRuntime().GetSystem<Engine::TweenSystem>();
  const double dt = host.GetRuntime().GetTime().deltaTime;
  // The peer starts where the tweens are after their first frame.
  for (LoopTween& t : loop) t.total = dt;
  auto peer = [&] {
    for (LoopTween& t : loop) {
      t.total += dt;
      const auto turn = static_cast<int64_t>(t.total / t.duration);
      double position = t.total - static_cast<double>(turn) * t.duration;
      if (turn % 2 == 1) position = t.duration - position;
      const float k = Engine::Easing::Evaluate(t.ease, static_cast<float>(position / t.duration));
      *t.value = t.start + t.change * k;
    }
  };
  Bench::RunAgainstPeer(state, "tweens", "loop", [&] { tweens.OnTweens(); }, peer, kTweens);
  // Both sides ran the same frames: the values agree.
  for (int i = 0; i < kTweens; ++i) {
    if (std::abs(values[static_cast<size_t>(i)] - peerValues[static_cast<size_t>(i)]) > 0.01f) {
      state.SkipWithError("the tweens and the loop show different values");
      break;
    }
  }
  state.counters["goal_ratio"] = kGoalRatioToLoop;
}
BENCHMARK(BM_FloatTweensAgainstLoop)->Unit(benchmark::kMicrosecond);

void BM_TransformTweensAndSequences(benchmark::State& state) {
  Engine::TestHost host(Options());
  for (int i = 0; i < kTweens / 2; ++i) {
    Engine::Transform* t = Engine::GameObject::Create("t")->GetTransform();
    Engine::Tweens::MoveX(t, 10, 2).SetLoops(-1, Engine::LoopType::Yoyo).SetId("move");
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::ScaleY(t, 2, 0.5f))
        .Join(Engine::Tweens::LocalRotate(t, 90, 0.5f))
        .AppendInterval(0.2f)
        .Append(Engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f))
        .SetLoops(-1);
  }
  host.Step();
  RunFrames(state, *host.GetRuntime().GetSystem<Engine::TweenSystem>());
  state.counters["goal_mean_us"] = kGoalMeanUs;
  state.counters["goal_p99_us"] = kGoalP99Us;
}
BENCHMARK(BM_TransformTweensAndSequences)->Unit(benchmark::kMicrosecond);

// Kills one tween by its id (or its target) while `crowd` other tweens run.
// Batches of tweens to kill are made with the timer stopped; the time is the
// kill alone.
void KillAmongCrowd(benchmark::State& state, bool byTarget) {
  constexpr int kBatch = 1000;
  Engine::TestHost host(Options());
  std::vector<float> values(static_cast<size_t>(state.range(0)) + kBatch);
  for (int64_t i = 0; i < state.range(0); ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetLoops(-1).SetId("crowd");
  }
  std::vector<Engine::Transform*> targets;
  for (int i = 0; i < kBatch; ++i) targets.push_back(Engine::GameObject::Create("target")->GetTransform());
  host.Step();
  auto& tweens = *host.GetRuntime().GetSystem<Engine::TweenSystem>();
  int next = kBatch;
  long long allocations = 0;
  for (auto _ : state) {
    if (next == kBatch) {
      state.PauseTiming();
      tweens.OnTweens();  // lets the killed ones go
      for (int i = 0; i < kBatch; ++i) {
        float* v = &values[static_cast<size_t>(state.range(0) + i)];
        Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            .SetId(i)
            .SetTarget(targets[static_cast<size_t>(i)]);
      }
      next = 0;
      state.ResumeTiming();
    }
    const long long before = gAllocations.load(std::memory_order_relaxed);
    const int killed = byTarget ? Engine::Tweens::Kill(targets[static_cast<size_t>(next)]) : Engine::Tweens::Kill(next);
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(killed);
    ++next;
  }
  state.counters["allocs/kill"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["goal_allocs/kill"] = 0;
  state.counters["crowd"] = static_cast<double>(state.range(0));
  state.SetLabel("goal: time flat over 1k/10k/100k crowds");
}

void BM_KillById(benchmark::State& state) { KillAmongCrowd(state, false); }
BENCHMARK(BM_KillById)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

void BM_KillByTarget(benchmark::State& state) { KillAmongCrowd(state, true); }
BENCHMARK(BM_KillByTarget)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace
