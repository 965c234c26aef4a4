/*
 * Edits a clip's curves and events, keeping its length and revision counters in step with them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), wrapMode_(wrapMode) {}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  // Read before the curve is moved away. The length only grows: replacing a 2 s curve by a 1 s one
  // leaves the clip at 2 s or more.
  length_ = std::max(length_, curve.EndTime());
  ++curvesRevision_;
  for (AnimationBinding& b : bindings_) {
    if (b.path == path && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  }
  bindings_.push_back({std::move(path), property, std::move(curve)});
  ++bindingsRevision_;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

}  // namespace Engine
