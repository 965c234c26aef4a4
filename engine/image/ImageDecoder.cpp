/*
 * Turns the bytes of a PNG or JPEG file into RGBA pixels in two stages. The header is read first
 * for kind and size, and a size out of bounds is refused before either decoder starts. PNG data
 * then goes through libpng, whose callbacks share one job object holding the input, the error text
 * and the pixel buffers; JPEG data is handed to SdlPictures. The caller's image receives a PNG's
 * pixels only after the whole picture has been read.
 */
#include "engine/image/ImageDecoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/platform/SdlPictures.h"

namespace Engine {

namespace {

// Each byte is widened before the shift, as a byte of 0x80 or more shifted by 24 would not fit a
// signed int. Bytes 00 00 02 80 give 640.
uint32_t Big32(const uint8_t* b) {
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}
uint32_t Big16(const uint8_t* b) { return (uint32_t(b[0]) << 8) | uint32_t(b[1]); }

enum class Kind { None, Png, Jpeg };

// The size the header announces, read before anything is allocated for it.
Kind Sniff(const uint8_t* b, size_t size, uint32_t& w, uint32_t& h) {
  static constexpr std::array<uint8_t, 8> pngMark{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type at
  // 12, then the width at 16 and the height at 20.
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
    // Moves on by one byte only, so that the last 0xFF of a run is still there to introduce the
    // marker.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone with no length field, so reading one would take picture data for a
    // length.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const uint32_t length = Big16(b + at + 2);
    if (length < 2) return Kind::None;
    // C0 to CF announce a frame and its size, except C4 (Huffman tables), C8 (reserved) and CC
    // (arithmetic coding conditioning).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // From the marker: 2 bytes of marker, 2 of length, 1 of precision, then the height before
      // the width, 9 in all.
      if (at + 9 > size) return Kind::None;
      h = Big16(b + at + 5);
      w = Big16(b + at + 7);
      return Kind::Jpeg;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 20. A length that leads past the data ends the loop.
    at += 2 + length;
  }
  return Kind::None;
}

// ---- PNG: libpng directly, so that its limits bound the work a damaged or
// hostile file can ask for (a chunk that claims gigabytes, a stream that
// never ends) and a short file fails at its end instead of being waited on.

struct PngJob {
  const uint8_t* data = nullptr;
  size_t size = 0;
  // Next unread byte. PngRead keeps it at or below size, so the subtraction there can't wrap.
  size_t at = 0;
  char message[200] = {};
  std::vector<uint8_t> pixels;
  // Pointers into pixels, valid only while that vector isn't resized.
  std::vector<png_bytep> rows;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
};

void PngRead(png_structp png, png_bytep out, size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (count > job->size - job->at) png_error(png, "the data ends inside the picture");
  std::memcpy(out, job->data + job->at, count);
  job->at += count;
}

// libpng requires that an error handler doesn't return. The text is copied into the job, cut to
// fit, because DecodePng needs it after the jump.
void PngFail(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

void PngWarn(png_structp, png_const_charp) {}

// Everything that can jump back lives in the job, owned by the caller, so
// nothing of this frame is left half-changed by the jump.
bool ReadPng(png_structp png, png_infop info, PngJob& job) {
  // Returns 0 when set up and nonzero when PngFail jumps back here, so it has to come before the
  // libpng calls that can fail.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, ImageDecoder::MaxSide, ImageDecoder::MaxSide);
  png_set_chunk_malloc_max(png, 1 << 20);  // text and profile chunks of a game picture are small
  png_set_chunk_cache_max(png, 64);
  png_set_read_fn(png, &job, PngRead);
  png_read_info(png, info);
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &job.width, &job.height, &depth, &colour, &interlace, nullptr, nullptr);
  // Sides within the limit can still be too many together: 8192x8192 is four times MaxPixels. The
  // product is taken in 64 bits.
  if (int64_t(job.width) * int64_t(job.height) > ImageDecoder::MaxPixels) png_error(png, "too many pixels");
  const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // The conversions from here on bring each PNG layout to four 8-bit channels. A 4-bit grey
  // picture without transparency is widened to 8 bits, spread to RGB and given an opaque fourth
  // byte.
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (transparentColour) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparentColour) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t row = size_t(job.width) * 4;
  // Rows are written straight into pixels, so a row longer than width * 4 would run past its
  // place; 640 pixels must come to 2560 bytes.
  if (png_get_rowbytes(png, info) != row) png_error(png, "unexpected pixel layout");
  job.pixels.resize(row * job.height);
  job.rows.resize(job.height);
  for (png_uint_32 y = 0; y < job.height; ++y) job.rows[y] = job.pixels.data() + row * y;
  png_read_image(png, job.rows.data());
  return true;
}

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& image, std::string& error) {
  PngJob job;
  job.data = data;
  job.size = size;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, PngFail, PngWarn);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // info is null if either creation failed; destroying a null png does nothing.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "Could not start the PNG decoder.";
    return false;
  }
  const bool read = ReadPng(png, info, job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) {
    error = std::string("Could not decode the image: ") + job.message;
    return false;
  }
  image.width = static_cast<int32_t>(job.width);
  image.height = static_cast<int32_t>(job.height);
  image.pixels = std::move(job.pixels);
  return true;
}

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
  // 8192x2048 is exactly MaxPixels and passes; 8192x2049 doesn't.
  if (w == 0 || h == 0 || w > uint32_t(MaxSide) || h > uint32_t(MaxSide) || int64_t(w) * int64_t(h) > MaxPixels) {
    error = "The image size " + std::to_string(w) + "x" + std::to_string(h) + " is not supported.";
    return false;
  }
  if (kind == Kind::Png) return DecodePng(data, size, image, error);
  return SdlPictures::DecodeJpeg(data, size, image, error);
}

}  // namespace Engine
