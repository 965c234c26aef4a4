/*
 * Turns calls from game code into state the physics world uses at its next fixed step. Forces and
 * torques gather in pending sums, while velocities, mass and constraints change at once. Velocity,
 * force and torque calls also wake the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody::Rigidbody() : world_(&PhysicsWorld::Install(Runtime::Require())) { serial_ = world_->Register(*this); }

void Rigidbody::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  sleeping_ = false;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  sleeping_ = false;
}

// The floor keeps the divisions by mass finite. NaN fails the comparison too, so it becomes 1e-4.
void Rigidbody::SetMass(float mass) { mass_ = mass > 1e-4f ? mass : 1e-4f; }

void Rigidbody::SetIsKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) pendingForce_ = pendingImpulse_ = {};
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  constraints_ = constraints;
  // Speed on a frozen axis is dropped here; lifting the flag later does not bring it back.
  if (constraints & RigidbodyConstraints::FreezePositionX) velocity_.x = 0;
  if (constraints & RigidbodyConstraints::FreezePositionY) velocity_.y = 0;
  if (constraints & RigidbodyConstraints::FreezeRotation) angularVelocity_ = 0;
}

void Rigidbody::AddForce(Vector2 force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    // Divided at the time of the call: force 10 on mass 2 adds 5, and a later SetMass does not
    // alter it.
    case ForceMode::Force: pendingForce_ += force / mass_; break;
    case ForceMode::Impulse: pendingImpulse_ += force / mass_; break;
    case ForceMode::Acceleration: pendingForce_ += force; break;
    case ForceMode::VelocityChange: pendingImpulse_ += force; break;
  }
  sleeping_ = false;
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (kinematic_) return;
  // Bodies are boxes of unit inertia per unit mass: torque turns like force moves.
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque / mass_; break;
    case ForceMode::Impulse: pendingAngularImpulse_ += torque / mass_; break;
    case ForceMode::Acceleration: pendingTorque_ += torque; break;
    case ForceMode::VelocityChange: pendingAngularImpulse_ += torque; break;
  }
  sleeping_ = false;
}

// Pending sums go too, so a force added before Sleep does not act after WakeUp.
void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity_ = {};
  angularVelocity_ = 0;
  pendingForce_ = pendingImpulse_ = {};
  pendingTorque_ = pendingAngularImpulse_ = 0;
}

Vector2 Rigidbody::Position() const {
  const Vector3 p = GetTransform()->Position();
  return {p.x, p.y};
}

void Rigidbody::MovePosition(Vector2 position) {
  if (kinematic_) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
    return;
  }
  const Vector3 p = GetTransform()->Position();
  GetTransform()->SetPosition({position.x, position.y, p.z});
}

}  // namespace Engine
