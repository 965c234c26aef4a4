#pragma once
// A smooth path through a list of points (Catmull-Rom), walked at an even
// speed: the share of the way is measured along the curve's length, found by
// sampling each segment `resolution` times.

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vector3> points, int resolution = 10);

  const std::vector<Vector3>& Points() const { return points_; }
  float Length() const { return length_; }
  // The point at a share (0..1) of the length.
  Vector3 PointAt(float share) const;
  // The direction of travel there (not normalized; zero on a path without length).
  Vector3 TangentAt(float share) const;

 private:
  Vector3 Evaluate(int segment, float t) const;
  Vector3 Derivative(int segment, float t) const;
  Vector3 Control(int index) const;
  // The segment and its parameter at a share of the length.
  void Locate(float share, int& segment, float& t) const;

  std::vector<Vector3> points_;
  int resolution_ = 10;
  std::vector<float> lengths_;  // cumulative length at each sample
  float length_ = 0;
};

}  // namespace Engine
