#pragma once
// Moves every animation player of one runtime on in the frame's animation
// phase, in creation order: by the scaled frame time, or by the unscaled one
// for players that ask for it. Players on inactive objects or switched off
// stand still. Players made during the phase start with the next frame.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"

namespace Engine {

class Runtime;

// What the animation system drives: clip players, sprite animators,
// timeline directors.
class AnimationTicker {
 public:
  virtual ~AnimationTicker() = default;
  virtual void AdvanceAnimation(float deltaTime) = 0;
  virtual bool UsesUnscaledTime() const = 0;
  // A ticker that says a step would change nothing (a stopped effect) is
  // passed over without a call: most of a scene's effects sit stopped.
  bool Idle() const { return idle_; }

 protected:
  void SetIdle(bool idle) { idle_ = idle; }

 private:
  bool idle_ = false;
};

class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(Runtime& runtime) : runtime_(runtime) {}
  static AnimationSystem& Install(Runtime& runtime);

  void OnAnimation() override;

  void Register(Behaviour& owner, AnimationTicker& ticker);

 private:
  struct Entry {
    Handle<Behaviour> owner;
    AnimationTicker* ticker;
  };
  Runtime& runtime_;
  std::vector<Entry> entries_;
};

}  // namespace Engine
