/*
 * Keeps a timeline's markers sorted and its duration long enough to reach the last one.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>

namespace Engine {

void TimelineAsset::AddMarker(AnimationEvent marker) {
  // upper_bound keeps markers of equal time in the order they were added.
  auto it = std::upper_bound(markers_.begin(), markers_.end(), marker.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  markers_.insert(it, std::move(marker));
  if (markers_.back().time > duration_) duration_ = markers_.back().time;
}

}  // namespace Engine
