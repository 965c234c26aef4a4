/*
 * Forwards each static call to the PhysicsWorld of the required runtime; no state is kept here, so
 * gravity and ignored layer pairs belong to that world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Looked up anew on every call, and added to the runtime if it has none yet, so even a getter may
// create the world.
PhysicsWorld& World() { return PhysicsWorld::Install(Runtime::Require()); }
}  // namespace

Vector2 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(Vector2 gravity) { World().SetGravity(gravity); }
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }

std::optional<RaycastHit> Physics::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return World().Raycast(origin, direction, distance, layerMask);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return World().RaycastAll(origin, direction, distance, layerMask);
}
// Takes the front of the sorted RaycastAll hits, so it costs as much as asking for them all.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, int layerMask) {
  return World().Raycast(ray, distance, layerMask);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, int layerMask) {
  return World().RaycastAll(ray, distance, layerMask);
}
std::vector<Collider*> Physics::OverlapPoint(Vector2 point, int layerMask) {
  return World().OverlapPoint(point, layerMask);
}

}  // namespace Engine
