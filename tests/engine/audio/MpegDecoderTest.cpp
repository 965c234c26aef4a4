// MPEG audio decoded whole: silent MP3 frames give a clip of their length,
// anything else nothing and a reason.

#include "engine/audio/MpegDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SilentMpeg.h"

namespace Engine {
namespace {

TEST(MpegDecoderTest, FramesBecomeAClipOfTheirLength) {
  for (int frames : {2, 10, 400}) {
    std::string error;
    const auto clip = MpegDecoder::Decode(TestSupport::SilentMpeg(frames), "song", &error);
    ASSERT_NE(clip, nullptr) << frames << ": " << error;
    EXPECT_EQ(clip->Name(), "song");
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    // The tolerance of 0.0001 s is about four samples at 44100 Hz, far less than one frame, so a
    // dropped or doubled frame fails even in the 400-frame clip.
    EXPECT_NEAR(clip->Length(), TestSupport::SilentMpegSeconds(frames), 0.0001) << frames << ": " << clip->Samples().size();
    EXPECT_EQ(clip->Samples().size() % static_cast<size_t>(clip->Channels()), 0u);
    // ASSERT stops at the first sample that isn't zero, so a bad decode doesn't report a failure
    // for every sample after it.
    for (int16_t sample : clip->Samples()) ASSERT_EQ(sample, 0);
  }
}

TEST(MpegDecoderTest, BytesWithoutAudioGiveNothingAndWhy) {
  const std::string truncated = TestSupport::SilentMpeg(1).substr(0, 3);
  // The cut frame has three bytes, fewer than the four of an MPEG frame header. A run of 0x55 has
  // no two set bits side by side, so it can't hold the eleven in a row that mark a frame's start.
  for (const std::string& bytes : {std::string(), std::string("<html>not a song</html>"), truncated,
                                   std::string(4096, '\x55')}) {
    std::string error;
    EXPECT_EQ(MpegDecoder::Decode(bytes, "x", &error), nullptr) << bytes.size();
    EXPECT_FALSE(error.empty()) << bytes.size();
  }
}

TEST(MpegDecoderTest, AClipPastTheCapIsRefused) {
  const std::string bytes = TestSupport::SilentMpeg(10);
  std::string error;
  const auto whole = MpegDecoder::Decode(bytes, "song", &error);
  ASSERT_NE(whole, nullptr) << error;
  // The cap counts bytes of 16-bit samples, so the size measured here is the exact border for the
  // two calls below.
  const size_t decoded = whole->Samples().size() * sizeof(int16_t);
  // Exactly at the cap still fits; one byte under it, nothing and why.
  ASSERT_NE(MpegDecoder::Decode(bytes, "song", &error, decoded), nullptr) << error;
  EXPECT_EQ(MpegDecoder::Decode(bytes, "song", &error, decoded - 1), nullptr);
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
