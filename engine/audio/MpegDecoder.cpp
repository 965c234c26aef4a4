/*
 * Decodes a whole MPEG audio stream held in memory into a clip of 16-bit samples, using libmpg123
 * in feed mode. Decode feeds all bytes once, then reads blocks until the decoder is done or asks
 * for more. The clip's length follows from the number of samples, not from a header. A failure
 * returns null and puts the reason in error when the caller passed one.
 */
#include "engine/audio/MpegDecoder.h"

#include <mpg123.h>

#include <array>
#include <string>

namespace Engine {
namespace {

// Frees the decoder on each return path of Decode, the failing ones included.
struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using DecoderHandle = std::unique_ptr<mpg123_handle, HandleDeleter>;

float LengthOf(size_t samples, int32_t rate, int32_t channels) {
  // The count covers all channels: 88200 stereo samples are 44100 per channel, which at 44100 Hz
  // is 1 second. An invalid rate or channel count gives 0 instead of a division by zero.
  return rate > 0 && channels > 0 ? static_cast<float>(static_cast<double>(samples / static_cast<size_t>(channels)) / rate)
                                  : 0.0f;
}

}  // namespace

// The base class is initialised before the members, so the samples are counted before they are
// moved away.
DecodedAudioClip::DecodedAudioClip(std::string name, int32_t sampleRate, int32_t channels, std::vector<int16_t> samples)
    : AudioClip(std::move(name), LengthOf(samples.size(), sampleRate, channels)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {}

std::shared_ptr<DecodedAudioClip> MpegDecoder::Decode(std::string_view bytes, std::string name, std::string* error,
                                                      size_t maxBytes) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  int code = MPG123_OK;
  DecoderHandle decoder(mpg123_new(nullptr, &code));
  if (!decoder) return fail(std::string("cannot start the MPEG decoder: ") + mpg123_plain_strerror(code));
  // Keeps the library from printing its own messages; errors reach the caller through the error
  // string.
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Every rate the library knows, always as 16-bit samples.
  mpg123_format_none(decoder.get());
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open_feed(decoder.get()) != MPG123_OK) return fail(mpg123_strerror(decoder.get()));
  if (mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK)
    return fail(mpg123_strerror(decoder.get()));

  std::vector<int16_t> samples;
  long rate = 0;
  int channels = 0;
  std::array<int16_t, 4608> buffer{};
  for (;;) {
    size_t done = 0;
    code = mpg123_read(decoder.get(), reinterpret_cast<unsigned char*>(buffer.data()), sizeof(buffer), &done);
    // The decoder announces the format with this code, so rate and channels stay 0 until a frame
    // has been recognised.
    if (code == MPG123_NEW_FORMAT) {
      int encoding = 0;
      mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
    }
    // done is in bytes and can be above 0 even when the code says the stream has ended, so the
    // samples are stored before the code is judged.
    const size_t read = done / sizeof(int16_t);
    // Checked before the block is added, so the stored samples stay within maxBytes. With a limit
    // of 10000, one full block of 9216 bytes fits and a second fails.
    if ((samples.size() + read) * sizeof(int16_t) > maxBytes)
      return fail("decodes to more than " + std::to_string(maxBytes) + " bytes of samples");
    samples.insert(samples.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(read));
    // Everything was fed at once: asking for more is the end of the stream.
    if (code == MPG123_NEED_MORE || code == MPG123_DONE) break;
    if (code != MPG123_OK && code != MPG123_NEW_FORMAT) return fail(mpg123_strerror(decoder.get()));
  }
  // Input without a recognisable frame can end the loop without an error code; it is refused here
  // rather than returned as a silent clip.
  if (rate <= 0 || channels <= 0 || samples.empty()) return fail("no MPEG audio frame");
  return std::make_shared<DecodedAudioClip>(std::move(name), static_cast<int32_t>(rate), channels, std::move(samples));
}

}  // namespace Engine
