/*
 * Reads audio into interleaved float samples and measures them. DecodeOgg calls vorbisfile through
 * function pointers found at run time, while ReadRawSigned16 takes headerless PCM whose format the
 * caller supplies. Both give a Sound, which the level, loudness, step and burst functions read
 * without changing. Levels share ToDb and one silence value, minus infinity, so an empty sound
 * compares as quieter than any real one.
 */
#include "tests/support/SoundMeasures.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <fstream>
#include <limits>
#include <numbers>

#include "engine/platform/SharedLibrary.h"

namespace Quenthal::Testing {

namespace {

// The pointer types are taken from the header's declarations, so a call is checked against the
// real signature although the function is found by name at run time.
struct VorbisFile {
  decltype(&::ov_fopen) ov_fopen;
  decltype(&::ov_info) ov_info;
  decltype(&::ov_read_float) ov_read_float;
  decltype(&::ov_clear) ov_clear;
};

// Tries the library once per process and keeps the outcome, so after a failure each later call
// returns null without trying again.
const VorbisFile* LoadVorbisFile() {
  static const std::optional<VorbisFile> loaded = []() -> std::optional<VorbisFile> {
    // Static so that the library object outlives this lambda; the resolved pointers lead into it.
    static Engine::SharedLibrary library;
    if (!library.Open("libvorbisfile.so.3")) return std::nullopt;
    VorbisFile f{};
    if (!library.Resolve("ov_fopen", f.ov_fopen) || !library.Resolve("ov_info", f.ov_info) ||
        !library.Resolve("ov_read_float", f.ov_read_float) || !library.Resolve("ov_clear", f.ov_clear))
      return std::nullopt;
    return f;
  }();
  return loaded ? &*loaded : nullptr;
}

constexpr double kSilence = -std::numeric_limits<double>::infinity();

// Converts a linear amplitude: 1 gives 0 dB, 0.5 about -6.02 dB. Zero takes the kSilence branch.
double ToDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : kSilence; }

// A biquad in direct form I, one per channel.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // The history shifts oldest first; setting x1 before x2 would lose a sample. State carries over
  // between calls, so samples must come in order and from one channel only.
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K-weighting (a high shelf for the head, then a
// high-pass), designed for any sample rate from their analogue parameters.
std::pair<Biquad, Biquad> KWeighting(double rate) {
  // Both stages use the bilinear transform, with the tangent mapping each corner frequency to the
  // sample rate. Dividing by a0 here is why Step has no a0 term.
  const double pi = std::numbers::pi;
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / rate);
  const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444;
  q = 0.5003270373238773;
  k = std::tan(pi * f0 / rate);
  a0 = 1.0 + k / q + k * k;
  // The numerator 1, -2, 1 sums to zero, so a constant offset in the sound adds nothing once the
  // filter has settled.
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  return {shelf, highPass};
}

}  // namespace

// Indices count frames, not samples, and an end past the sound is clamped: of 1000 frames,
// Slice(900, 2000) holds 100. An empty range still keeps rate and channels.
Sound Sound::Slice(size_t from, size_t to) const {
  Sound out{rate, channels, {}};
  to = std::min(to, Frames());
  if (from >= to) return out;
  const auto c = static_cast<size_t>(channels);
  out.samples.assign(samples.begin() + static_cast<std::ptrdiff_t>(from * c),
                     samples.begin() + static_cast<std::ptrdiff_t>(to * c));
  return out;
}

std::optional<Sound> DecodeOgg(const std::filesystem::path& file, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<Sound> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  const VorbisFile* ov = LoadVorbisFile();
  if (!ov) return fail("libvorbisfile.so.3 is not available");
  OggVorbis_File vf;
  if (ov->ov_fopen(file.c_str(), &vf) != 0) return fail("not an Ogg Vorbis file");
  // -1 asks for the current stream. Without info, channels stays 0, the loop below copies nothing,
  // and the check after it reports the failure.
  const vorbis_info* info = ov->ov_info(&vf, -1);
  Sound sound{info ? static_cast<int>(info->rate) : 0, info ? info->channels : 0, {}};
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // 4096 is an upper limit, and a call may return fewer frames. The buffers belong to the
    // library and hold one channel each, so they are interleaved into samples before the next
    // call.
    const long frames = ov->ov_read_float(&vf, &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames < 0) {
      // An opened vf holds the file and decoder state, so it must be cleared on this early return
      // too.
      ov->ov_clear(&vf);
      return fail("damaged at frame " + std::to_string(sound.Frames()));
    }
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][i]);
  }
  ov->ov_clear(&vf);
  if (sound.channels <= 0 || sound.rate <= 0) return fail("no stream information");
  return sound;
}

Sound ReadRawSigned16(const std::filesystem::path& file, int rate, int channels) {
  Sound sound{rate, channels, {}};
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Rounds down to whole frames: 11 stereo bytes hold 5 samples, of which 4 are kept. The division
  // needs a channel count above zero.
  const size_t count = bytes.size() / 2 / static_cast<size_t>(channels) * static_cast<size_t>(channels);
  sound.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    int16_t v;
    // Copying the bytes avoids reading an int16_t through a char pointer. Dividing by 32768 maps
    // the lowest value to exactly -1 and the highest to just under 1.
    std::memcpy(&v, bytes.data() + i * 2, 2);
    sound.samples[i] = static_cast<float>(v) / 32768.0f;
  }
  return sound;
}

