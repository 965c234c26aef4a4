#pragma once
// A component with an enabled switch and the life-cycle callbacks. Each frame
// the runtime calls them in this order: fixed updates, updates, late updates;
// Start runs once, before a behaviour's first update. Only the per-frame
// callbacks a class overrides are called: AddComponent records them from the
// class, so a behaviour without an Update costs the update pass nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Invoker.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return enabledCalled_; }

  // Runs a routine owned by this behaviour: it starts at once, runs until its
  // first wait, and stops when the behaviour is destroyed or its object is
  // deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Starts the routine method registered under `name` (RegisterRoutine) and
  // files it under that name; StopRoutine(name) stops every routine of this
  // behaviour started under it. An unregistered name logs an error and
  // starts nothing.
  RoutineHandle StartRoutine(std::string_view name);
  void StopRoutine(std::string_view name);

  // Calls a method the behaviour registered under `name` after `delay`
  // seconds of scaled time, and with InvokeRepeating again every `rate`
  // seconds (above 0). The runtime's Invoker holds the rules: calls keep
  // coming while the behaviour is disabled and end when it is destroyed.
  // An unregistered name logs an error and schedules nothing.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  // Cancels the pending calls of one name, or all of this behaviour's.
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // The per-frame callbacks, as bits of a phase set.
  enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryPhase = 7 };
  // The phases T overrides, anywhere between Behaviour and T. An override the
  // check cannot see (declared private or protected, or a name made ambiguous
  // by another base) counts as an override: a phase may be called for
  // nothing, never skipped.
  template <class T>
  static constexpr uint8_t PhasesOf() {
    uint8_t phases = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
      if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) phases |= kFixedUpdate;
    } else {
      phases |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
      if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) phases |= kUpdate;
    } else {
      phases |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
      if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) phases |= kLateUpdate;
    } else {
      phases |= kLateUpdate;
    }
    return phases;
  }

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Names a method for Invoke, once, in the constructor:
  //   RegisterInvocable("InvokeTimer", &UIButtonPvp::InvokeTimer);
  template <class T>
  void RegisterInvocable(std::string name, void (T::*method)()) {
    static_assert(std::is_base_of_v<Behaviour, T>, "an invocable method belongs to the behaviour");
    Names().invocables.emplace_back(std::move(name),
                                    [method](Behaviour& self) { (static_cast<T&>(self).*method)(); });
  }
  // Names a routine method for StartRoutine(name), once, in the constructor:
  //   RegisterRoutine("MoveLeft", &InventoryItemScrollManager::MoveLeft);
  template <class T>
  void RegisterRoutine(std::string name, Routine (T::*method)()) {
    static_assert(std::is_base_of_v<Behaviour, T>, "a routine method belongs to the behaviour");
    Names().routines.emplace_back(std::move(name),
                                  [method](Behaviour& self) { return (static_cast<T&>(self).*method)(); });
  }

 private:
  using Invocable = std::pair<std::string, Invoker::Method>;
  using RoutineMethod = std::pair<std::string, std::function<Routine(Behaviour&)>>;
  // What a behaviour registered by name, and the routines it started by name.
  struct Named {
    std::vector<Invocable> invocables;
    std::vector<RoutineMethod> routines;
    std::vector<std::pair<std::string, RoutineHandle>> started;
  };
  Named& Names() {
    if (!named_) named_ = std::make_unique<Named>();
    return *named_;
  }
  const Invoker::Method* FindInvocable(std::string_view name) const;
  void Schedule(std::string_view name, float delay, float rate);

  friend class Runtime;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool startQueued_ = false;
  bool registered_ = false;
  uint8_t phases_ = kEveryPhase;  // set by AddComponent from the class
  size_t slot_ = 0;               // index in the runtime's behaviour list
  size_t phaseSlots_[3] = {};     // index in each phase list the behaviour is in
  std::unique_ptr<Named> named_;  // only for behaviours that register any
};

}  // namespace Engine
