#pragma once
// Moves a transform along a Catmull-Rom path that starts where the
// transform is when the tween starts and runs through the given points.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

struct PathOptions {
  bool local = false;        // points in the parent's space (local position)
  int resolution = 10;       // samples per segment for the even speed
  bool orient2D = false;     // turn the z rotation to the direction of travel
};

}  // namespace Engine

namespace Engine::detail {

class PathTweenCore final : public TweenCore {
 public:
  PathTweenCore(Transform* transform, std::vector<Vector3> points, double duration, PathOptions options);
  void Capture() override;
  const CatmullRomPath& Path() const { return path_; }

 protected:
  void Render(float share, int64_t loop) override;

 private:
  Transform* transform_;  // read only while the target handle is alive
  std::vector<Vector3> points_;
  PathOptions options_;
  CatmullRomPath path_;
  bool captured_ = false;
};

}  // namespace Engine::detail
