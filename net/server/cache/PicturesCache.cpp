/*
 * Turns downloaded pictures into sprites for the callers. The cache keeps decoded images only; Get
 * wraps the caller's callback so that each answer, from the cache or fresh, gets a new sprite over
 * the shared image.
 */
#include "net/server/cache/PicturesCache.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace OPLUX {

PicturesCache& PicturesCache::Instance() { return *::Engine::GameObject::SurvivingComponent<PicturesCache>(ObjectName); }

void PicturesCache::GetPicture(const std::string& link, SuccessHandler callback, ErrorHandler error) {
  Instance().Get(link, std::move(callback), std::move(error));
}

void PicturesCache::SetMaxBufferSize(int size) { Instance().bufferSize = size; }

void PicturesCache::Get(const std::string& link, SuccessHandler callback, ErrorHandler error) {
  Cache<Picture>::SuccessHandler done;
  // An empty callback leaves done empty too, so the base's own test skips it; a wrapper made
  // regardless would pass that test and call nothing.
  if (callback) {
    done = [callback = std::move(callback)](const Cache<Picture>::Result& found) {
      callback({MakeSprite(found.result), found.link});
    };
  }
  Cache<Picture>::Get(link, std::move(done), std::move(error));
}

PictureSprite PicturesCache::MakeSprite(const Picture& picture) {
  PictureSprite sprite;
  sprite.texture = picture;
  if (picture) sprite.rect = {0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
  return sprite;
}

const Picture& PicturesCache::BlackPicture() {
  static const Picture black = [] {
    auto image = std::make_shared<::Engine::DecodedImage>();
    image->width = 4;
    image->height = 4;
    image->pixels.assign(4 * 4 * 4, 0);
    // The 16 pixels take four bytes each, so alpha sits at 3, 7 and so on up to 63.
    for (size_t alpha = 3; alpha < image->pixels.size(); alpha += 4) image->pixels[alpha] = 255;
    return Picture(std::move(image));
  }();
  return black;
}

// A body that does not decode still counts as a success, so the caller's error handler is not run;
// that one hears of failed downloads and timeouts.
Picture PicturesCache::ParseData(const ::Engine::HttpResponse& download) {
  auto image = std::make_shared<::Engine::DecodedImage>();
  std::string error;
  const auto* bytes = reinterpret_cast<const uint8_t*>(download.body.data());
  if (::Engine::ImageDecoder::Decode(bytes, download.body.size(), *image, error)) return image;
  ::Orvandel::Log::Warning("PicturesCache: the download is no picture: " + error);
  return BlackPicture();
}

}  // namespace OPLUX
