/*
 * Game code sets gravity and layer rules here and queries colliders by ray or point, filtered by a
 * mask with one bit per layer.
 */
#pragma once
// Static access to the running runtime's physics world, as game code calls it.

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 2;
  // Every bit but bit 2, which is -5: layer 2 is passed over unless the caller's mask includes it.
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static constexpr float Infinity = 3.4028235e38f;

  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  // Layer numbers keep their low five bits, so 33 means 1; order doesn't matter.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);
  // Nearest first; empty for a zero direction or negative distance.
  static std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                            int layerMask = DefaultRaycastLayers);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);
  // Unless the ray runs flat in z, each collider is tested at its own depth.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = Infinity,
                                            int layerMask = DefaultRaycastLayers);
  static std::vector<Collider*> OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
};

}  // namespace Engine