double PeakDb(const Sound& sound) {
  double peak = 0;
  for (float s : sound.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return ToDb(peak);
}

// Averages over the samples of all channels together, so a full-scale sine reads about -3 dB and a
// full-scale square wave 0 dB.
double RmsDb(const Sound& sound) {
  if (sound.samples.empty()) return kSilence;
  double sum = 0;
  for (float s : sound.samples) sum += static_cast<double>(s) * s;
  return ToDb(std::sqrt(sum / static_cast<double>(sound.samples.size())));
}

double IntegratedLoudness(const Sound& sound) {
  const size_t frames = sound.Frames(), channels = static_cast<size_t>(sound.channels);
  if (frames == 0) return kSilence;
  // Squared K-weighted samples summed over the channels, per 100 ms step.
  const size_t step = static_cast<size_t>(sound.rate) / 10;
  // Frames after the last whole 100 ms step are left out. The rate must be at least 10, or step
  // would be zero.
  std::vector<double> steps(frames / step, 0.0);
  for (size_t c = 0; c < channels; ++c) {
    // Fresh filters for each channel, so no history leaks from one into the next.
    auto [shelf, highPass] = KWeighting(sound.rate);
    for (size_t i = 0; i < steps.size() * step; ++i) {
      const double y = highPass.Step(shelf.Step(sound.samples[i * channels + c]));
      steps[i / step] += y * y;
    }
  }
  // Blocks of 400 ms overlapping by three quarters.
  std::vector<double> blocks;
  // One second has 10 steps and so 7 blocks. A sound under 400 ms has none and measures as
  // silence.
  for (size_t i = 0; i + 4 <= steps.size(); ++i)
    blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / static_cast<double>(4 * step));
  const auto loudness = [](double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : kSilence; };
  // Averages power, not decibels, over the blocks louder than the gate; 0 when none pass, which
  // loudness turns into silence.
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    size_t n = 0;
    for (double b : blocks)
      if (loudness(b) > gate) {
        sum += b;
        ++n;
      }
    return n ? sum / static_cast<double>(n) : 0.0;
  };
  // The first pass drops blocks at or below -70, and the second those 10 below the mean of the
  // rest: a mean of -20 puts the gate at -30. The maximum keeps the gate from sinking under -70.
  const double relativeGate = loudness(gatedMean(-70.0)) - 10.0;
  return loudness(gatedMean(std::max(-70.0, relativeGate)));
}

// Works in linear amplitude: a last sample of 0.5 followed by a first of -0.25 is a step of 0.75.
double LoopStep(const Sound& sound) {
  const size_t frames = sound.Frames(), channels = static_cast<size_t>(sound.channels);
  double step = 0;
  if (frames < 2) return step;
  for (size_t c = 0; c < channels; ++c)
    step = std::max(step, static_cast<double>(std::fabs(sound.samples[c] - sound.samples[(frames - 1) * channels + c])));
  return step;
}

double StepPercentile(const Sound& sound, double percentile) {
  const size_t frames = sound.Frames(), channels = static_cast<size_t>(sound.channels);
  if (frames < 2) return 0;
  std::vector<float> steps;
  steps.reserve((frames - 1) * channels);
  for (size_t i = 1; i < frames; ++i)
    for (size_t c = 0; c < channels; ++c)
      steps.push_back(std::fabs(sound.samples[i * channels + c] - sound.samples[(i - 1) * channels + c]));
  // The index is truncated: the 50th percentile of 5 steps is index 2, the third smallest. The
  // percentile must lie within 0 to 100 to stay inside the list.
  const auto at = steps.begin() + static_cast<std::ptrdiff_t>(percentile / 100.0 * static_cast<double>(steps.size() - 1));
  // Puts only the wanted element in its sorted place, which is cheaper than a full sort.
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

std::vector<size_t> BurstPeaks(const Sound& sound, double thresholdDb, double apartSeconds) {
  constexpr double kDropDb = 12;  // how far a burst falls before the next may start
  std::vector<size_t> peaks;
  const size_t window = static_cast<size_t>(sound.rate) / 100, channels = static_cast<size_t>(sound.channels);
  if (window == 0) return peaks;
  // Converts the distance to windows, 100 to a second: 0.25 s is 25.
  const auto apart = static_cast<size_t>(apartSeconds * 100);
  bool inBurst = false;
  double peakDb = kSilence;
  size_t peakWindow = 0;
  for (size_t w = 0; (w + 1) * window <= sound.Frames(); ++w) {
    float peak = 0;
    for (size_t i = w * window * channels; i < (w + 1) * window * channels; ++i)
      peak = std::max(peak, std::fabs(sound.samples[i]));
    const double level = ToDb(peak);
    if (!inBurst) {
      // peakWindow still holds the last burst's loudest window here, so the distance runs from
      // that peak, not from where the burst ended.
      if (level > thresholdDb && (peaks.empty() || w >= peakWindow + apart)) {
        inBurst = true;
        peakDb = level;
        peakWindow = w;
        peaks.push_back(w * window);
      }
    } else if (level > peakDb) {
      peakDb = level;
      peakWindow = w;
      // A louder window moves the entry already listed, so a burst stays one entry however long it
      // rises.
      peaks.back() = w * window;
    } else if (level < peakDb - kDropDb || level <= thresholdDb) {
      // A burst peaking at -6 dB ends below -18 dB, or sooner at the threshold. The window that
      // ends it cannot start another.
      inBurst = false;
    }
  }
  return peaks;
}

}  // namespace Quenthal::Testing
