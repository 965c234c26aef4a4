/*
 * Looks up the animation state named after the default clip and sets its speed once, in Awake;
 * without an animation, clip or state it does nothing.
 */
#include "app/widgets/AnimationSettings.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

void AnimationSettings::Awake() {
  const ::Engine::Animation* animation = GetGameObject()->GetComponent<::Engine::Animation>();
  if (!animation || !animation->Clip()) return;
  if (::Engine::AnimationState* state = animation->GetState(animation->Clip()->Name())) state->SetSpeed(speed);
}

}  // namespace Quenthal
