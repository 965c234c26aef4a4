/*
 * Checks that PNG and JPEG bytes decode to rows of RGBA, four bytes a pixel, and that bad bytes
 * give an error and an empty image. Well-formed input comes from the encoder where it can write
 * the layout, and from a small PNG builder where it cannot. The broken inputs are made by cutting
 * or overwriting bytes of encoded files at offsets fixed by the PNG format. One input is decoded
 * in a child process, because a decoder that loops cannot be stopped from inside the test.
 */
#include "engine/image/ImageDecoder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/image/ImageEncoder.h"

namespace Engine {
namespace {

// Reads two digits per byte; the bound i + 1 drops an odd digit at the end instead of reading a
// half pair.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// A PNG of any layout the encoder does not write: the rows are given raw,
// each with its filter byte.
std::vector<uint8_t> MakePng(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour,
                             const std::vector<uint8_t>& rows, const std::vector<uint8_t>& palette = {},
                             const std::vector<uint8_t>& transparency = {}) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&png](const char* type, const std::vector<uint8_t>& body) {
    // The length field counts the body alone, without the type or the CRC.
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(n >> shift));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    // The CRC covers the type and the body but not the length, which is why the two are joined in
    // one buffer first.
    const uLong crc = crc32(0, typed.data(), static_cast<uInt>(typed.size()));
    for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(crc >> shift));
  };
  std::vector<uint8_t> header;
  for (uint32_t v : {width, height})
    for (int shift : {24, 16, 8, 0}) header.push_back(static_cast<uint8_t>(v >> shift));
  // After depth and colour type come compression, filter and interlace methods; zero for the last
  // means the rows are not interlaced.
  header.insert(header.end(), {depth, colour, 0, 0, 0});
  chunk("IHDR", header);
  // PNG wants the palette before the transparency table, and both before the image data, so the
  // order of these calls matters.
  if (!palette.empty()) chunk("PLTE", palette);
  if (!transparency.empty()) chunk("tRNS", transparency);
  // compressBound gives the worst case for the buffer; compress then overwrites packedSize with
  // the real length, and the resize keeps unused bytes out of IDAT.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
  packed.resize(packedSize);
  chunk("IDAT", packed);
  chunk("IEND", {});
  return png;
}

// Red, green / blue, half-transparent white: every channel differs.
const std::vector<uint8_t> kPixels2x2 = {
    255, 0, 0, 255,  0, 255, 0, 255,
    0, 0, 255, 255,  255, 255, 255, 128,
};

TEST(ImageDecoderTest, PngKeepsEveryPixelAndItsAlpha) {
  const auto png = ImageEncoder::EncodePng(2, 2, kPixels2x2);
  ASSERT_TRUE(png);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(ImageDecoder::Decode(*png, image, error)) << error;
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // The white pixel with alpha 128 would come back as about 128, 128, 128 if colours were
  // multiplied by alpha on the way.
  EXPECT_EQ(image.pixels, kPixels2x2);
}

TEST(ImageDecoderTest, JpegDecodesToOpaqueColoursCloseToTheSource) {
  // A flat colour survives the lossy coding within a few steps.
  std::vector<uint8_t> orange;
  for (int i = 0; i < 8 * 4; ++i) orange.insert(orange.end(), {230, 120, 20, 255});
  const auto jpeg = ImageEncoder::EncodeJpeg(8, 4, orange, 95);
  ASSERT_TRUE(jpeg);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(ImageDecoder::Decode(*jpeg, image, error)) << error;
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 4);
  // Stops the test on a wrong size, since the loop below indexes both buffers with the same i.
  ASSERT_EQ(image.pixels.size(), orange.size());
  for (size_t i = 0; i < orange.size(); ++i) EXPECT_NEAR(image.pixels[i], orange[i], 6) << "byte " << i;
}

