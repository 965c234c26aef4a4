#include "engine/ui/RawImage.h"

#include <atomic>
#include <cstdint>

#include "engine/ui/SpriteCollection.h"

namespace Engine {

namespace {

constexpr const char* kSprite = "picture";

std::string NextCollectionName() {
  static std::atomic<uint64_t> serial{0};
  return "RawImage" + std::to_string(++serial);
}

}  // namespace

RawImage::RawImage() {
  std::string collection = NextCollectionName();
  picturePath_ = "Sprites/" + collection + "/" + kSprite;
  SetSprite(std::make_shared<SpriteCollection>(std::move(collection),
                                               std::vector<SpriteDefinition>{SpriteDefinition::Centered(kSprite, 1, 1)}),
            kSprite);
}

void RawImage::TextureShown() {
  shown_ = RuntimePictures::Find(picturePath_) != nullptr;
  ForceBuild();
}

void RawImage::SetTexture(const RuntimePicture* picture) {
  if (!picture || !picture->pixels || picture->width <= 0 || picture->height <= 0) {
    ClearTexture();
    return;
  }
  if (picture == Texture()) return;
  // Copied first: the picture may be another image's entry, which Register replaces.
  const RuntimePicture held = *picture;
  RuntimePictures::Register(picturePath_, held.width, held.height, held.pixels);
  TextureShown();
}

void RawImage::ClearTexture() {
  RuntimePictures::Unregister(picturePath_);
  shown_ = false;
  ForceBuild();
}

const RuntimePicture* RawImage::Texture() const { return shown_ ? RuntimePictures::Find(picturePath_) : nullptr; }

void RawImage::SetSize(Vector2 size) {
  if (size.x == Scale().x && size.y == Scale().y) return;
  SetScale({size.x, size.y, 1});
}

void RawImage::OnDestroy() { RuntimePictures::Unregister(picturePath_); }

void RawImage::BuildMesh(Mesh& mesh) const {
  if (Texture()) Sprite::BuildMesh(mesh);
}

}  // namespace Engine
