#pragma once
// Contact callbacks. A behaviour that wants them inherits this mix-in next to
// Behaviour; the physics world calls it when it sits on a collider's object or
// on the object of that collider's rigid body. The pointers handed over are
// valid for the duration of the call only. Only the callbacks a class
// overrides are called: AddComponent records them from the class, so a
// contact that stays costs nothing where no listener wants its stays.

#include <cstdint>
#include <type_traits>

namespace Engine {

class Collider;
class GameObject;
struct Collision;

class IPhysicsListener {
 public:
  virtual ~IPhysicsListener() = default;

  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // The callbacks, as bits of a set.
  enum Callback : uint8_t {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
    kEveryCallback = 63
  };
  // The callbacks this listener's class overrides (every one for a listener
  // not made by AddComponent).
  uint8_t Callbacks() const { return callbacks_; }

  // The callbacks T overrides, anywhere between this interface and T. An
  // override the check cannot see (private, protected, or a name made
  // ambiguous by another base) counts as one: a callback may be called for
  // nothing, never skipped.
  template <class T>
  static constexpr uint8_t CallbacksOf() {
    uint8_t callbacks = 0;
#define QUENTHAL_OVERRIDDEN(Name, Param, Bit)                                                      \
  if constexpr (requires { &T::Name; }) {                                                          \
    if constexpr (!std::is_same_v<decltype(&T::Name), void (IPhysicsListener::*)(Param)>) callbacks |= Bit; \
  } else {                                                                                         \
    callbacks |= Bit;                                                                              \
  }
    QUENTHAL_OVERRIDDEN(OnTriggerEnter, Collider*, kTriggerEnter)
    QUENTHAL_OVERRIDDEN(OnTriggerStay, Collider*, kTriggerStay)
    QUENTHAL_OVERRIDDEN(OnTriggerExit, Collider*, kTriggerExit)
    QUENTHAL_OVERRIDDEN(OnCollisionEnter, const Collision&, kCollisionEnter)
    QUENTHAL_OVERRIDDEN(OnCollisionStay, const Collision&, kCollisionStay)
    QUENTHAL_OVERRIDDEN(OnCollisionExit, const Collision&, kCollisionExit)
#undef QUENTHAL_OVERRIDDEN
    return callbacks;
  }

 private:
  friend class GameObject;
  uint8_t callbacks_ = kEveryCallback;  // set by AddComponent from the class
};

}  // namespace Engine