TEST(ImageDecoderTest, BrokenDataGivesAnErrorNotACrash) {
  const auto png = *ImageEncoder::EncodePng(2, 2, kPixels2x2);
  std::vector<uint8_t> jpeg = *ImageEncoder::EncodeJpeg(2, 2, kPixels2x2);
  // A PNG header asking for 100000 x 100000 pixels.
  std::vector<uint8_t> huge = png;
  // Width starts at byte 16, after the 8-byte signature and the length and type of IHDR, and
  // height at byte 20. Both are big-endian: 0x000186A0 is 100000.
  huge[16] = 0; huge[17] = 1; huge[18] = 0x86; huge[19] = 0xA0;
  huge[20] = 0; huge[21] = 1; huge[22] = 0x86; huge[23] = 0xA0;
  // 8192 x 8192: each side allowed, the whole too large.
  std::vector<uint8_t> square = png;
  // 0x2000 is 8192, so the picture would hold 67108864 pixels, or 256 MiB as RGBA.
  square[16] = 0; square[17] = 0; square[18] = 0x20; square[19] = 0;
  square[20] = 0; square[21] = 0; square[22] = 0x20; square[23] = 0;
  std::vector<uint8_t> corrupt = png;
  // Byte 33 is the first after IHDR (8 of signature, 25 of chunk) and the last 12 bytes are IEND,
  // so the header and the end mark stay intact while what lies between is changed.
  for (size_t i = 33; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
  const std::string gif = "GIF89a\x02\x00\x02\x00";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}},
      {"another format", std::vector<uint8_t>(gif.begin(), gif.end())},
      {"png cut after the header", std::vector<uint8_t>(png.begin(), png.begin() + 30)},
      {"png with a scrambled body", corrupt},
      {"png asking for a huge size", huge},
      {"png asking for too many pixels", square},
      {"jpeg cut in half", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
      {"jpeg mark alone", std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage image;
    // A leftover value, so the check for 0 below proves that a failed decode resets the image it
    // was given.
    image.width = 7;
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(c.bytes, image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
}

TEST(ImageDecoderTest, EveryPngLayoutBecomesRgba) {
  struct Case {
    const char* name;
    std::vector<uint8_t> png;
    std::vector<uint8_t> rgba;
  };
  // Every row of raw data begins with filter byte 0. In one-bit grey, 0x40 is 01000000, so the
  // first pixel is 0 and the second is 1, which widens to 255. The transparency table covers entry
  // 0 alone, leaving entry 1 opaque. Sixteen-bit samples keep their high byte: 0xABCD becomes
  // 0xAB.
  const Case cases[] = {
      {"grey", MakePng(2, 1, 8, 0, {0, 0x10, 0xF0}), {0x10, 0x10, 0x10, 255, 0xF0, 0xF0, 0xF0, 255}},
      {"grey with alpha", MakePng(1, 1, 8, 4, {0, 0x40, 0x80}), {0x40, 0x40, 0x40, 0x80}},
      {"one-bit grey", MakePng(2, 1, 1, 0, {0, 0x40}), {0, 0, 0, 255, 255, 255, 255, 255}},
      {"palette with a transparent entry", MakePng(2, 1, 8, 3, {0, 0, 1}, {1, 2, 3, 200, 100, 50}, {0}),
       {1, 2, 3, 0, 200, 100, 50, 255}},
      {"sixteen-bit rgb", MakePng(1, 1, 16, 2, {0, 0xAB, 0xCD, 0x12, 0x34, 0xFF, 0xFF}), {0xAB, 0x12, 0xFF, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(ImageDecoder::Decode(c.png, image, error)) << error;
    EXPECT_EQ(image.pixels, c.rgba);
  }
}

TEST(ImageDecoderTest, APngClaimingMoreDataThanItHasIsRefusedAtOnce) {
  // A damaged picture met on the asset path: its IDAT chunk claims almost
  // 2 GB and 97 bytes follow.
  const std::vector<uint8_t> png = FromHex(
      "89504e470d0a1a0a0000000d4948445200000021000000070806000000861124447400000049444154289105c151481b671c"
      "00f099ef7fde1c1736217928f7854cee0b52b83c0ce2c3f042190006431f06fae44919668c816500eb539531eaded68d82c2"
      "9c11d992766d55d8c040d57332bc6c3862b78e649bbdafb5e3be5b90eaa87a1993ef1fb2df8f");
  // Guards the literal against a lost digit: 8 bytes of signature, 25 of IHDR, 8 of IDAT length
  // and type, then the 97 that follow.
  ASSERT_EQ(png.size(), 138u);
  // Under a CPU ceiling far above what any decode needs, so a decoder that
  // spins on it fails here instead of stalling the run (the time it takes
  // is measured in bench/).
  const pid_t pid = fork();
  if (pid == 0) {
    // The limit counts seconds of processor time, not elapsed time, so a busy machine does not
    // trip it; set in the child, it leaves the test program itself unlimited.
    const rlimit ceiling{3, 3};
    setrlimit(RLIMIT_CPU, &ceiling);
    DecodedImage image;
    std::string error;
    const bool decoded = ImageDecoder::Decode(png, image, error);
    // A failed expectation in the child would not reach the parent's results, so the outcome
    // travels as the exit code. _exit skips the exit handlers and buffered output copied from the
    // parent.
    _exit(!decoded && !error.empty() && image.pixels.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by the limit did not exit normally, which tells a spinning decoder from one
  // that returned a wrong answer with code 1.
  ASSERT_TRUE(WIFEXITED(status)) << "the decoder was stopped by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ImageEncoderTest, RefusesPixelsThatDoNotMatchTheSize) {
  // 2 x 2 RGBA needs 16 bytes, so 15 is one short. The calls below pair an empty buffer with a
  // zero and a negative side.
  EXPECT_FALSE(ImageEncoder::EncodePng(2, 2, std::vector<uint8_t>(15)));
  EXPECT_FALSE(ImageEncoder::EncodePng(0, 2, {}));
  EXPECT_FALSE(ImageEncoder::EncodeJpeg(-1, 1, {}));
}

}  // namespace
}  // namespace Engine
