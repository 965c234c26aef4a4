#pragma once
// A clock icon whose hand ticks forward every 4 s with a small punch of the
// face and the hand. It starts by itself whenever its object is enabled,
// from hand rotation 0, and keeps turning loop after loop (32.7 s a loop);
// the loop is private to this clock ("UIClockTweens" + instance id).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class UIClockTweens final : public Engine::Behaviour {
 public:
  static constexpr float StepTime = 4;
  static constexpr int Steps = 8;

  Engine::Handle<Engine::Transform> spriteClock;
  Engine::Handle<Engine::Transform> spriteHand;
  // Euler angles in degrees; only z turns the hand in the side view.
  Engine::Vector3 rotStep{0, 0, -45};
  // The scales of the icon, the face and the hand when it was enabled.
  Engine::Vector3 scaleIcon, scaleClock, scaleHand;

  void Animate();
  std::string TweenId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Quenthal
