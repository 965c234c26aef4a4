#pragma once
// A layout box (minimum and maximum corners in local units) that tells its
// listeners when it is reshaped, with how far each corner moved.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace Engine {

class UILayout final : public Behaviour {
 public:
  Vector3 bMin;
  Vector3 bMax;

  // Moves the corners by the given amounts and raises OnReshape with them.
  void Reshape(Vector3 dMin, Vector3 dMax) {
    bMin += dMin;
    bMax += dMax;
    OnReshape.Raise(dMin, dMax);
  }
  void SetBounds(Vector3 newMin, Vector3 newMax) { Reshape(newMin - bMin, newMax - bMax); }

  Event<Vector3, Vector3> OnReshape;
};

}  // namespace Engine
