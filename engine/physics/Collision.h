#pragma once
// What a solid contact callback is told, seen from the side that receives it.

#include "engine/math/Vector2.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;        // the other collider
  Collider* otherCollider = nullptr;   // the receiver's own collider
  Rigidbody* rigidbody = nullptr;      // the other collider's body, may be null
  GameObject* gameObject = nullptr;    // the other collider's object
  Vector2 normal;                      // points from the other collider towards the receiver
  Vector2 point;                       // middle of the overlap
  Vector2 relativeVelocity;            // receiver's body velocity minus the other's
};

}  // namespace Engine
