/*
 * Checks that a pixel buffer matches its stated size, then hands it to SdlPictures to be written
 * as PNG or JPEG; a mismatch returns nothing without reaching the encoder.
 */
#include "engine/image/ImageEncoder.h"

#include "engine/platform/SdlPictures.h"

namespace Engine {

namespace {

bool Fits(int32_t width, int32_t height, const std::vector<uint8_t>& pixels) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  // Computed in size_t and compared for equality: a 2x3 picture needs 24 bytes, and a longer
  // buffer is refused like a shorter one.
  return pixels.size() == static_cast<size_t>(width) * 4 * static_cast<size_t>(height);
}

}  // namespace

std::optional<std::vector<uint8_t>> ImageEncoder::EncodePng(int32_t width, int32_t height,
                                                            const std::vector<uint8_t>& pixels) {
  if (!Fits(width, height, pixels)) return std::nullopt;
  return SdlPictures::EncodePng(width, height, pixels);
}

std::optional<std::vector<uint8_t>> ImageEncoder::EncodeJpeg(int32_t width, int32_t height,
                                                             const std::vector<uint8_t>& pixels, int quality) {
  if (!Fits(width, height, pixels)) return std::nullopt;
  return SdlPictures::EncodeJpeg(width, height, pixels, quality);
}

}  // namespace Engine
