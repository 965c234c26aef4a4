#pragma once
// Sound read back for checks: Ogg Vorbis files decoded whole (through the
// system's libvorbisfile, opened when first needed), the raw samples SDL's
// disk audio driver records, and the measures the checks compare: peak and
// RMS level in dBFS, integrated loudness in LUFS (K-weighted and gated, as
// ITU-R BS.1770 defines it) and the sample steps that show a click.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quenthal::Testing {

struct Sound {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, full scale is 1

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0; }
  // Frames [from, to) as a sound of their own.
  Sound Slice(size_t from, size_t to) const;
};

// The whole file; empty, with the reason in `error`, when it does not decode.
std::optional<Sound> DecodeOgg(const std::filesystem::path& file, std::string* error = nullptr);
// Signed 16-bit native-endian interleaved samples, as SDL's disk driver writes them.
Sound ReadRawSigned16(const std::filesystem::path& file, int rate, int channels);

// -inf for silence.
double PeakDb(const Sound& sound);
double RmsDb(const Sound& sound);
double IntegratedLoudness(const Sound& sound);

// The largest step between neighbouring samples of one channel across the
// loop point (last frame to first) and the given percentile of all steps
// inside the sound.
double LoopStep(const Sound& sound);
double StepPercentile(const Sound& sound, double percentile);

// The frames where separate bursts peak: the level (in 10 ms windows) rises
// above `thresholdDb`, at least `apartSeconds` after the last burst's peak
// and after that burst fell well below its peak.
std::vector<size_t> BurstPeaks(const Sound& sound, double thresholdDb, double apartSeconds);

}  // namespace Quenthal::Testing
