/*
 * Decodes and encodes pictures with SDL_image, which is opened on first use, over memory streams
 * instead of files. Both decoders wrap the bytes in a stream, let SDL_image produce a surface and
 * pass it to CopyAsRgba, which checks the size and packs the rows. Both encoders share Encode and
 * differ only in the save call they hand it. Each entry point calls LoadImageLibrary first,
 * because that also loads SDL, which every other helper here needs.
 */
#include "engine/platform/SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SharedLibrary.h"

namespace Engine::SdlPictures {

namespace {

// SDL_image and the format libraries behind it load with the first picture
// that needs them: most runs never read a JPEG or an SVG or write a file.
struct ImageFunctions {
  decltype(&::IMG_LoadTyped_RW) IMG_LoadTyped_RW;
  decltype(&::IMG_LoadSVG_RW) IMG_LoadSVG_RW;
  decltype(&::IMG_SavePNG_RW) IMG_SavePNG_RW;
  decltype(&::IMG_SaveJPG_RW) IMG_SaveJPG_RW;
};

// Null when the library or one of its functions is missing.
const ImageFunctions* LoadImageLibrary() {
  // Runs once per process, and a failure is remembered as well, so a missing library is not
  // searched for with every picture.
  static const std::optional<ImageFunctions> loaded = []() -> std::optional<ImageFunctions> {
    // Static so that the library object outlives this lambda, as the function pointers kept in
    // loaded point into it.
    static SharedLibrary library;
    // SDL first: the surfaces and streams around SDL_image's calls are its.
    if (!LoadSdl() || !library.Open("libSDL2_image-2.0.so.0")) return std::nullopt;
    ImageFunctions f{};
    const bool all = library.Resolve("IMG_LoadTyped_RW", f.IMG_LoadTyped_RW) &&
                     library.Resolve("IMG_LoadSVG_RW", f.IMG_LoadSVG_RW) &&
                     library.Resolve("IMG_SavePNG_RW", f.IMG_SavePNG_RW) &&
                     library.Resolve("IMG_SaveJPG_RW", f.IMG_SaveJPG_RW);
    if (!all) return std::nullopt;
    return f;
  }();
  return loaded ? &*loaded : nullptr;
}

constexpr const char* kNoImageLibrary = "SDL_image is not available";

// unique_ptr calls this only for a surface that is not null. It goes through Sdl(), so a Surface
// may hold something only after SDL was loaded.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { Sdl().SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The stream reads the caller's memory without copying it, so data must stay alive until the
// stream is closed. SDL takes the size as an int, hence the cap. For empty data SDL gives a null
// stream.
SDL_RWops* ReadStream(const uint8_t* data, size_t size) {
  return Sdl().SDL_RWFromConstMem(data, static_cast<int>(std::min<size_t>(size, INT_MAX)));
}

// Whatever layout SDL_image decoded into, as tightly packed RGBA rows.
bool CopyAsRgba(Surface loaded, DecodedImage& image, std::string& error) {
  // RGBA32 names the byte order R, G, B, A in memory on any machine, which is what DecodedImage's
  // rows need.
  Surface rgba(Sdl().SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = std::string("Could not convert the image: ") + Sdl().SDL_GetError();
    return false;
  }
  // Checked before the resize, so an oversized picture allocates no pixels here and leaves image
  // untouched. The product is taken in 64 bits because two int sides could overflow.
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > ImageDecoder::MaxSide || rgba->h > ImageDecoder::MaxSide ||
      int64_t(rgba->w) * int64_t(rgba->h) > ImageDecoder::MaxPixels) {
    error = "The decoded image has an unsupported size.";
    return false;
  }
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(row * static_cast<size_t>(rgba->h));
  const bool locked = SDL_MUSTLOCK(rgba.get());
  if (locked) Sdl().SDL_LockSurface(rgba.get());
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  // Copied row by row because a surface's pitch may be larger than the row: a width of 3 needs 12
  // bytes, and whatever the pitch adds is skipped.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixels.data() + row * static_cast<size_t>(y), source + static_cast<size_t>(rgba->pitch) * y, row);
  if (locked) Sdl().SDL_UnlockSurface(rgba.get());
  return true;
}

// Draws the pixels into a memory stream through save, which returns 0 on success and must leave
// the stream open. pixels must hold height full rows, as SDL gets only a pointer and the row
// length.
template <class Save>
std::optional<std::vector<uint8_t>> Encode(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                           Save save) {
  const size_t row = static_cast<size_t>(width) * 4;
  // SDL only reads the pixels here, but its surface takes a mutable pointer.
  std::vector<uint8_t> copy = pixels;
  // The surface uses the bytes of copy in place. copy is declared first and is therefore destroyed
  // after the surface.
  Surface surface(Sdl().SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, static_cast<int>(row),
                                                     SDL_PIXELFORMAT_RGBA32));
  if (!surface) return std::nullopt;
  // A picture never compresses to more than its raw size plus the format's
  // headers.
  std::vector<uint8_t> out(pixels.size() * 2 + 65536);
  SDL_RWops* stream = Sdl().SDL_RWFromMem(out.data(), static_cast<int>(std::min<size_t>(out.size(), INT_MAX)));
  if (!stream) return std::nullopt;
  const int result = save(surface.get(), stream);
  // The position after saving is the length of the encoded picture. It has to be read before the
  // close, which frees the stream.
  const Sint64 written = Sdl().SDL_RWtell(stream);
  Sdl().SDL_RWclose(stream);
  if (result != 0 || written <= 0) return std::nullopt;
  // Cuts the unused rest of the buffer, so that the vector's size is the picture's size.
  out.resize(static_cast<size_t>(written));
  return out;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& image, std::string& error) {
  const ImageFunctions* img = LoadImageLibrary();
  if (!img) {
    error = kNoImageLibrary;
    return false;
  }
  SDL_RWops* stream = ReadStream(data, size);
  if (!stream) {
    error = std::string("Could not read the image data: ") + Sdl().SDL_GetError();
    return false;
  }
  // The loader closes the stream; the type keeps other formats out.
  Surface loaded(img->IMG_LoadTyped_RW(stream, 1, "JPG"));
  if (!loaded) {
    error = std::string("Could not decode the image: ") + Sdl().SDL_GetError();
    return false;
  }
  return CopyAsRgba(std::move(loaded), image, error);
}

