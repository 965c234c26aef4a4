#pragma once
// A named clip: a length, a wrap mode, curves that move child objects (by
// path from the animated object; "" is the object itself) and timed events.
// Clips are content, shared between the animations that play them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/WrapMode.h"

namespace Engine {

enum class AnimatedProperty { PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, ScaleZ };

struct AnimationBinding {
  std::string path;
  AnimatedProperty property;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float length = 0, WrapMode wrapMode = WrapMode::Default);
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Default) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrapMode);
  }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  float Length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds < 0 ? 0 : seconds; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Replaces the curve of that path and property; the clip grows to hold
  // its last key.
  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  // Events are kept in time order (equal times in the order added).
  void AddEvent(AnimationEvent event);
  void ClearCurves() {
    bindings_.clear();
    ++bindingsRevision_;
    ++curvesRevision_;
  }

  const std::vector<AnimationBinding>& Bindings() const { return bindings_; }
  // Moves whenever a binding is added or the bindings are cleared (a curve
  // replaced in place keeps its path): what is built from the bindings'
  // paths stays good while it stands still.
  uint64_t BindingsRevision() const { return bindingsRevision_; }
  // Moves whenever any curve is set, replaced or cleared: what is copied
  // from the curves stays good while it stands still.
  uint64_t CurvesRevision() const { return curvesRevision_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<AnimationBinding> bindings_;
  uint64_t bindingsRevision_ = 0;
  uint64_t curvesRevision_ = 0;
  std::vector<AnimationEvent> events_;
};

}  // namespace Engine
