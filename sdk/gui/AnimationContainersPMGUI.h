#pragma once
// The kit's eased animation records: one property of one object from a
// start to an end over a duration. MoveTo(elapsed) sets the eased value
// inside the duration and answers true; past it the exact end value, below
// 0 the start value, both answering false. A duration of 0 or less sets the
// end value at once.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "sdk/gui/EasePMGUI.h"

namespace PM::AnimationContainersPMGUI {

class AnimationContainerPMGUI {
 public:
  AnimationContainerPMGUI(Engine::Transform* target, Engine::Vector3 from, Engine::Vector3 to, float time,
                          EasePMGUI easing)
      : transform(target), animationTime(time), ease(easing), from_(from), change_(to - from) {}
  virtual ~AnimationContainerPMGUI() = default;

  bool MoveTo(float elapsedTime);

  Engine::Handle<Engine::Transform> transform;
  float animationTime;
  EasePMGUI ease;
  float startTime = 0;
  TimeMode timeMode = TimeMode::RealTime;

 protected:
  virtual void Set(Engine::Transform& target, Engine::Vector3 value) = 0;

 private:
  Engine::Vector3 from_;
  Engine::Vector3 change_;
};

// The local position.
class MoveAnimation final : public AnimationContainerPMGUI {
 public:
  using AnimationContainerPMGUI::AnimationContainerPMGUI;

 protected:
  void Set(Engine::Transform& target, Engine::Vector3 value) override { target.SetLocalPosition(value); }
};

// The local scale.
class ScaleAnimation final : public AnimationContainerPMGUI {
 public:
  using AnimationContainerPMGUI::AnimationContainerPMGUI;

 protected:
  void Set(Engine::Transform& target, Engine::Vector3 value) override { target.SetLocalScale(value); }
};

// Euler angles in degrees; the engine's transforms take the z turn.
class RotationAnimation final : public AnimationContainerPMGUI {
 public:
  using AnimationContainerPMGUI::AnimationContainerPMGUI;

 protected:
  void Set(Engine::Transform& target, Engine::Vector3 value) override { target.SetLocalEulerZ(value.z); }
};

}  // namespace PM::AnimationContainersPMGUI
