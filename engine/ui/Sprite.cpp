/*
 * Keeps a sprite's picture, colour, flips and scale, and turns them into a mesh. The setters
 * funnel into Changed, which marks the mesh stale, refreshes a mesh filter if the object has one,
 * and tells listeners. GetMesh does the actual layout through the virtual BuildMesh, which by
 * default draws one quad over LocalBounds, so a subclass can replace the bounds, the quads or
 * both.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/MeshFilter.h"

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
  // The name is only resolved here; the id overload stores the choice and rebuilds.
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
  // There is no test for an unchanged picture, unlike in the colour, flip and scale setters:
  // choosing the same one again still rebuilds and raises the event.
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
  // A flip or a negative scale reverses the edges, so they are put in order to keep the size from
  // going negative: -1 to 3 at scale 2, flipped, gives 2 and -6, hence left -6 and width 8.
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
  // All four corners are needed because under a rotation any of them can be the outermost.
  const Vector3 corners[4] = {t->TransformPoint({local.xMin(), local.yMin(), 0}),
                              t->TransformPoint({local.xMax(), local.yMin(), 0}),
                              t->TransformPoint({local.xMin(), local.yMax(), 0}),
                              t->TransformPoint({local.xMax(), local.yMax(), 0})};
  return Rect::Enclosing(corners);
}

namespace {
// Relaxed order is enough for a bare count that guards no other data.
std::atomic<uint64_t> gQuadsBuilt{0};
}  // namespace

uint64_t Sprite::QuadsBuilt() { return gQuadsBuilt.load(std::memory_order_relaxed); }

Mesh& Sprite::MutableMesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  return *mesh_;
}

const std::shared_ptr<Mesh>& Sprite::GetMesh() const {
  if (meshStale_) {
    meshStale_ = false;
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    Mesh& mesh = *mesh_;
    // The same Mesh object is refilled rather than replaced, so whoever holds the pointer sees the
    // new geometry.
    mesh.Clear();
    BuildMesh(mesh);
    mesh.RecalculateBounds();
  }
  return mesh_;
}

void Sprite::AppendQuad(Mesh& mesh, Rect r, float u0, float v0, float u1, float v1, Color32 color) {
  gQuadsBuilt.fetch_add(1, std::memory_order_relaxed);
  // Indices start after the vertices already there, so quads can be appended one after another.
  const int32_t base = static_cast<int32_t>(mesh.vertices.size());
  const float xs[2] = {r.xMin(), r.xMax()}, ys[2] = {r.yMin(), r.yMax()};
  const float us[2] = {u0, u1}, vs[2] = {v0, v1};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      mesh.vertices.push_back({xs[i], ys[j], 0});
      mesh.uv[0].push_back({us[i], vs[j], 0, 0});
      mesh.normals.push_back({0, 0, -1});
      mesh.tangents.push_back({1, 0, 0, -1});
      mesh.colors32.push_back(color);
    }
  // Two triangles share the lower-left to upper-right diagonal, both clockwise with x right and y
  // up; a second quad, with base 4, gets 4, 7, 5 and 6, 7, 4.
  mesh.triangles.insert(mesh.triangles.end(), {base, base + 3, base + 1, base + 2, base + 3, base});
}

void Sprite::BuildMesh(Mesh& mesh) const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return;
  float u0 = d->uv.xMin(), u1 = d->uv.xMax(), v0 = d->uv.yMin(), v1 = d->uv.yMax();
  // LocalBounds mirrors only where the rectangle lies and returns its edges in order, so swapping
  // the uv ends is what mirrors the picture itself.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  AppendQuad(mesh, LocalBounds(), u0, v0, u1, v1, Color32::FromColor(color_));
}

MeshFilter* Sprite::Filter() {
  // Keyed on the object's own subtree version, not the whole tree's: a fight
  // makes and drops objects every frame, and a type compare per component on
  // each colour change after one was most of what a fading sprite cost.
  const GameObject* owner = GetGameObject();
  const uint64_t version = owner ? owner->SubtreeVersion() : HierarchyVersion();
  if (filterVersion_ != version) {
    // A null result is remembered too, so a sprite without a filter searches again only after the
    // version moves.
    filter_ = owner ? owner->GetComponent<MeshFilter>() : nullptr;
    filterVersion_ = version;
  }
  return filter_;
}

// The order matters: Build refreshes derived state before any layout reads it, and the filter and
// version are up to date before listeners run, so what a listener puts into the filter is not
// overwritten by this rebuild.
void Sprite::Changed() {
  Build();
  MutableMesh();
  meshStale_ = true;
  // A filter draws the mesh as it stands: lay it out now.
  if (MeshFilter* filter = Filter()) filter->mesh = GetMesh();
  ++buildVersion_;
  SpriteChanged.Raise(this);
}

}  // namespace Engine
