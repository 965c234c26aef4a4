#pragma once
// A component with an enabled switch and the life-cycle callbacks. Each frame
// the runtime calls them in this order: fixed updates, updates, late updates;
// Start runs once, before a behaviour's first update.

#include <vector>

#include "engine/core/Component.h"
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

 private:
  friend class Runtime;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool startQueued_ = false;
  bool registered_ = false;
  size_t slot_ = 0;  // index in the runtime's behaviour list
};

}  // namespace Engine
