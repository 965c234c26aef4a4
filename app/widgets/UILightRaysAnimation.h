#pragma once
// A fan of light rays behind rewards that seems to turn without end. Each
// cycle sets ray i to 90 - 20 i degrees and turns every ray by `rotation`
// (-20 degrees by default) onto the next ray's start, while the first ray
// fades in and the second-to-last fades out; the last ray stays invisible.
// The cycle runs from enabling until disabling. Every fan's tweens carry
// the tag "RayAnimation", so disabling one fan stops them all.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class UILightRaysAnimation final : public ::Engine::Behaviour {
 public:
  static constexpr const char* TweenTag = "RayAnimation";

  // Ray transforms, each carrying a sprite.
  std::vector<::Engine::Handle<::Engine::Transform>> allRays;
  ::Engine::Handle<::Engine::Sprite> firstSprite;
  ::Engine::Handle<::Engine::Sprite> lastSprite;
  ::Engine::Color32 colorBase{255, 255, 255, 200};
  ::Engine::Color32 colorNoAlph{255, 255, 255, 0};
  ::Engine::Vector3 rotation{0, 0, -20};
  float animationSpeed = 4;  // seconds per cycle

  // Runs one cycle; its end starts the next.
  void AnimationLoop();

 protected:
  void Awake() override;
  void OnEnable() override { AnimationLoop(); }
  void OnDisable() override;
};

}  // namespace Quenthal
