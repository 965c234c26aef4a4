#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

const SpriteDefinition* Sprite::CurrentSprite() const {
  return collection_ ? collection_->Definition(spriteId_) : nullptr;
}

std::string Sprite::SpriteName() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->name : std::string();
}

bool Sprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view name) {
  if (!collection) {
    Debug::LogWarning("Sprite '" + Name() + "': no sprite collection for '" + std::string(name) + "'");
    return false;
  }
  const int id = collection->GetSpriteIdByName(name);
  if (id < 0) {
    Debug::LogWarning("Sprite '" + Name() + "': collection '" + collection->Name() + "' has no sprite '" +
                      std::string(name) + "'");
    return false;
  }
  return SetSprite(std::move(collection), id);
}

bool Sprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, int spriteId) {
  if (!collection || !collection->IsValidSpriteId(spriteId)) {
    Debug::LogWarning("Sprite '" + Name() + "': sprite id " + std::to_string(spriteId) + " is not in " +
                      (collection ? "collection '" + collection->Name() + "'" : std::string("any collection")));
    return false;
  }
  collection_ = std::move(collection);
  spriteId_ = spriteId;
  Changed();
  return true;
}

bool Sprite::SetSprite(std::string_view name) { return SetSprite(collection_, name); }
bool Sprite::SetSprite(int spriteId) { return SetSprite(collection_, spriteId); }

void Sprite::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Sprite::SetFlipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  Changed();
}

void Sprite::SetFlipY(bool flip) {
  if (flip == flipY_) return;
  flipY_ = flip;
  Changed();
}

void Sprite::SetScale(Vector3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  Changed();
}

float Sprite::Depth() const { return GetTransform()->Position().z; }

Rect Sprite::ApplyScaleAndFlip(Rect r) const {
  float x0 = r.xMin() * scale_.x, x1 = r.xMax() * scale_.x;
  float y0 = r.yMin() * scale_.y, y1 = r.yMax() * scale_.y;
  if (flipX_) {
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY_) {
    y0 = -y0;
    y1 = -y1;
  }
  const float left = std::min(x0, x1), bottom = std::min(y0, y1);
  return {left, bottom, std::max(x0, x1) - left, std::max(y0, y1) - bottom};
}

Rect Sprite::DefinitionBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? ApplyScaleAndFlip(d->bounds) : Rect{};
}

Rect Sprite::LocalBounds() const { return DefinitionBounds(); }

Rect Sprite::WorldBounds() const {
  const Rect local = LocalBounds();
  const Transform* t = GetTransform();
  const Vector3 corners[4] = {t->TransformPoint({local.xMin(), local.yMin(), 0}),
                              t->TransformPoint({local.xMax(), local.yMin(), 0}),
                              t->TransformPoint({local.xMin(), local.yMax(), 0}),
                              t->TransformPoint({local.xMax(), local.yMax(), 0})};
  return Rect::Enclosing(corners);
}

void Sprite::Changed() {
  Build();
  ++buildVersion_;
  SpriteChanged.Raise(this);
}

}  // namespace Engine
