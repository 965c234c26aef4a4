#pragma once
// A sprite shown as a radial fill from 12 o'clock (skill cool-down clocks,
// circular progress): FillAmount 1 shows it whole, 0 hides it. The visible
// part follows the rule of RadialFill.

#include <vector>

#include "engine/ui/RadialFill.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class RadialFillSprite final : public Sprite {
 public:
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; rebuilds only when the value changed.
  void SetFillAmount(float amount);
  RadialFillDirection Direction() const { return direction_; }
  void SetDirection(RadialFillDirection direction);

  // The visible part in the object's local space.
  const std::vector<Vector2>& VisiblePolygon() const { return polygon_; }

 protected:
  void Build() override;
  // The visible polygon as a fan from its first point.
  void BuildMesh(Mesh& mesh) const override;

 private:
  float fillAmount_ = 1;
  RadialFillDirection direction_ = RadialFillDirection::Clockwise;
  std::vector<Vector2> polygon_;
};

}  // namespace Engine
