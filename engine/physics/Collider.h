#pragma once
// A shape in the transform tree that the physics world tests each fixed step.
// Triggers report enter, stay and exit; solid colliders also push dynamic
// bodies out and report collisions. Disabling or destroying a collider ends
// its contacts at once (exit callbacks) and it stops reporting.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The axis-aligned world rectangle the shape covers (a rotated box counts
  // as the bounds of its corners).
  virtual Rect Bounds() const = 0;
  // World depth of the shape, for rays that travel along z.
  float Depth() const;

  // The nearest rigid body on this object or above it, or null (static).
  Rigidbody* AttachedRigidbody() const;

  // Order of creation within the physics world; contacts are reported in
  // this order.
  uint64_t Serial() const { return serial_; }

 protected:
  Collider();
  void OnDisable() override;
  // Set by BoxCollider: the physics step reads a box's bounds without the
  // virtual call.
  bool isBox_ = false;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_;
  uint64_t serial_ = 0;
  bool isTrigger_ = false;
  // The body found for the tree's shape at that hierarchy version: the
  // physics asks every step, and the walk up is the same until it changes.
  mutable Rigidbody* cachedBody_ = nullptr;
  mutable uint64_t cachedBodyVersion_ = UINT64_MAX;
};

}  // namespace Engine
