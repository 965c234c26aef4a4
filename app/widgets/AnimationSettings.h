#pragma once
// Sets the playback speed of the default clip of the object's animation at
// creation.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class AnimationSettings final : public ::Engine::Behaviour {
 public:
  float speed = 1;

 protected:
  void Awake() override;
};

}  // namespace Quenthal
