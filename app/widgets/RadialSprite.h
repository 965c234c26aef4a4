#pragma once
// A sprite of which a pie sector starting at 12 o'clock is hidden (skill
// cool-down clocks, circular progress). Its mesh is a fixed 16-vertex grid:
// the rectangle cut into four quadrant quads around its centre (rows from the
// bottom, four per row; vertices 5, 6, 9, 10 all at the centre) and 54
// indices. Clipping moves vertices of that grid, never adds any, so changing
// VisibleAmount every frame allocates nothing. The cut point follows
// RadialFill::CutPoint; a moved vertex takes the UV interpolated along its
// edge, so the picture does not stretch. The object is given a MeshFilter
// and MeshRenderer when it lacks them: the window draws the sprite through
// its mesh. A changed amount or direction is laid out when the mesh or the
// bounds are next read, so a clock that moves every frame costs nothing
// where nothing draws it.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class BoxCollider;
class MeshFilter;
class MeshRenderer;
struct SpriteDefinition;
}  // namespace Engine

namespace Quenthal {

// Positions, UVs, normals and tangents of the 16-vertex grid of a plain quad
// definition at a scale. A negative scale component flips the picture; the
// grid keeps vertex 0 at the lower-left corner either way.
class RadialSpriteGeomGen {
 public:
  static constexpr int VertexCount = 16;
  static void SetRadialSpriteGeom(std::array<Engine::Vector3, VertexCount>& positions,
                                  std::array<Engine::Vector2, VertexCount>& uvs,
                                  std::array<Engine::Vector3, VertexCount>& normals,
                                  std::array<Engine::Vector4, VertexCount>& tangents,
                                  const Engine::SpriteDefinition& definition, Engine::Vector3 scale);
};

class RadialSprite final : public Engine::Sprite {
 public:
  enum class Direction { Clockwise = 0, CounterClockwise = 1 };
  static constexpr int IndexCount = 54;
  static const std::array<int32_t, IndexCount> Indices;

  RadialSprite();

  float VisibleAmount() const { return _visibleAmount; }
  // Clamped to 0..1; the geometry follows only when the value changed.
  void SetVisibleAmount(float amount);
  Direction RotationDirection() const { return _rotationDirection; }
  void SetRotationDirection(Direction direction);
  bool CreateBoxCollider() const { return _createBoxCollider; }
  void SetCreateBoxCollider(bool create);

  // Always 16.
  int GetCurrentVertexCount() const { return RadialSpriteGeomGen::VertexCount; }
  void UpdateMaterial();
  void UpdateColors();
  void UpdateVertices();
  void UpdateGeometry();
  void UpdateCollider();
  void CreateCollider();

  // How many times the geometry was laid out.
  uint64_t GeometryBuilds() const { return geometryBuilds_; }
  Engine::Vector3 BoundsCenter() const {
    Settle();
    return boundsCenter;
  }
  Engine::Vector3 BoundsExtents() const {
    Settle();
    return boundsExtents;
  }

 protected:
  void Awake() override;
  void Build() override;
  void BuildMesh(Engine::Mesh& mesh) const override;

 private:
  // The full grid, then the hidden sector moved onto the cut.
  void LayoutGeometry() const;
  void ClipGeometry() const;
  // Lays out a change of amount or direction not laid out yet.
  void Settle() const {
    if (layoutPending_) LayoutGeometry();
  }
  // A change of amount or direction: laid out when next read.
  void GeometryMoved();
  void WriteGeometry(Engine::Mesh& mesh) const;
  void WriteColors(Engine::Mesh& mesh) const;

  // The laid-out grid; mutable as reads lay out a pending change.
  mutable std::array<Engine::Vector2, RadialSpriteGeomGen::VertexCount> meshUvs{};
  mutable std::array<Engine::Vector3, RadialSpriteGeomGen::VertexCount> meshVertices{};
  std::array<Engine::Color32, RadialSpriteGeomGen::VertexCount> meshColors{};
  mutable std::array<Engine::Vector3, RadialSpriteGeomGen::VertexCount> meshNormals{};
  mutable std::array<Engine::Vector4, RadialSpriteGeomGen::VertexCount> meshTangents{};
  bool _createBoxCollider = false;
  Direction _rotationDirection = Direction::Clockwise;
  float _visibleAmount = 1;
  mutable Engine::Vector3 boundsCenter{};
  mutable Engine::Vector3 boundsExtents{};
  mutable bool layoutPending_ = false;
  Engine::Handle<Engine::MeshFilter> meshFilter_;
  Engine::Handle<Engine::MeshRenderer> renderer_;
  Engine::Handle<Engine::BoxCollider> boxCollider_;
  mutable uint64_t geometryBuilds_ = 0;
};

}  // namespace Quenthal
