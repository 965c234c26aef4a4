#pragma once
// Position, z rotation (degrees) and scale of a game object, in its parent's
// space. The game is side-view 2D: rotation is about z, and z is kept as a
// depth that children inherit by offset. The one turn about the vertical
// axis a side view has is the half turn (a figure facing the other way): it
// mirrors x and depth, and a z turn under it goes the other way round.
// World values are cached: any change of local values or of the parent marks
// the transform and its whole subtree stale, and a read recomputes only a
// stale chain. A stale transform's descendants are always stale too. A move
// (a new local position) leaves every turn and scale below it as it was, so
// a subtree that only moved recomputes its translations alone; a node tells
// a turn or scale above it by its parent's count of full recomputes.

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Transform final : public Component {
 public:
  // Local to world: x' = a*x + b*y + tx ; y' = c*x + d*y + ty ; z' = z*sz + tz
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
  };

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkStale(Staleness::Moved);
  }
  float LocalEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float degrees) {
    if (SameBits(degrees, localEulerZ_)) return;
    localEulerZ_ = degrees;
    turnStale_ = true;
    MarkStale(Staleness::Full);
  }
  // 180 when half turned about the vertical axis, else 0. A side view knows
  // no other turn about it: an angle is taken to the nearer of the two.
  float LocalEulerY() const { return halfTurnY_ ? 180.0f : 0.0f; }
  void SetLocalEulerY(float degrees);
  // Half turned about the vertical axis in the world (an odd number of half
  // turns up the hierarchy).
  bool IsHalfTurnedY() const { return World().halfTurnY; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkStale(Staleness::Full);
  }

  // A root's world position is its local one exactly; a moving root (a tween
  // on it, every frame) need not rebuild its matrix to be read.
  Vector3 Position() const {
    if (!parent_) return localPosition_;
    const Affine& m = World().matrix;
    return {m.tx, m.ty, m.tz};
  }
  void SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }
  float EulerZ() const;
  void SetEulerZ(float degrees);
  // Product of the scales up the hierarchy.
  Vector3 LossyScale() const;

  void Translate(Vector3 delta) { SetPosition(Position() + delta); }
  void Rotate(float degrees) { SetLocalEulerZ(localEulerZ_ + degrees); }

  // From this transform's local space to world space and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // The whole local-to-world mapping, for callers that map many points.
  const Affine& WorldMatrix() const { return World().matrix; }

  Transform* Parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position, rotation and
  // scale are kept. A null parent makes the object a root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;  // "child/grandchild"
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* Root();

 private:
  friend class GameObject;
  friend class Runtime;
  struct WorldValues {
    Affine matrix;
    float eulerZ = 0;
    Vector3 lossyScale = Vector3::one();
    bool halfTurnY = false;
  };
  // How much of the cached world values may be out of date: after a move
  // only the translation (unless the parent's turn or scale changed too),
  // after anything else all of them.
  enum class Staleness : uint8_t { Fresh, Moved, Full };
  // Equal to the bit, so that a write of the same value (even -0 over 0)
  // keeps the cache and a changed one never does.
  static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
  static bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
  Affine LocalMatrix() const;
  const WorldValues& World() const {
    if (stale_ != Staleness::Fresh) Refresh();
    return world_;
  }
  void Refresh() const;
  void MarkStale(Staleness level);
  static constexpr uint8_t kManyFresh = 255;
  // The parent's count follows each change between fresh and stale.
  void BecameFresh() const {
    stale_ = Staleness::Fresh;
    if (parent_ && parent_->freshChildren_ != kManyFresh) ++parent_->freshChildren_;
  }
  void LostFreshChild() const {
    if (freshChildren_ != kManyFresh && freshChildren_ > 0) --freshChildren_;
  }
  void DetachFromParent();

  // Laid out by use: the node's flags and local values (what an animation
  // reads and writes of a bone each frame) lie together, then the parent,
  // counts and children a stale mark and a refresh read, then the world
  // values. A rig's bones are posed, marked and refreshed every frame. No
  // wider alignment: a larger transform spreads every object's components,
  // and loops over behaviours pay for it.
  mutable Staleness stale_ = Staleness::Full;
  mutable bool turnStale_ = false;
  bool halfTurnY_ = false;
  // How many children are fresh, never fewer: a stale mark stops looking
  // through the children once it has met them all. At kManyFresh it stops
  // counting, and every child is looked at.
  mutable uint8_t freshChildren_ = 0;
  Vector3 localPosition_;
  float localEulerZ_ = 0;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  // Full recomputes of this node, and the parent's count at this node's
  // last one: a difference means the parent's turn or scale may have moved.
  mutable uint64_t fullRefreshes_ = 0;
  mutable uint64_t parentFullRefreshesSeen_ = 0;
  std::vector<Transform*> children_;
  mutable WorldValues world_;
  // The cosine and sine of the local turn, kept so that a moving parent
  // costs its children multiplies only.
  mutable float cosZ_ = 1, sinZ_ = 0;
};

}  // namespace Engine
