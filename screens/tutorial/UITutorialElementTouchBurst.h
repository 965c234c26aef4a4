#pragma once
// Draws a highlight's touch burst: the window draws no particles, so the
// burst's picture stands for them, growing and fading over the life of the
// oldest particle, and clear while none lives. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class UITutorialElementTouchBurst final : public ::Engine::Behaviour {
 public:
  static constexpr float StartScale = 0.6f;
  static constexpr float EndScale = 1.2f;

  ::Engine::Handle<::Engine::ParticleSystem> particles;
  ::Engine::Handle<::Engine::Sprite> picture;

 protected:
  void LateUpdate() override;
};

}  // namespace Quenthal
