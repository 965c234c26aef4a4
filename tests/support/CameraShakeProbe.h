#pragma once
// Reads the fight camera's shakes by what they do. While the probe lives,
// the presentation stream draws the top of every range, so a running shake
// of strength s holds the camera manager's object exactly s / 5 right of
// and above where it stood (shakes that overlap add up). Made while the
// object stands at rest (WaitTillStill) and nothing else moves it; a shake
// shows from the frame after it is asked for, as its tween starts then.

#include <cstdint>
#include <memory>

#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

class TopOfRangeRandom final : public Engine::RandomSource {
 public:
  void InitState(int32_t) override {}
  int32_t Range(int32_t min, int32_t max) override { return max > min ? max - 1 : min; }
  float Range(float, float max) override { return max; }
  float Value() override { return 1; }
  Engine::Vector2 InsideUnitCircle() override { return {1, 0}; }
};

class CameraShakeProbe {
 public:
  explicit CameraShakeProbe(GamePlayCameraManager& cameras)
      : cameras_(&cameras), rest_(cameras.GetTransform()->Position()) {}

  // Runs frames until no shake of the test's earlier steps moves the camera,
  // so a probe made then measures from its rest.
  static void WaitTillStill(Engine::TestHost& host, const GamePlayCameraManager& cameras) {
    for (int frame = 0; frame < 600 && (cameras.ShakeOffset().x != 0 || cameras.ShakeOffset().y != 0); ++frame)
      host.Step();
  }

  // The strength of what shakes the camera now; 0 at rest.
  float Strength() const { return 5 * (cameras_->GetTransform()->Position().x - rest_.x); }
  // Both axes stand as far off, as the top draws make them.
  bool Square() const {
    const Engine::Vector3 off = cameras_->GetTransform()->Position() - rest_;
    return off.x == off.y && off.z == 0;
  }

 private:
  Engine::Handle<GamePlayCameraManager> cameras_;
  Engine::Vector3 rest_;
  Engine::ScopedRandomSource top_{std::make_shared<TopOfRangeRandom>(), Engine::RandomStreamKind::Presentation};
};

}  // namespace Quenthal::Testing
