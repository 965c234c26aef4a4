#pragma once
// A holder of animation clips, set on its template. Main thread.

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class AnimationsController : public ::Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Engine::AnimationClip>> animations;
};

}  // namespace Quenthal
