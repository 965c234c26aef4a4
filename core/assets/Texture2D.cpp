#include "core/assets/Texture2D.h"

#include <algorithm>
#include <array>

namespace Orvandel::Assets {

namespace {

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}
uint32_t Big16(const std::vector<uint8_t>& b, size_t at) { return (uint32_t(b[at]) << 8) | uint32_t(b[at + 1]); }

bool PngSize(const std::vector<uint8_t>& b, uint32_t& w, uint32_t& h) {
  static constexpr std::array<uint8_t, 8> mark{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || !std::equal(mark.begin(), mark.end(), b.begin())) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  w = Big32(b, 16);
  h = Big32(b, 20);
  return true;
}

bool JpegSize(const std::vector<uint8_t>& b, uint32_t& w, uint32_t& h) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return false;
    const uint8_t marker = b[at + 1];
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const uint32_t length = Big16(b, at + 2);
    if (length < 2) return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return false;
      h = Big16(b, at + 5);
      w = Big16(b, at + 7);
      return true;
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  uint32_t w = 0, h = 0;
  if (!PngSize(bytes, w, h) && !JpegSize(bytes, w, h)) return false;
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width_ = static_cast<int32_t>(w);
  height_ = static_cast<int32_t>(h);
  bytes_ = bytes;
  return true;
}

}  // namespace Orvandel::Assets
