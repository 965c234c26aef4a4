/*
 * Sets a state's time, weight and playing flag along with the event, fade and finishing flags tied
 * to them.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Animation.h"

namespace Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  if (clip_->GetWrapMode() != WrapMode::Default) wrapMode_ = clip_->GetWrapMode();
}

void AnimationState::SetTime(float seconds) {
  time_ = seconds;
  eventsFromStart_ = true;
  finishing_ = false;
}

float AnimationState::NormalizedTime() const {
  const float length = Length();
  // Not wrapped: time 5 in a 2 s clip gives 2.5. A clip of no length gives 0.
  return length > 0 ? static_cast<float>(time_ / length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) { SetTime(value * Length()); }

void AnimationState::SetWeight(float weight) {
  weight_ = weight;
  fading_ = false;
}

void AnimationState::SetEnabled(bool enabled) {
  if (enabled && !enabled_) eventsFromStart_ = true;
  // Must compare before enabled_ is overwritten, or the owner would miss the change and keep a
  // stale playing list.
  if (enabled != enabled_ && owner_) owner_->PlayingChanged();
  enabled_ = enabled;
  if (!enabled) {
    fading_ = false;
    finishing_ = false;
  }
}

}  // namespace Engine
