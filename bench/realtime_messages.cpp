// The real-time layer's message records: one view's synchronised state
// written in its byte form and read back (goal: under 200 ns), beside a
// bare peer that copies the same seventeen numbers in and out with memcpy.
//
// Checked: every read gives back the record written.

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

#include "bench/PeerRatio.h"
#include "net/realtime/messages/ViewMessages.h"

namespace {

using namespace Orvandel::Networking;
using namespace Orvandel::Networking::Messages;

constexpr double kSyncGoalUs = 0.2;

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

}  // namespace