bool DecodeSvg(const uint8_t* data, size_t size, DecodedImage& image, std::string& error) {
  const ImageFunctions* img = LoadImageLibrary();
  if (!img) {
    error = kNoImageLibrary;
    return false;
  }
  SDL_RWops* stream = ReadStream(data, size);
  Surface loaded(stream ? img->IMG_LoadSVG_RW(stream) : nullptr);
  // Unlike the JPEG call, which is told to close its stream, IMG_LoadSVG_RW leaves it open, so it
  // is closed here whether or not loading worked. A null stream ends in the same error as
  // unreadable data.
  if (stream) Sdl().SDL_RWclose(stream);
  if (!loaded) {
    error = std::string("not a readable SVG picture: ") + Sdl().SDL_GetError();
    return false;
  }
  return CopyAsRgba(std::move(loaded), image, error);
}

std::optional<std::vector<uint8_t>> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& pixels) {
  const ImageFunctions* img = LoadImageLibrary();
  if (!img) return std::nullopt;
  // The 0 tells SDL_image not to close the stream, because Encode still asks for its position; the
  // JPEG call does the same.
  return Encode(width, height, pixels, [img](SDL_Surface* s, SDL_RWops* rw) { return img->IMG_SavePNG_RW(s, rw, 0); });
}

std::optional<std::vector<uint8_t>> EncodeJpeg(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                               int quality) {
  const ImageFunctions* img = LoadImageLibrary();
  if (!img) return std::nullopt;
  return Encode(width, height, pixels,
                [img, quality](SDL_Surface* s, SDL_RWops* rw) { return img->IMG_SaveJPG_RW(s, rw, 0, quality); });
}

}  // namespace Engine::SdlPictures
