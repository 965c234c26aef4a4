#pragma once
// Sits on the rig's legs object and hands the legs' solid contacts to the
// rig, which lands on the ground with them. Contacts reach the collider's
// own object and the fighter's, not the rig between them.

#include "combat/rig/SkeletonController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsListener.h"

namespace Quenthal {

class RigLegsContact final : public Engine::Behaviour, public Engine::IPhysicsListener {
 public:
  // The physics layer of the legs: fighters' legs never push each other.
  static constexpr int LegsLayer = 9;

  Engine::Handle<SkeletonController> rig;

  void OnCollisionEnter(const Engine::Collision& collision) override { Forward(collision); }
  void OnCollisionStay(const Engine::Collision& collision) override { Forward(collision); }

 private:
  void Forward(const Engine::Collision& collision) {
    if (auto* r = rig.Get()) r->OnLegsContact(collision.gameObject);
  }
};

}  // namespace Quenthal
