#pragma once
// The fight scene's footprints: a pool of footprint objects that the
// fighters place as they walk. Each footprint stays for a random time, then
// fades out and goes back to the pool (inactive), so a footprint object is
// made once and used again. The manager may be absent; callers check
// Instance. Main thread.
//
// Times: visible for a uniform 1.5 to 3 s, then faded over 0.5 s (scaled
// game time).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

// One footprint: counts its time, fades its sprite, then deactivates itself.
class FootStep : public ::Engine::Behaviour {
 public:
  static constexpr float MinVisibleTime = 1.5f;
  static constexpr float MaxVisibleTime = 3.0f;
  static constexpr float FadeTime = 0.5f;

  // Starts over: full alpha, a new random time.
  void Begin();
  float VisibleTime() const { return visibleTime_; }

 protected:
  void Update() override;

 private:
  float visibleTime_ = 0;
  float elapsed_ = 0;
};

class FootStepsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FootStepsManager> {
 public:
  // A footprint ready to be placed: an idle one of the pool, else a new one.
  ::Engine::GameObject* GetFootStep();
  size_t PoolSize() const { return pool_.size(); }

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  std::vector<::Engine::Handle<::Engine::GameObject>> pool_;
};

}  // namespace Quenthal
