/*
 * Puts the transform's position at the tween's start in front of the given points, builds a path
 * through them all, and on each step moves the transform to the point for the eased share.
 */
#include "engine/tween/PathTweenCore.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::detail {

PathTweenCore::PathTweenCore(Transform* transform, std::vector<Vector3> points, double duration,
                             PathOptions options)
    : TweenCore(duration), transform_(transform), points_(std::move(points)), options_(options) {
  SetTarget(transform);
}

void PathTweenCore::Capture() {
  // Taken once: reading the position again from a moving transform would shift the path's first
  // point.
  if (captured_ || TargetGone()) return;
  captured_ = true;
  std::vector<Vector3> all;
  all.reserve(points_.size() + 1);
  all.push_back(options_.local ? transform_->LocalPosition() : transform_->Position());
  for (const Vector3& p : points_) all.push_back(p);
  path_ = CatmullRomPath(std::move(all), options_.resolution);
}

void PathTweenCore::Render(float share, int64_t /*loop*/) {
  if (!captured_) Capture();
  const Vector3 p = path_.PointAt(share);
  if (options_.local)
    transform_->SetLocalPosition(p);
  else
    transform_->SetPosition(p);
  if (!options_.orient2D) return;
  const Vector3 d = path_.TangentAt(share);
  // With no x/y direction atan2 would give 0 and snap the rotation, so the last angle stays.
  if (d.x * d.x + d.y * d.y < 1e-12f) return;
  const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
  if (options_.local)
    transform_->SetLocalEulerZ(angle);
  else
    transform_->SetEulerZ(angle);
}

}  // namespace Engine::detail
