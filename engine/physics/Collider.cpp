#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() : world_(&PhysicsWorld::Install(Runtime::Require())) { serial_ = world_->Register(*this); }

float Collider::Depth() const { return GetTransform()->Position().z; }

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnDisable() { world_->ColliderDisabled(*this); }

}  // namespace Engine
