/*
 * Measures the object's world bounds by the chosen mode and caches the latest result in bounds_.
 * Bounds() refreshes that cache, TransformOffset() refreshes it before subtracting, and
 * TransformOffsetLast() only reads it, so its answer is as old as the last measurement.
 */
#include "sdk/gui/BoundsObjectPMGUI.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/MeshRenderer.h"
#include "sdk/gui/UtilPMGUI.h"

namespace PM {

Engine::Bounds BoundsObjectPMGUI::Bounds() {
  bounds_ = CalculateBounds();
  return bounds_;
}

Engine::Vector3 BoundsObjectPMGUI::TransformOffset() {
  Bounds();
  if (UtilPMGUI::IsEmpty(bounds_)) return {};
  transformOffset_ = TransformOffsetLast();
  return transformOffset_;
}

Engine::Vector3 BoundsObjectPMGUI::TransformOffsetLast() const {
  if (UtilPMGUI::IsEmpty(bounds_)) return {};
  const Engine::Vector3 p = GetTransform()->Position();
  // A position of (5, 3) with bounds centred on (4, 1) gives (1, 2, 0); adding that to a wanted
  // centre yields the position to set.
  return {p.x - bounds_.center.x, p.y - bounds_.center.y, 0};
}

void BoundsObjectPMGUI::Init() {
  if (isInitialized_) return;
  InitRenderers();
  Bounds();
  isInitialized_ = true;
}

void BoundsObjectPMGUI::InitRenderers() {
  if (boundsMode == BoundsCalculation::AllRenderers) renderers.clear();
}

Engine::Bounds BoundsObjectPMGUI::CalculateBounds() {
  switch (boundsMode) {
    case BoundsCalculation::AllRenderers: return UtilPMGUI::CalculateObjectBounds(*GetGameObject());
    case BoundsCalculation::MainRenderer:
      if (const auto* renderer = GetComponent<Engine::MeshRenderer>()) return UtilPMGUI::RendererBounds(*renderer);
      // Without a renderer the bounds last measured stand, so losing the component does not reset
      // the result.
      return bounds_;
    case BoundsCalculation::SelectedRenderers: return UtilPMGUI::CalculateObjectBounds(renderers);
    case BoundsCalculation::MainCollider:
      if (const auto* collider = GetComponent<Engine::Collider>()) {
        const Engine::Rect r = collider->Bounds();
        return {{r.center().x, r.center().y, collider->Depth()}, {r.width / 2, r.height / 2, 0}};
      }
      return bounds_;
    case BoundsCalculation::BoundsObjects: return CalculateTotalBoundsObjects();
  }
  return bounds_;
}

Engine::Bounds BoundsObjectPMGUI::CalculateTotalBoundsObjects() {
  Engine::Bounds total;
  // The flag keeps the default-built total out of the union, which would otherwise stretch to
  // include it.
  bool first = true;
  for (BoundsObjectPMGUI* part : boundsObjects) {
    if (!part) continue;
    const Engine::Bounds b = part->Bounds();
    total = first ? b : UtilPMGUI::Encapsulate(total, b);
    first = false;
  }
  return total;
}

}  // namespace PM
