/*
 * Ages the trail's points each step, drops those past their time, then appends the object's
 * position if it is emitting; with emission off, the remaining points still die out.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

TrailRenderer::TrailRenderer() { AnimationSystem::Install(Runtime::Require()).Register(*this, *this); }

void TrailRenderer::AdvanceAnimation(float deltaTime) {
  for (Point& p : points_) p.age += deltaTime;
  std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
  if (!emitting_) return;
  const Vector3 here = GetTransform()->Position();
  // An empty trail takes a point even when the object has not moved.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, 0});
}

}  // namespace Engine
