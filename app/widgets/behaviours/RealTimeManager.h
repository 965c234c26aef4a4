#pragma once
// The real time between the last two frames, for shop timers that must run
// while the game's time scale is 0: each frame DeltaTime is the real time
// since start-up minus the value stored the frame before. Instance is set
// when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class RealTimeManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<RealTimeManager> {
 public:
  RealTimeManager() = default;

  float DeltaTime = 0;

 protected:
  void Update() override {
    const float now = ::Engine::Time::RealtimeSinceStartup();
    DeltaTime = now - lastRealtime_;
    lastRealtime_ = now;
  }
  void Awake() override { lastRealtime_ = ::Engine::Time::RealtimeSinceStartup(); }
  void OnDestroy() override {
    ReleaseInstance();
  }

 private:
  float lastRealtime_ = 0;
};

}  // namespace Quenthal
