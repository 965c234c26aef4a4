/*
 * Computes the offsets of punches and shakes. Segments turns vibrato and duration into a count,
 * which Punch takes as its lobes and ShakePoints as its steps; Along then walks the points
 * ShakePoints made.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

int TweenShapes::Segments(int vibrato, float duration) {
  // The limit is checked in float, before a cast that could overflow; 10 per second over 0.5
  // seconds gives 5.
  const float n = static_cast<float>(std::max(vibrato, 0)) * (duration > 0 ? duration : 0.0f);
  return n < 100000.0f ? std::max(2, static_cast<int>(n)) : 100000;
}

float TweenShapes::Punch(float share, int lobes, float elasticity) {
  if (!(share > 0) || share >= 1 || lobes < 1) return 0;
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const float x = share * static_cast<float>(lobes);
  // With 5 lobes, share 0.3 gives x = 1.5: the middle of lobe 1, a backward swing of 0.7 times the
  // elasticity.
  const int lobe = std::min(static_cast<int>(x), lobes - 1);
  const float within = x - static_cast<float>(lobe);
  const float swing = std::sin(std::numbers::pi_v<float> * within) * (1 - share);
  return (lobe % 2 == 0) ? swing : -elasticity * swing;
}

std::vector<Vector3> TweenShapes::ShakePoints(Vector3 strength, int segments, float randomness, bool fadeOut,
                                              TweenRandom& random) {
  segments = std::max(segments, 2);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  points.push_back({});
  float angle = random.Range(0, 360);
  for (int i = 1; i < segments; ++i) {
    // Five segments fade through 0.8, 0.6, 0.4 and 0.2.
    const float reach = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    points.push_back({strength.x * c * reach, strength.y * s * reach, strength.z * c * reach});
    // The half turn sends the next point to the far side, give or take the randomness.
    angle += 180 + random.Range(-randomness, randomness);
  }
  points.push_back({});
  return points;
}

Vector3 TweenShapes::Along(const std::vector<Vector3>& points, float share) {
  if (points.size() < 2) return points.empty() ? Vector3{} : points[0];
  if (!(share > 0)) return points.front();
  if (share >= 1) return points.back();
  const size_t segments = points.size() - 1;
  const float x = share * static_cast<float>(segments);
  // The cap keeps i + 1 a valid index if x rounds up to the segment count.
  const size_t i = std::min(static_cast<size_t>(x), segments - 1);
  const float within = x - static_cast<float>(i);
  return points[i] + (points[i + 1] - points[i]) * within;
}

}  // namespace Engine
