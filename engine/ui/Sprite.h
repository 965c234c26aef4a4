#pragma once
// A sprite: a picture from a sprite collection, drawn at its object's
// transform. The component is plain state that the renderer reads: the
// collection and definition, the colour with alpha, flips, the sprite's own
// scale and its bounds. Depth is the world z of the object: a smaller z is
// nearer to the viewer.
//
// Every change of picture, size or colour rebuilds the sprite and raises
// SpriteChanged, so effects that copy the sprite's geometry can follow it.
// The mesh is laid out when it is asked for (GetMesh), so a run that draws
// nothing builds no quads; when the object has a MeshFilter the rebuild lays
// it out at once and puts it into the filter (an effect answering
// SpriteChanged puts its own copy back).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/SpriteCollection.h"

namespace Engine {

class MeshFilter;

enum class SpriteAnchor {
  LowerLeft, LowerCenter, LowerRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  UpperLeft, UpperCenter, UpperRight
};

// Also the base of the sliced, clipped and radial sprites; GetComponent<Sprite>
// finds any of them.
class Sprite : public Behaviour {
 public:
  Sprite() = default;

  const std::shared_ptr<const SpriteCollection>& Collection() const { return collection_; }
  int SpriteId() const { return spriteId_; }
  // The current definition, or null when no valid sprite is set.
  const SpriteDefinition* CurrentSprite() const;
  std::string SpriteName() const;

  // Picks a definition. An unknown name or id logs a warning and keeps the
  // current picture (returns false).
  bool SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view name);
  bool SetSprite(std::shared_ptr<const SpriteCollection> collection, int spriteId);
  bool SetSprite(std::string_view name);
  bool SetSprite(int spriteId);

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip);
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip);
  // The sprite's own scale, applied before its transform's.
  Vector3 Scale() const { return scale_; }
  void SetScale(Vector3 scale);

  // World z of the sprite; smaller is nearer.
  float Depth() const;
  // Bounds in the object's local space (sprite scale and flips applied).
  virtual Rect LocalBounds() const;
  // Axis-aligned world rectangle around the transformed local bounds.
  Rect WorldBounds() const;

  // Rebuilds at once and raises SpriteChanged.
  void ForceBuild() { Changed(); }
  // Grows by one on every rebuild; a renderer redraws when it changed.
  uint64_t BuildVersion() const { return buildVersion_; }
  // The mesh of the last rebuild, laid out now if it was not yet; null
  // before the first.
  const std::shared_ptr<Mesh>& GetMesh() const;
  // Quads laid out by every sprite of the process so far: a run that draws
  // nothing should leave it standing still.
  static uint64_t QuadsBuilt();

  Event<Sprite*> SpriteChanged;

 protected:
  // Recomputes what derives from the picture, size or colour.
  virtual void Build() {}
  // Fills the cleared mesh from the current state: one quad over the bounds.
  virtual void BuildMesh(Mesh& mesh) const;
  void Changed();
  // The sprite's mesh, made on first use, for subclasses that lay it out
  // themselves.
  Mesh& MutableMesh();
  // The mesh is laid out again (BuildMesh) when next asked for, with no
  // rebuild: for geometry that moves every frame and is drawn far less
  // often. The window asks a sprite for its mesh before drawing its filter.
  void MeshMoved() { meshStale_ = true; }
  // Appends a quad (vertices lower-left, lower-right, upper-left,
  // upper-right) facing the viewer.
  static void AppendQuad(Mesh& mesh, Rect r, float u0, float v0, float u1, float v1, Color32 color);
  // Bounds of the definition with scale and flips applied, before any
  // clipping or resizing of subclasses.
  Rect DefinitionBounds() const;
  Rect ApplyScaleAndFlip(Rect r) const;

 private:
  std::shared_ptr<const SpriteCollection> collection_;
  int spriteId_ = -1;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  Vector3 scale_ = Vector3::one();
  uint64_t buildVersion_ = 0;
  mutable std::shared_ptr<Mesh> mesh_;
  mutable bool meshStale_ = false;
  // The object's mesh filter as of a hierarchy version: components come and
  // go only with a new version, and most sprites have none to look for.
  MeshFilter* Filter();
  MeshFilter* filter_ = nullptr;
  uint64_t filterVersion_ = UINT64_MAX;
};

}  // namespace Engine
