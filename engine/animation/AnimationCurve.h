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
    // A curve of one key (a pose held through a clip) needs no search.
    if (keys_.size() == 1) return keys_.front().value;
    return Interpolate(time);
  }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  float Interpolate(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace Engine
