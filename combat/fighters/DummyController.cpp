/*
 * Plays the dummy's clips: Idle resets the hit state and then goes through SetAnimation, which
 * looks up the clip's state on the lazily found player and cross-fades to it.
 */
#include "combat/fighters/DummyController.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

std::string DummyController::AnimationName(EnumDummyAnimation animation) {
  switch (animation) {
    case EnumDummyAnimation::Idle:
      return "Idle";
    case EnumDummyAnimation::Hit:
      return "Hit";
    case EnumDummyAnimation::Count:
      break;
  }
  return "Count";
}

Engine::Animation* DummyController::animationPlayer() {
  // A failed search is not remembered, so the next call searches again.
  if (!animation_) animation_ = GetGameObject()->GetComponentInChildren<Engine::Animation>();
  return animation_.Get();
}

void DummyController::Idle(bool stopAll) {
  IsWhileHit = false;
  isVulnerable = true;
  ReceivedDamageFactor = 1;
  // stopAll is passed as setMode: true fades over 0.5 with StopAll, false takes the player's
  // default fade.
  SetAnimation(DefaultSkeletonAnimation, false, false, 0, 1, stopAll, Engine::PlayMode::StopAll, false, 1, 0.5f);
}

void DummyController::SetAnimation(EnumDummyAnimation newAnimation, bool stopAnimations, bool blend, int32_t /*layer*/,
                                   float weight, bool setMode, Engine::PlayMode mode, bool setAnimationSpeed,
                                   float animationSpeed, float crossFadeSpeed) {
  // Recorded first, so it changes even when there is no player or clip.
  CurrentAnimation = newAnimation;
  Engine::Animation* player = animationPlayer();
  if (!player) return;
  const std::string name = AnimationName(newAnimation);
  Engine::AnimationState* state = player->GetState(name);
  if (!state) return;
  if (blend) {
    state->SetLayer(1);
    state->SetWeight(weight);
  }
  if (setAnimationSpeed) state->SetSpeed(animationSpeed);
  // Stopping after the cross-fade would end the new clip too.
  if (stopAnimations) player->Stop();
  if (setMode)
    player->CrossFade(name, crossFadeSpeed, mode);
  else
    player->CrossFade(name);
}

}  // namespace Quenthal
