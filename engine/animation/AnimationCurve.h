#pragma once
// A value over time given by keys, linear between them and held flat
// before the first and after the last.

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Keeps keys in time order; a key at an existing time replaces it.
  void AddKey(float time, float value);
  float Evaluate(float time) const {
    // A curve of one key (a pose held through a clip) needs no search, nor
    // a read of its keys: most of a rig's curves are such held poses.
    if (single_) return singleValue_;
    return Interpolate(time);
  }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  float Interpolate(float time) const;

  std::vector<Keyframe> keys_;
  // The value of the only key, copied beside the curve (keys_ lives apart).
  bool single_ = false;
  float singleValue_ = 0;
};

}  // namespace Engine
