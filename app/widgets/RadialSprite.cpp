/*
 * Lays out a full grid from the sprite's definition, moves the hidden sector's vertices, and
 * copies the result to the mesh. SetVisibleAmount and SetRotationDirection only mark the layout as
 * pending; BuildMesh and the bounds getters settle it, while Build and UpdateGeometry lay out at
 * once. Colours travel separately through meshColors, so a colour update leaves the vertices
 * alone. The index table stays fixed, and the collider follows the definition rather than the
 * clipped shape.
 */
#include "app/widgets/RadialSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RadialFill.h"

namespace Quenthal {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// Of the 18 triangles, eight draw the quadrants, two each: 0-4-1 and 1-4-5 are the bottom-left
// one. The other ten repeat a single vertex and have no area.
const std::array<int32_t, RadialSprite::IndexCount> RadialSprite::Indices = {
    0, 4, 1, 1, 4, 5, 1, 1, 1, 2, 2, 2, 2, 6, 3, 3, 6, 7, 4, 4, 4, 5, 5, 5, 6, 6, 6,
    7, 7, 7, 8, 12, 9, 9, 12, 13, 9, 9, 9, 10, 10, 10, 10, 14, 11, 11, 14, 15, 5, 5, 5, 5, 5, 5};

namespace {
// Each quadrant as the hidden sector sweeps it: the vertex on the edge the
// sweep enters by, the outer corner, and the vertex on the edge it leaves
// by (where the emptied quadrant collapses). In sweep order.
struct Quadrant {
  int enter, corner, leave;
  int all[4];
};
// Clockwise starts at vertex 14, the top middle, passes corner 15 and leaves at 11, the right
// middle; the next quadrant enters at 7, which lies on the same spot.
constexpr Quadrant kClockwise[4] = {
    {14, 15, 11, {10, 11, 14, 15}},  // top-right
    {7, 3, 2, {2, 3, 6, 7}},         // bottom-right
    {1, 0, 4, {0, 1, 4, 5}},         // bottom-left
    {8, 12, 13, {8, 9, 12, 13}},     // top-left
};
constexpr Quadrant kCounterClockwise[4] = {
    {13, 12, 8, {8, 9, 12, 13}},
    {4, 0, 1, {0, 1, 4, 5}},
    {2, 3, 7, {2, 3, 6, 7}},
    {11, 15, 14, {10, 11, 14, 15}},
};
}  // namespace

void RadialSpriteGeomGen::SetRadialSpriteGeom(std::array<Vector3, VertexCount>& positions,
                                              std::array<Vector2, VertexCount>& uvs,
                                              std::array<Vector3, VertexCount>& normals,
                                              std::array<Vector4, VertexCount>& tangents,
                                              const Engine::SpriteDefinition& definition, Vector3 scale) {
  const Engine::Rect b = definition.bounds;
  float x0 = b.xMin() * scale.x, x1 = b.xMax() * scale.x;
  float y0 = b.yMin() * scale.y, y1 = b.yMax() * scale.y;
  float u0 = definition.uv.xMin(), u1 = definition.uv.xMax();
  float v0 = definition.uv.yMin(), v1 = definition.uv.yMax();
  // A mirrored scale mirrors the picture, not the grid's order.
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(u0, u1);
  }
  if (y0 > y1) {
    std::swap(y0, y1);
    std::swap(v0, v1);
  }
  const float xm = (x0 + x1) * 0.5f, ym = (y0 + y1) * 0.5f;
  const float um = (u0 + u1) * 0.5f, vm = (v0 + v1) * 0.5f;
  // The middle coordinate appears twice so that each quadrant owns its four vertices and can
  // collapse without dragging its neighbours along.
  const float xs[4] = {x0, xm, xm, x1}, ys[4] = {y0, ym, ym, y1};
  const float us[4] = {u0, um, um, u1}, vs[4] = {v0, vm, vm, v1};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const int i = row * 4 + col;
      positions[i] = {xs[col], ys[row], 0};
      uvs[i] = {us[col], vs[row]};
      normals[i] = {0, 0, -1};
      tangents[i] = {1, 0, 0, -1};
    }
}

