/*
 * The constructor walks the curve once and records the cumulative length at every sample. PointAt
 * and TangentAt turn a share of that length into a segment and a parameter through Locate, then
 * evaluate the cubic or its derivative there. Nothing changes after construction, so the length
 * table always matches the points.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  const int segments = static_cast<int>(points_.size()) - 1;
  // The leading 0 makes each sample's span lengths_[k - 1] to lengths_[k]. With two or more points
  // the table holds segments * resolution_ + 1 entries.
  lengths_.push_back(0);
  if (segments < 1) return;
  Vector3 previous = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= resolution_; ++i) {
      const Vector3 p = Evaluate(s, static_cast<float>(i) / static_cast<float>(resolution_));
      length_ += Vector3::Distance(previous, p);
      lengths_.push_back(length_);
      previous = p;
    }
  }
}

Vector3 CatmullRomPath::Control(int index) const {
  // Past the ends the path continues in a straight line.
  const int last = static_cast<int>(points_.size()) - 1;
  // Mirrors the neighbour through the end point: with points at 0 and 10, index -1 gives -10 and
  // index 2 gives 20.
  if (index < 0) return points_[0] * 2 - points_[std::min(1, last)];
  if (index > last) return points_[last] * 2 - points_[std::max(last - 1, 0)];
  return points_[static_cast<size_t>(index)];
}

Vector3 CatmullRomPath::Evaluate(int s, float t) const {
  const Vector3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
  const float t2 = t * t, t3 = t2 * t;
  // At t = 0 this reduces to p1 and at t = 1 to p2, so the curve passes through every point.
  return ((p1 * 2) + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 CatmullRomPath::Derivative(int s, float t) const {
  const Vector3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
  // The derivative is by t, not by length, so its size varies along the path.
  return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * t) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * t * t)) * 0.5f;
}

void CatmullRomPath::Locate(float share, int& segment, float& t) const {
  const int segments = static_cast<int>(points_.size()) - 1;
  share = std::clamp(share, 0.0f, 1.0f);
  // Without length there is no span to divide by, so only the ends of the last segment are chosen.
  if (length_ <= 0) {
    segment = std::max(segments - 1, 0);
    t = share >= 1 ? 1.0f : 0.0f;
    return;
  }
  const float wanted = share * length_;
  // Searching from the second entry keeps sample at 1 or more, as the lookup of sample - 1 needs.
  auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  // Covers a wanted length that rounding put past the last entry.
  if (it == lengths_.end()) --it;
  const size_t sample = static_cast<size_t>(it - lengths_.begin());  // 1-based end of the sample span
  const float spanStart = lengths_[sample - 1];
  const float span = lengths_[sample] - spanStart;
  const float within = span > 0 ? (wanted - spanStart) / span : 1.0f;
  const size_t index = sample - 1;
  // At resolution 10, sample 14 gives index 13: segment 1, with t between 0.3 and 0.4.
  segment = static_cast<int>(index / static_cast<size_t>(resolution_));
  const float step = static_cast<float>(index % static_cast<size_t>(resolution_)) + within;
  t = step / static_cast<float>(resolution_);
}

Vector3 CatmullRomPath::PointAt(float share) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_[0];
  // The ends return the stored points themselves, free of rounding.
  if (share <= 0) return points_.front();
  if (share >= 1) return points_.back();
  int s;
  float t;
  Locate(share, s, t);
  return Evaluate(s, t);
}

Vector3 CatmullRomPath::TangentAt(float share) const {
  if (points_.size() < 2 || length_ <= 0) return {};
  int s;
  float t;
  Locate(share, s, t);
  return Derivative(s, t);
}

}  // namespace Engine
