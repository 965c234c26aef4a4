#pragma once
// An engine facility that takes part in the frame loop (input, physics,
// tweens, renderer, ...). Systems are called in the order they were added,
// at fixed places in the frame:
//   input -> fixed steps (fixed updates, then physics) -> updates -> invocations -> routines
//   -> tweens -> animation -> late updates -> immediate GUI -> render -> end-of-frame routines -> scene
//   loads -> destroys -> frame end
// Only the per-frame hooks a class overrides are called: AddSystem records
// them from the class, so a system costs the passes it has no part in nothing.

#include <cstdint>
#include <type_traits>

namespace Engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void OnTweens() {}
  virtual void OnAnimation() {}
  virtual void OnImmediateGui() {}
  virtual void OnRender() {}
  virtual void OnFrameEnd() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The per-frame hooks, as bits of a set.
  enum Hook : uint8_t {
    kInput = 1,
    kPhysicsStep = 2,
    kTweens = 4,
    kAnimation = 8,
    kRender = 16,
    kFrameEnd = 32,
    kImmediateGui = 64,
    kEveryHook = 127
  };
  // The per-frame hooks T overrides, anywhere between FrameSystem and T. An
  // override the check cannot see (private, protected, or a name made
  // ambiguous by another base) counts as one: a hook may be called for
  // nothing, never skipped.
  template <class T>
  static constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
#define QUENTHAL_OVERRIDDEN(Name, Type, Bit)                                             \
  if constexpr (requires { &T::Name; }) {                                                \
    if constexpr (!std::is_same_v<decltype(&T::Name), void (FrameSystem::*) Type>) hooks |= Bit; \
  } else {                                                                               \
    hooks |= Bit;                                                                        \
  }
    QUENTHAL_OVERRIDDEN(OnInput, (), kInput)
    QUENTHAL_OVERRIDDEN(OnPhysicsStep, (float), kPhysicsStep)
    QUENTHAL_OVERRIDDEN(OnTweens, (), kTweens)
    QUENTHAL_OVERRIDDEN(OnAnimation, (), kAnimation)
    QUENTHAL_OVERRIDDEN(OnRender, (), kRender)
    QUENTHAL_OVERRIDDEN(OnFrameEnd, (), kFrameEnd)
    QUENTHAL_OVERRIDDEN(OnImmediateGui, (), kImmediateGui)
#undef QUENTHAL_OVERRIDDEN
    return hooks;
  }
};

}  // namespace Engine
