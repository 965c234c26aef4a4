#pragma once
// MPEG audio (MP3) decoded whole with libmpg123 into a clip that carries its
// samples and its true length. Downloaded songs and audio ads become these
// clips: the window's mixer plays their samples, and headless the source
// counts the length as for any clip.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The audio kinds a download may be asked to decode.
enum class AudioType : int32_t { UNKNOWN = 0, MPEG = 13 };

// A clip made at run time from decoded audio: 16-bit signed samples,
// interleaved by channel.
class DecodedAudioClip final : public AudioClip {
 public:
  DecodedAudioClip(std::string name, int32_t sampleRate, int32_t channels, std::vector<int16_t> samples);

  int32_t SampleRate() const { return sampleRate_; }
  int32_t Channels() const { return channels_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  int32_t sampleRate_;
  int32_t channels_;
  std::vector<int16_t> samples_;
};

class MpegDecoder {
 public:
  // The most decoded sample bytes a clip may hold: ten minutes of 48 kHz
  // stereo, more than any song or ad runs. A download is outside input, and
  // a few MB at a low bit rate could otherwise decode to gigabytes.
  static constexpr size_t MaxDecodedBytes = size_t{10} * 60 * 48000 * 2 * sizeof(int16_t);

  // Nothing (and why, in `error` when given) for bytes that hold no MPEG
  // audio frame, that stop decoding part way or that decode to more than
  // maxBytes of samples.
  static std::shared_ptr<DecodedAudioClip> Decode(std::string_view bytes, std::string name, std::string* error = nullptr,
                                                  size_t maxBytes = MaxDecodedBytes);
};

}  // namespace Engine