RadialSprite::RadialSprite() = default;

void RadialSprite::SetVisibleAmount(float amount) {
  // NaN counts as 0, wholly hidden, so it reaches neither the comparison below nor the geometry.
  const float clamped = Engine::Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
  if (clamped == _visibleAmount) return;
  _visibleAmount = clamped;
  GeometryMoved();
}

void RadialSprite::SetRotationDirection(Direction direction) {
  if (direction == _rotationDirection) return;
  _rotationDirection = direction;
  GeometryMoved();
}

void RadialSprite::GeometryMoved() {
  // Without a sprite there is nothing to lay out; the new value is already stored and the next
  // layout reads it.
  if (!CurrentSprite()) return;
  layoutPending_ = true;
  MeshMoved();
  UpdateCollider();
}

void RadialSprite::SetCreateBoxCollider(bool create) {
  if (create == _createBoxCollider) return;
  _createBoxCollider = create;
  // Only ever adds a box: turning the flag off leaves an existing collider in place.
  UpdateCollider();
}

void RadialSprite::Awake() {
  Engine::GameObject* owner = GetGameObject();
  auto* filter = Engine::GetOrAddComponent<Engine::MeshFilter>(*owner);
  meshFilter_ = filter;
  MutableMesh();
  filter->mesh = GetMesh();
  renderer_ = Engine::GetOrAddComponent<Engine::MeshRenderer>(*owner);
  boxCollider_ = owner->GetComponent<Engine::BoxCollider>();
  // A sprite id the collection does not know falls back to sprite 0, provided the collection has
  // any sprites.
  if (Collection() && !Collection()->IsValidSpriteId(SpriteId()) && Collection()->Count() > 0)
    SetSprite(0);
  else if (CurrentSprite())
    ForceBuild();
}

