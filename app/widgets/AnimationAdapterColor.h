#pragma once
// Lets an animation drive a sprite's colour: the animation writes `color`,
// and each frame the adapter pushes it to the sprite on the same object, only
// when it differs, so an idle adapter costs the sprite no rebuild.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class AnimationAdapterColor final : public Engine::Behaviour {
 public:
  Engine::Color color = Engine::Color::white();
  Engine::Handle<Engine::Sprite> sprite;

  void DoUpdate();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Quenthal
