#pragma once
// A picture loaded from PNG or JPEG bytes. The renderer is not wired to it
// yet, so it keeps the encoded bytes and the size read from their header.

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvandel::Assets {

class Texture2D {
 public:
  Texture2D(int32_t width, int32_t height) : width_(width), height_(height) {}

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const std::vector<uint8_t>& EncodedBytes() const { return bytes_; }

  // Takes the size from a PNG or JPEG header; false (texture unchanged) for
  // anything else.
  bool LoadImage(const std::vector<uint8_t>& bytes);

 private:
  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> bytes_;
};

}  // namespace Orvandel::Assets