void RadialSprite::LayoutGeometry() const {
  layoutPending_ = false;
  const Engine::SpriteDefinition* d = CurrentSprite();
  if (!d) return;
  Vector3 scale = Scale();
  if (FlipX()) scale.x = -scale.x;
  if (FlipY()) scale.y = -scale.y;
  // Starts from the whole grid each time, because clipping overwrites vertices and could not be
  // undone when the visible amount grows again.
  RadialSpriteGeomGen::SetRadialSpriteGeom(meshVertices, meshUvs, meshNormals, meshTangents, *d, scale);
  ClipGeometry();
  // Taken after the clip. A collapsed quadrant still counts through the point it fell to, so the
  // bounds can be larger than the visible part.
  Vector3 lo = meshVertices[0], hi = meshVertices[0];
  for (const Vector3& v : meshVertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  boundsCenter = (lo + hi) * 0.5f;
  boundsExtents = (hi - lo) * 0.5f;
  ++geometryBuilds_;
}

void RadialSprite::ClipGeometry() const {
  const float hidden = 1.0f - _visibleAmount;
  if (hidden <= 0) return;
  const Quadrant* order = _rotationDirection == Direction::Clockwise ? kClockwise : kCounterClockwise;
  // Corners and their UVs are copied before any vertex moves, as vertices 0 and 15 may themselves
  // be collapsed or moved to the cut below.
  const Vector3 lo = meshVertices[0], hi = meshVertices[15];
  const Vector2 uvLo = meshUvs[0], uvHi = meshUvs[15];
  const Engine::Rect rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  const Vector2 cut = Engine::RadialFill::CutPoint(rect, _visibleAmount,
                                                   _rotationDirection == Direction::Clockwise
                                                       ? Engine::RadialFillDirection::Clockwise
                                                       : Engine::RadialFillDirection::CounterClockwise);
  // The picture is linear along each edge of the grid, so the cut's UV is
  // the same fraction between the edge's ends.
  const auto uvAt = [&](Vector2 p) {
    // A rectangle without width or height would divide by zero; its fraction is taken as 0.
    const float s = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
    const float t = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
    return Vector2{uvLo.x + (uvHi.x - uvLo.x) * s, uvLo.y + (uvHi.y - uvLo.y) * t};
  };
  const auto moveTo = [&](int vertex, int target) {
    meshVertices[vertex] = meshVertices[target];
    meshUvs[vertex] = meshUvs[target];
  };
  const Vector2 cutUv = uvAt(cut);
  const auto moveToCut = [&](int vertex) {
    meshVertices[vertex] = {cut.x, cut.y, meshVertices[vertex].z};
    meshUvs[vertex] = cutUv;
  };
  // Quadrants wholly in the hidden sector collapse; the one holding the cut
  // moves its hidden vertices onto it: only the entering one in its first
  // eighth, the corner too in its second.
  const int current = std::min(3, static_cast<int>(std::ceil(hidden * 4.0f)) - 1);
  for (int q = 0; q < current; ++q)
    for (int v : order[q].all) moveTo(v, order[q].leave);
  // The loop above stops before the last quadrant, so a fully hidden sprite collapses it here and
  // needs no cut.
  if (hidden >= 1.0f) {
    for (int v : order[3].all) moveTo(v, order[3].leave);
    return;
  }
  const float within = hidden - 0.25f * static_cast<float>(current);
  moveToCut(order[current].enter);
  if (within > 0.125f) moveToCut(order[current].corner);
}

void RadialSprite::WriteGeometry(Engine::Mesh& mesh) const {
  mesh.vertices.resize(RadialSpriteGeomGen::VertexCount);
  mesh.normals.resize(RadialSpriteGeomGen::VertexCount);
  mesh.tangents.resize(RadialSpriteGeomGen::VertexCount);
  mesh.uv[0].resize(RadialSpriteGeomGen::VertexCount);
  for (int i = 0; i < RadialSpriteGeomGen::VertexCount; ++i) {
    mesh.vertices[i] = meshVertices[i];
    mesh.normals[i] = meshNormals[i];
    mesh.tangents[i] = meshTangents[i];
    mesh.uv[0][i] = {meshUvs[i].x, meshUvs[i].y, 0, 0};
  }
  // Must follow the copy, since the mesh's bounds come from the vertices just written.
  mesh.RecalculateBounds();
}

void RadialSprite::WriteColors(Engine::Mesh& mesh) const {
  mesh.colors32.assign(meshColors.begin(), meshColors.end());
}

// Fills only this object's arrays; BuildMesh copies them to a mesh.
void RadialSprite::Build() {
  meshColors.fill(Engine::Color32::FromColor(GetColor()));
  LayoutGeometry();
  UpdateCollider();
}

void RadialSprite::BuildMesh(Engine::Mesh& mesh) const {
  if (!CurrentSprite()) return;
  // Applies a pending amount or direction first, or the mesh would get the previous shape.
  Settle();
  mesh.name = "RadialSprite";
  WriteGeometry(mesh);
  WriteColors(mesh);
  mesh.triangles.assign(Indices.begin(), Indices.end());
}

// Lays out even when nothing is pending, and writes the mesh straight away.
void RadialSprite::UpdateGeometry() {
  if (!CurrentSprite()) return;
  LayoutGeometry();
  WriteGeometry(MutableMesh());
  UpdateCollider();
}

void RadialSprite::UpdateVertices() { UpdateGeometry(); }

void RadialSprite::UpdateColors() {
  meshColors.fill(Engine::Color32::FromColor(GetColor()));
  WriteColors(MutableMesh());
}

// The picture comes from the sprite's definition and the renderer draws it
// with whatever material its content gave it; there is nothing to swap.
void RadialSprite::UpdateMaterial() {}

// Uses the collider found in Awake, or adds one when the flag asks for it. The box comes from the
// definition, so hiding part of the sprite does not shrink it.
void RadialSprite::UpdateCollider() {
  const Engine::SpriteDefinition* d = CurrentSprite();
  if (!d) return;
  if (!boxCollider_ && _createBoxCollider && GetGameObject())
    boxCollider_ = GetGameObject()->AddComponent<Engine::BoxCollider>();
  if (!boxCollider_) return;
  const Engine::Rect box = d->ColliderBox();
  boxCollider_->SetCenter(box.center());
  boxCollider_->SetSize({box.width, box.height});
}

void RadialSprite::CreateCollider() { UpdateCollider(); }

}  // namespace Quenthal
