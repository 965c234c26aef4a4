#pragma once
// Times a piece of our code against its peer in the same run: each iteration
// runs both once, alternating which goes first so that neither always runs
// on a cache the other has warmed. The counters give both mean costs in
// microseconds per unit of work ("<ours>_us", "<peer>_us") and ours/peer as
// "ratio" (below 1: ours is faster). `units` is how many units of work one
// call of either side does (requests, records), 1 for a single one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace Bench {

// The same, with a step of its own after each iteration (what the timed
// work leaves to the following frames, say), timed apart as "<afterName>_us"
// per iteration and counted in neither side.
template <class Ours, class Peer, class After>
void RunAgainstPeer(benchmark::State& state, const std::string& oursName, const std::string& peerName, Ours&& ours,
                    Peer&& peer, double units, const std::string& afterName, After&& after) {
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, peerTime{}, afterTime{};
  auto timed = [](auto& work, Clock::duration& total) {
    const auto t0 = Clock::now();
    work();
    total += Clock::now() - t0;
  };
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      timed(ours, oursTime);
      timed(peer, peerTime);
    } else {
      timed(peer, peerTime);
      timed(ours, oursTime);
    }
    timed(after, afterTime);
    oursFirst = !oursFirst;
  }
  const double iterations = static_cast<double>(state.iterations());
  const double n = iterations * units;
  const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
  const double peerUs = std::chrono::duration<double, std::micro>(peerTime).count() / n;
  state.counters[oursName + "_us"] = oursUs;
  state.counters[peerName + "_us"] = peerUs;
  state.counters["ratio"] = peerUs > 0 ? oursUs / peerUs : 0;
  if (!afterName.empty())
    state.counters[afterName + "_us"] = std::chrono::duration<double, std::micro>(afterTime).count() / iterations;
}

template <class Ours, class Peer>
void RunAgainstPeer(benchmark::State& state, const std::string& oursName, const std::string& peerName, Ours&& ours,
                    Peer&& peer, double units = 1) {
  RunAgainstPeer(state, oursName, peerName, ours, peer, units, "", [] {});
}

}  // namespace Bench
