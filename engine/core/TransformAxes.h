#pragma once
// Setting one axis of a transform's local position, keeping the other two: how
// screens place a part on a line or bring it in front. A missing transform
// is left alone.

#include "engine/core/Transform.h"

namespace Engine {

inline void SetLocalAxis(Transform* t, float Vector3::*axis, float value) {
  if (!t) return;
  Vector3 p = t->LocalPosition();
  p.*axis = value;
  t->SetLocalPosition(p);
}
inline void SetLocalX(Transform* t, float x) { SetLocalAxis(t, &Vector3::x, x); }
inline void SetLocalY(Transform* t, float y) { SetLocalAxis(t, &Vector3::y, y); }
inline void SetLocalZ(Transform* t, float z) { SetLocalAxis(t, &Vector3::z, z); }

}  // namespace Engine
