#include "core/assets/Texture2D.h"

#include <algorithm>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/resources/RuntimePictures.h"

namespace Orvandel::Assets {

Texture2D::Texture2D(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0)) {}

std::array<uint8_t, 4> Texture2D::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  const std::vector<uint8_t>& pixels = *pixels_;
  return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

void Texture2D::SetPixel(int32_t x, int32_t y, std::array<uint8_t, 4> rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  // The window may be showing these pixels: it keeps them as they were.
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<uint8_t>>(*pixels_);
  std::copy(rgba.begin(), rgba.end(), pixels_->begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<std::vector<uint8_t>> Texture2D::EncodeToPNG() const {
  if (width_ == 0 || height_ == 0) return std::nullopt;
  return ::Engine::ImageEncoder::EncodePng(width_, height_, *pixels_);
}

bool Texture2D::ShowAs(const std::string& resourcePath) const {
  return ::Engine::RuntimePictures::Register(resourcePath, width_, height_,
                                               std::shared_ptr<const std::vector<uint8_t>>(pixels_));
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  ::Engine::DecodedImage image;
  if (!::Engine::ImageDecoder::Decode(bytes, image, lastError_)) return false;
  lastError_.clear();
  width_ = image.width;
  height_ = image.height;
  pixels_ = std::make_shared<std::vector<uint8_t>>(std::move(image.pixels));
  return true;
}

}  // namespace Orvandel::Assets
