#pragma once
// Encodes RGBA pixels as PNG or JPEG bytes, for tools and tests that need a
// real picture file.

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class ImageEncoder {
 public:
  // pixels: width * height * 4 bytes (R, G, B, A), rows from the top.
  // Nothing when the sizes do not match or the encoder fails.
  static std::optional<std::vector<uint8_t>> EncodePng(int32_t width, int32_t height,
                                                       const std::vector<uint8_t>& pixels);
  // quality 0..100; the alpha channel is dropped.
  static std::optional<std::vector<uint8_t>> EncodeJpeg(int32_t width, int32_t height,
                                                        const std::vector<uint8_t>& pixels, int quality = 95);
};

}  // namespace Engine
