#include "engine/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/image/ImageEncoder.h"

namespace Engine {
namespace {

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
  ASSERT_EQ(image.pixels.size(), orange.size());
  for (size_t i = 0; i < orange.size(); ++i) EXPECT_NEAR(image.pixels[i], orange[i], 6) << "byte " << i;
}

TEST(ImageDecoderTest, BrokenDataGivesAnErrorNotACrash) {
  const auto png = *ImageEncoder::EncodePng(2, 2, kPixels2x2);
  std::vector<uint8_t> jpeg = *ImageEncoder::EncodeJpeg(2, 2, kPixels2x2);
  // A PNG header asking for 100000 x 100000 pixels.
  std::vector<uint8_t> huge = png;
  huge[16] = 0; huge[17] = 1; huge[18] = 0x86; huge[19] = 0xA0;
  huge[20] = 0; huge[21] = 1; huge[22] = 0x86; huge[23] = 0xA0;
  // 8192 x 8192: each side allowed, the whole too large.
  std::vector<uint8_t> square = png;
  square[16] = 0; square[17] = 0; square[18] = 0x20; square[19] = 0;
  square[20] = 0; square[21] = 0; square[22] = 0x20; square[23] = 0;
  std::vector<uint8_t> corrupt = png;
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
    image.width = 7;
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(c.bytes, image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
}

TEST(ImageEncoderTest, RefusesPixelsThatDoNotMatchTheSize) {
  EXPECT_FALSE(ImageEncoder::EncodePng(2, 2, std::vector<uint8_t>(15)));
  EXPECT_FALSE(ImageEncoder::EncodePng(0, 2, {}));
  EXPECT_FALSE(ImageEncoder::EncodeJpeg(-1, 1, {}));
}

}  // namespace
}  // namespace Engine
