#include "engine/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace Engine {

namespace {

uint32_t Big32(const uint8_t* b) {
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}
uint32_t Big16(const uint8_t* b) { return (uint32_t(b[0]) << 8) | uint32_t(b[1]); }

enum class Kind { None, Png, Jpeg };

// The size the header announces, read before anything is allocated for it.
Kind Sniff(const uint8_t* b, size_t size, uint32_t& w, uint32_t& h) {
  static constexpr std::array<uint8_t, 8> pngMark{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 24 && std::equal(pngMark.begin(), pngMark.end(), b)) {
    if (std::memcmp(b + 12, "IHDR", 4) != 0) return Kind::None;
    w = Big32(b + 16);
    h = Big32(b + 20);
    return Kind::Png;
  }
  if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return Kind::None;
  size_t at = 2;
  while (at + 4 <= size) {
    if (b[at] != 0xFF) return Kind::None;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const uint32_t length = Big16(b + at + 2);
    if (length < 2) return Kind::None;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > size) return Kind::None;
      h = Big16(b + at + 5);
      w = Big16(b + at + 7);
      return Kind::Jpeg;
    }
    at += 2 + length;
  }
  return Kind::None;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

bool ImageDecoder::Decode(const uint8_t* data, size_t size, DecodedImage& image, std::string& error) {
  image = {};
  if (!data || size == 0) {
    error = "No image data.";
    return false;
  }
  uint32_t w = 0, h = 0;
  const Kind kind = Sniff(data, size, w, h);
  if (kind == Kind::None) {
    error = "The data is neither a PNG nor a JPEG image.";
    return false;
  }
  if (w == 0 || h == 0 || w > uint32_t(MaxSide) || h > uint32_t(MaxSide) || int64_t(w) * int64_t(h) > MaxPixels) {
    error = "The image size " + std::to_string(w) + "x" + std::to_string(h) + " is not supported.";
    return false;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
  if (!stream) {
    error = std::string("Could not read the image data: ") + SDL_GetError();
    return false;
  }
  // The loader closes the stream; the type keeps other formats out.
  Surface loaded(IMG_LoadTyped_RW(stream, 1, kind == Kind::Png ? "PNG" : "JPG"));
  if (!loaded) {
    error = std::string("Could not decode the image: ") + IMG_GetError();
    return false;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = std::string("Could not convert the image: ") + SDL_GetError();
    return false;
  }
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > MaxSide || rgba->h > MaxSide ||
      int64_t(rgba->w) * int64_t(rgba->h) > MaxPixels) {
    error = "The decoded image has an unsupported size.";
    return false;
  }
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(row * static_cast<size_t>(rgba->h));
  const bool locked = SDL_MUSTLOCK(rgba.get());
  if (locked) SDL_LockSurface(rgba.get());
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.pixels.data() + row * static_cast<size_t>(y), source + static_cast<size_t>(rgba->pitch) * y, row);
  }
  if (locked) SDL_UnlockSurface(rgba.get());
  return true;
}

}  // namespace Engine
