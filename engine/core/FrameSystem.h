#pragma once
// An engine facility that takes part in the frame loop (input, physics,
// tweens, renderer, ...). Systems are called in the order they were added,
// at fixed places in the frame:
//   input -> fixed steps (fixed updates, then physics) -> updates -> invocations -> routines
//   -> tweens -> animation -> late updates -> render -> end-of-frame routines -> scene
//   loads -> destroys -> frame end

namespace Engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void OnTweens() {}
  virtual void OnAnimation() {}
  virtual void OnRender() {}
  virtual void OnFrameEnd() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace Engine
