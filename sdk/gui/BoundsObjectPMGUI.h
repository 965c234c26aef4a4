#pragma once
// Knows the world bounds of its object (from its renderers, its collider or
// other bounds components) and the offset from the bounds' centre to the
// object's position, so that placement can put the bounds, not the pivot,
// against a screen edge or on a grid cell.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {
class MeshRenderer;
}

namespace PM {

enum class BoundsCalculation : int32_t { AllRenderers = 0, MainRenderer = 1, SelectedRenderers = 2, MainCollider = 3, BoundsObjects = 4 };

class BoundsObjectPMGUI : public Engine::Behaviour {
 public:
  BoundsCalculation boundsMode = BoundsCalculation::AllRenderers;
  std::vector<Engine::MeshRenderer*> renderers;
  std::vector<BoundsObjectPMGUI*> boundsObjects;

  // Recomputed at each call.
  Engine::Bounds Bounds();
  // Object position minus bounds centre, z 0; zero for empty bounds.
  Engine::Vector3 TransformOffset();
  // The same from the bounds last computed.
  Engine::Vector3 TransformOffsetLast() const;
  // Once: forgets chosen renderers in AllRenderers mode and computes.
  void Init();
  void InitRenderers();
  virtual Engine::Bounds CalculateBounds();
  Engine::Bounds CalculateTotalBoundsObjects();
  bool IsInitialized() const { return isInitialized_; }

 protected:
  void Start() override { Init(); }

 private:
  bool isInitialized_ = false;
  Engine::Vector3 transformOffset_;
  Engine::Bounds bounds_;
};

}  // namespace PM
