#pragma once
// Players' pictures downloaded by address and kept, most recently used last,
// as decoded images: one shared cache for the screens and one on the
// game-server client for the player's own picture. A download that is no
// picture is kept as a small black one, so a broken address does not ask
// again on every row. Main thread.

#include <memory>
#include <string>

#include "engine/image/ImageDecoder.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "net/server/cache/Cache.h"

namespace OPLUX {

using Picture = std::shared_ptr<const ::Engine::DecodedImage>;

// A picture as the UI draws it: the whole image around its centre.
struct PictureSprite {
  Picture texture;
  ::Engine::Rect rect;
  ::Engine::Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 20;
};

class PicturesCache final : public Cache<Picture> {
 public:
  static constexpr const char* ObjectName = "PicturesCache";

  struct Result {
    PictureSprite sprite;
    std::string link;
  };
  using SuccessHandler = std::function<void(const Result&)>;

  // The shared cache, made on first use on an object that survives scene
  // loads.
  static PicturesCache& Instance();
  static void GetPicture(const std::string& link, SuccessHandler callback) { GetPicture(link, std::move(callback), {}); }
  static void GetPicture(const std::string& link, SuccessHandler callback, ErrorHandler error);
  static void SetMaxBufferSize(int size);

  void Get(const std::string& link, SuccessHandler callback, ErrorHandler error);

  static PictureSprite MakeSprite(const Picture& picture);
  // The stand-in for a download that holds no picture: 4 by 4 opaque black.
  static const Picture& BlackPicture();

 protected:
  Picture ParseData(const ::Engine::HttpResponse& download) override;
};

}  // namespace OPLUX
