// The real-time layer's hot paths. One view's synchronised state written in
// its byte form and read back (goal: under 200 ns), beside a bare peer that
// copies the same seventeen numbers in and out with memcpy. A view's
// simulated prediction over five steps of the game's physics (goal: under
// 2 us), beside a bare loop that calls the same step five times.
//
// Checked: every read gives back the record written; the prediction ran
// its five steps and moved the state by their sum.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>

#include "bench/PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/realtime/NetworkingView.h"
#include "net/realtime/messages/ViewMessages.h"

namespace {

using namespace Orvandel::Networking;
using namespace Orvandel::Networking::Messages;

constexpr double kSyncGoalUs = 0.2;
constexpr double kPredictionGoalUs = 2;

bool Same(const NetworkViewSyncData& a, const NetworkViewSyncData& b) {
  return a.networkViewID == b.networkViewID && a.position == b.position && a.rotation == b.rotation &&
         a.velocity == b.velocity && a.angularVelocity == b.angularVelocity && a.timestamp == b.timestamp;
}

void SyncData_WriteAndRead(benchmark::State& state) {
  NetworkViewSyncData sync;
  sync.networkViewID = 2001;
  sync.position = {1.5f, -2, 0.25f};
  sync.rotation = {0, 0, 0.38268343f, 0.9238795f};
  sync.velocity = {3, 0.5f, 0};
  sync.angularVelocity = {0, 0, 1};
  sync.timestamp = 42.125f;
  std::array<float, 17> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = 0.5f * static_cast<float>(i);
  bool wrong = false;
  ::Bench::RunAgainstPeer(
      state, "sync_data", "bare_memcpy",
      [&] {
        MessageWriter writer;
        sync.Serialize(writer);
        MessageReader reader(writer.Bytes());
        NetworkViewSyncData back;
        back.Deserialize(reader);
        wrong |= !reader.AtEnd() || !Same(back, sync);
        benchmark::DoNotOptimize(back);
      },
      [&] {
        char buffer[sizeof numbers];
        std::memcpy(buffer, numbers.data(), sizeof numbers);
        benchmark::DoNotOptimize(buffer);
        std::array<float, 17> back{};
        std::memcpy(back.data(), buffer, sizeof numbers);
        benchmark::DoNotOptimize(back);
      });
  if (wrong) state.SkipWithError("a sync record did not read back as written");
  if (state.counters["sync_data_us"] > kSyncGoalUs) state.SetLabel("over the 200 ns goal");
}
BENCHMARK(SyncData_WriteAndRead);

void SimulatedPrediction_FiveSteps(benchmark::State& state) {
  ::Engine::RunWideState::Reset();
  {
    ::Engine::TestHost host({.frameTime = 0.02f});
    auto* view = ::Engine::GameObject::Create("Remote")->AddComponent<NetworkingView>();
    view->_syncMode = SyncMode::SimulatedPhysicsPredition;
    int steps = 0;
    const CalculatePhysics step = [&steps](const NetworkObjectData& d, const std::shared_ptr<NetworkInputData>&,
                                           float dt) {
      ++steps;
      NetworkObjectData next = d;
      next.position = next.position + next.velocity * dt;
      return next;
    };
    view->SetCalculatePhysics(step);
    // Without a connection the match clock reads 0: a snapshot 0.09 s old
    // is four whole steps and a remainder.
    view->lastObjectData.sendTimestamp = -0.09f;
    view->lastObjectData.velocity = {10, 0, 0};
    const NetworkObjectData checked = view->PredictObjectData();
    if (steps != 5 || std::abs(checked.position.x - 0.9f) > 1e-4f) {
      state.SkipWithError("the prediction did not run its five steps");
      return;
    }
    NetworkObjectData peerState = view->lastObjectData;
    ::Bench::RunAgainstPeer(
        state, "prediction", "bare_steps", [&] { benchmark::DoNotOptimize(view->PredictObjectData()); },
        [&] {
          NetworkObjectData s = peerState;
          for (int i = 0; i < 4; ++i) s = step(s, nullptr, 0.02f);
          s = step(s, nullptr, 0.01f);
          benchmark::DoNotOptimize(s);
        });
    if (state.counters["prediction_us"] > kPredictionGoalUs) state.SetLabel("over the 2 us goal");
  }
  ::Engine::RunWideState::Reset();
}
BENCHMARK(SimulatedPrediction_FiveSteps);

}  // namespace
