#pragma once
// Decodes PNG and JPEG bytes into 8-bit RGBA pixels, rows from the top. No
// window or video device is needed. Bytes that are not a picture of a
// supported kind give an error text, never a crash, and the work a file can
// ask for is bounded by its own size and its allowed pixels: a damaged one
// is refused in milliseconds.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct DecodedImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A
};

class ImageDecoder {
 public:
  // Larger pictures are refused before anything is allocated for them: a
  // downloaded header of a few bytes could otherwise ask for gigabytes.
  static constexpr int32_t MaxSide = 8192;
  static constexpr int64_t MaxPixels = int64_t(4096) * 4096;

  // True with the picture in image; false with the reason in error.
  static bool Decode(const uint8_t* data, size_t size, DecodedImage& image, std::string& error);
  static bool Decode(const std::vector<uint8_t>& bytes, DecodedImage& image, std::string& error) {
    return Decode(bytes.data(), bytes.size(), image, error);
  }
};

}  // namespace Engine
