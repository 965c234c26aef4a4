#pragma once
// A body moved by the physics world each fixed step: velocity, gravity,
// forces and impulses, drag, frozen axes. Kinematic bodies follow their
// velocity (and MovePosition) but take no gravity, forces or pushes. A body
// moves its own object; the colliders below it in the tree move with it.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-scaled, spread over one step
  Impulse,         // mass-scaled, all at once
  Acceleration,    // like Force, ignoring mass
  VelocityChange,  // like Impulse, ignoring mass
};

// Flags; combine with |.
struct RigidbodyConstraints {
  enum : uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezeRotation = 1u << 2,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

class Rigidbody final : public Behaviour {
 public:
  Rigidbody();

  Vector2 Velocity() const { return velocity_; }
  // Setting a velocity wakes the body.
  void SetVelocity(Vector2 velocity);
  void SetVelocity(Vector3 velocity) { SetVelocity(Vector2{velocity.x, velocity.y}); }
  float AngularVelocity() const { return angularVelocity_; }  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  float Mass() const { return mass_; }
  void SetMass(float mass);  // kept above a small positive minimum
  float Drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale) { gravityScale_ = scale; }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  uint32_t Constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);

  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { AddForce(Vector2{force.x, force.y}, mode); }
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // A sleeping body is not moved until it is woken: by WakeUp, a force, a
  // new velocity, or losing a solid contact it rested on.
  void Sleep();
  void WakeUp() { sleeping_ = false; }
  bool IsSleeping() const { return sleeping_; }

  // World position of the body's object.
  Vector2 Position() const;
  // Kinematic bodies: moves there at the next step. Others: teleports now.
  void MovePosition(Vector2 position);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool sleeping_ = false;
  uint32_t constraints_ = RigidbodyConstraints::None;
  Vector2 pendingForce_;            // Force/Acceleration, already divided by mass when due
  Vector2 pendingImpulse_;          // velocity change due at the next step
  float pendingTorque_ = 0;
  float pendingAngularImpulse_ = 0;
  bool hasMoveTarget_ = false;
  Vector2 moveTarget_;
  uint64_t serial_ = 0;
};

}  // namespace Engine
