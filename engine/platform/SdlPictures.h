#pragma once
// The picture formats that go through SDL_image: reading JPEG and SVG
// (SVG rasterized at the picture's own size) and writing PNG and JPEG. Kept
// here so that the rest of the engine never includes an SDL header; callers
// check sizes before and after, these only translate.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/ImageDecoder.h"

namespace Engine::SdlPictures {

// True with 8-bit RGBA rows from the top; false with the reason in error.
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& image, std::string& error);
bool DecodeSvg(const uint8_t* data, size_t size, DecodedImage& image, std::string& error);

// Tightly packed RGBA rows from the top, width * height * 4 bytes.
std::optional<std::vector<uint8_t>> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& pixels);
std::optional<std::vector<uint8_t>> EncodeJpeg(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                               int quality);

}  // namespace Engine::SdlPictures
