#include "engine/image/ImageEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace Engine {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

template <class Save>
std::optional<std::vector<uint8_t>> Encode(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                           Save save) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
  const size_t row = static_cast<size_t>(width) * 4;
  if (pixels.size() != row * static_cast<size_t>(height)) return std::nullopt;
  // SDL only reads the pixels here, but its surface takes a mutable pointer.
  std::vector<uint8_t> copy = pixels;
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      copy.data(), width, height, 32, static_cast<int>(row), SDL_PIXELFORMAT_RGBA32));
  if (!surface) return std::nullopt;
  // A picture this small never compresses to more than its raw size plus
  // the format's headers.
  std::vector<uint8_t> out(pixels.size() * 2 + 65536);
  SDL_RWops* stream = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  if (!stream) return std::nullopt;
  const int result = save(surface.get(), stream);
  const Sint64 written = SDL_RWtell(stream);
  SDL_RWclose(stream);
  if (result != 0 || written <= 0) return std::nullopt;
  out.resize(static_cast<size_t>(written));
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> ImageEncoder::EncodePng(int32_t width, int32_t height,
                                                            const std::vector<uint8_t>& pixels) {
  return Encode(width, height, pixels, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::optional<std::vector<uint8_t>> ImageEncoder::EncodeJpeg(int32_t width, int32_t height,
                                                             const std::vector<uint8_t>& pixels, int quality) {
  return Encode(width, height, pixels,
                [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, quality); });
}

}  // namespace Engine
