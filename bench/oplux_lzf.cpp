// Decompressing the LZF stream of a 64 KiB ghost recording with the game's
// helper (which measures the stream, then decompresses it into one buffer of
// the right size) against a bare lzf_decompress into a buffer of the right
// size made before the loop, in the same run. Both outputs are compared with
// the recording after the loop: a difference fails the benchmark.

#include <benchmark/benchmark.h>
#include <lzf.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "net/server/CompressionHelper.h"

namespace {

// A ghost recording as the fights write it: one line per frame with the
// time, position, velocity and action, the numbers drifting a little from
// frame to frame; `size` bytes of it.
std::vector<uint8_t> GhostRecording(size_t size) {
  std::string text;
  unsigned state = 12345;
  int x = 0, y = 0, action = 0;
  for (int frame = 0;; ++frame) {
    state = state * 1103515245u + 12345u;
    x += static_cast<int>((state >> 16) % 7) - 3;
    y = (y + static_cast<int>((state >> 20) % 3)) % 40;
    if ((state >> 24) % 16 == 0) action = static_cast<int>((state >> 8) % 12);
    text += std::to_string(frame * 20) + ";" + std::to_string(x) + ";" + std::to_string(y) + ";" +
            std::to_string(action) + ";" + (action > 6 ? "hit" : "run") + "\n";
    if (text.size() >= size) return std::vector<uint8_t>(text.begin(), text.begin() + static_cast<long>(size));
  }
}

void BM_DecompressGhostStream(benchmark::State& state) {
  const std::vector<uint8_t> recording = GhostRecording(64 * 1024);
  const std::vector<uint8_t> stream = OPLUX::CompressionHelper::CompressBytes(recording);
  std::optional<std::vector<uint8_t>> ours;
  std::vector<uint8_t> bare(recording.size());
  unsigned bareWritten = 0;
  Bench::RunAgainstPeer(
      state, "helper", "bare_lzf",
      [&] {
        ours = OPLUX::CompressionHelper::DecompressBytes(stream);
        benchmark::DoNotOptimize(ours);
      },
      [&] {
        bareWritten = lzf_decompress(stream.data(), static_cast<unsigned>(stream.size()), bare.data(),
                                     static_cast<unsigned>(bare.size()));
        benchmark::DoNotOptimize(bare.data());
      });
  if (ours != recording || bareWritten != recording.size() || bare != recording)
    state.SkipWithError("the decompressed bytes differ from the recording");
  state.SetLabel(std::to_string(stream.size()) + "-byte stream, " + std::to_string(recording.size()) +
                 " bytes out; targets: helper under 200 us, ratio under 1.5");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recording.size()));
}
BENCHMARK(BM_DecompressGhostStream)->Unit(benchmark::kMicrosecond);

}  // namespace
