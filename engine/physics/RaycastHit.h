#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 point;
  Vector2 normal;      // the face the ray entered (zero when it starts inside)
  float distance = 0;  // along the ray, in world units
};

}  // namespace Engine
