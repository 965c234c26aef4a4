#pragma once
// Contact callbacks. A behaviour that wants them inherits this mix-in next to
// Behaviour; the physics world calls it when it sits on a collider's object or
// on the object of that collider's rigid body. The pointers handed over are
// valid for the duration of the call only.

namespace Engine {

class Collider;
struct Collision;

class IPhysicsListener {
 public:
  virtual ~IPhysicsListener() = default;

  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace Engine
