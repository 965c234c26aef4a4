/*
 * Keeps keys sorted with one key per time, so the pair around a time is found by binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

void AnimationCurve::AddKey(float time, float value) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == time) it->value = value;
  else keys_.insert(it, Keyframe{time, value});
  // Evaluate answers from this copy while there is a single key, so both fields are refreshed on
  // each change to the keys.
  single_ = keys_.size() == 1;
  singleValue_ = keys_.front().value;
}

float AnimationCurve::Interpolate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // With keys (0, 10) and (2, 20), time 0.5 gives u = 0.25 and 12.5; a time on an inner key makes
  // that key lo, with u = 0.
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float u = span > 0 ? (time - lo->time) / span : 1.0f;
  return lo->value + (hi->value - lo->value) * u;
}

}  // namespace Engine
