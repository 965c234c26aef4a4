/*
 * Enters each collider in the physics world on construction, reports its disabling there, and
 * caches the body it belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() : world_(&PhysicsWorld::Install(Runtime::Require())) { serial_ = world_->Register(*this); }

float Collider::Depth() const { return GetTransform()->Position().z; }

Rigidbody* Collider::AttachedRigidbody() const {
  const uint64_t version = HierarchyVersion();
  // The initial version is UINT64_MAX, so the first call looks the body up. A null result is
  // cached too.
  if (cachedBodyVersion_ != version) {
    const GameObject* object = GetGameObject();
    cachedBody_ = object ? world_->BodyAbove(*object) : nullptr;
    cachedBodyVersion_ = version;
  }
  return cachedBody_;
}

void Collider::OnDisable() { world_->ColliderDisabled(*this); }

}  // namespace Engine
