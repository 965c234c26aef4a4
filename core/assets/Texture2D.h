#pragma once
// A picture in memory: 8-bit RGBA pixels, rows from the top, decoded from
// PNG or JPEG bytes or set pixel by pixel, written out as PNG, and shown by
// the window under a resource path of its choosing. Showing shares the
// pixels with the window rather than copying them; a later change copies
// them first, so what is shown changes only when shown again.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvandel::Assets {

class Texture2D {
 public:
  // A blank (transparent) picture of that size.
  Texture2D(int32_t width, int32_t height);
  // Copies share the pixels until one of them changes; a move copies too,
  // so no picture is left without pixels.
  Texture2D(const Texture2D&) = default;
  Texture2D& operator=(const Texture2D&) = default;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Width * Height * 4 bytes: R, G, B, A.
  const std::vector<uint8_t>& Pixels() const { return *pixels_; }
  // R, G, B, A of the pixel at column x, row y from the top; zeros outside.
  std::array<uint8_t, 4> GetPixel(int32_t x, int32_t y) const;

  // Decodes PNG or JPEG bytes and takes their size and pixels; false (the
  // texture unchanged, the reason in LastError) for anything else.
  bool LoadImage(const std::vector<uint8_t>& bytes);
  const std::string& LastError() const { return lastError_; }

  // R, G, B, A of the pixel at column x, row y from the top; ignored outside.
  void SetPixel(int32_t x, int32_t y, std::array<uint8_t, 4> rgba);
  // The picture as PNG bytes; nothing for an empty picture.
  std::optional<std::vector<uint8_t>> EncodeToPNG() const;
  // Lets the window draw the picture as it stands now in place of the
  // resource file at the path ("Sprites/<collection>/<sprite>"); call
  // again after a change. False for an empty picture.
  bool ShowAs(const std::string& resourcePath) const;

 private:
  int32_t width_;
  int32_t height_;
  // Never null; shared with the window once shown.
  std::shared_ptr<std::vector<uint8_t>> pixels_;
  std::string lastError_;
};

}  // namespace Orvandel::Assets
