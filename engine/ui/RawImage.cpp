#include "engine/ui/RawImage.h"

#include <cstdint>

#include "engine/ui/SpriteCollection.h"

namespace Engine {

namespace {

constexpr const char* kSprite = "picture";

// The window keeps what it once drew under a path for good, so paths of
// images that went are handed out again rather than new ones made.
std::vector<std::string>& FreeNames() {
  static std::vector<std::string> names;
  return names;
}

std::string TakeCollectionName() {
  static uint64_t serial = 0;
  std::vector<std::string>& free = FreeNames();
  if (free.empty()) return "RawImage" + std::to_string(++serial);
  std::string name = std::move(free.back());
  free.pop_back();
  return name;
}

// Drawn while there is no picture: a path the window draws before any
// picture is registered under it would be a missing picture for good.
const std::shared_ptr<const std::vector<uint8_t>>& ClearPixel() {
  static const auto clear = std::make_shared<const std::vector<uint8_t>>(4, uint8_t{0});
  return clear;
}

void ShowNothing(const std::string& path) { RuntimePictures::Register(path, 1, 1, ClearPixel()); }

}  // namespace

RawImage::RawImage() {
  collectionName_ = TakeCollectionName();
  picturePath_ = "Sprites/" + collectionName_ + "/" + kSprite;
  ShowNothing(picturePath_);
  SetSprite(std::make_shared<SpriteCollection>(collectionName_,
                                               std::vector<SpriteDefinition>{SpriteDefinition::Centered(kSprite, 1, 1)}),
            kSprite);
}

void RawImage::TextureShown() {
  const RuntimePicture* found = RuntimePictures::Find(picturePath_);
  shown_ = found && found->pixels != ClearPixel();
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
  ShowNothing(picturePath_);
  shown_ = false;
  ForceBuild();
}

const RuntimePicture* RawImage::Texture() const { return shown_ ? RuntimePictures::Find(picturePath_) : nullptr; }

void RawImage::SetSize(Vector2 size) {
  if (size.x == Scale().x && size.y == Scale().y) return;
  SetScale({size.x, size.y, 1});
}

// An image that never woke is never told it goes; its destruction lets go
// of what it holds instead.
RawImage::~RawImage() { HandOnPath(); }

void RawImage::OnDestroy() { HandOnPath(); }

// The picture's pixels go; the path waits for the next image.
void RawImage::HandOnPath() {
  if (collectionName_.empty()) return;
  ShowNothing(picturePath_);
  shown_ = false;
  FreeNames().push_back(std::move(collectionName_));
  collectionName_.clear();
}

void RawImage::BuildMesh(Mesh& mesh) const {
  if (Texture()) Sprite::BuildMesh(mesh);
}

}  // namespace Engine
