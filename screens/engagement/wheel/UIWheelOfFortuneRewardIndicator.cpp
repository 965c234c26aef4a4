/*
 * Moves the pointer above the reward strip: it drops for a spin, kicks when something hits its
 * trigger during the final phase, and lifts again with particles. The kicks weaken through snap
 * values kept between hits, so these have to be reset before another spin.
 */
#include "screens/engagement/wheel/UIWheelOfFortuneRewardIndicator.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void Play(const ::Engine::Handle<::Engine::ParticleSystem>& system) {
  if (auto* ps = system.Get()) ps->Play();
}

}  // namespace

// Sets the resting pose at once, matching the height and 0.8 scale that the lift ends on.
void UIWheelOfFortuneRewardIndicator::PrepareRewardIndicator() {
  if (auto* t = tRewardIndicator.Get()) {
    t->SetLocalScale({0.8f, 0.8f, 1});
    t->SetLocalPosition({-0.8f, RestY, -15.06f});
  }
}

// Any collider counts, but hits in earlier phases are ignored.
void UIWheelOfFortuneRewardIndicator::OnTriggerEnter(::Engine::Collider*) {
  const auto* strip = rewardsController.Get();
  if (strip && strip->currentRotationPhase == UIWheelOfFortuneRewardsController::RotationPhase::Finish)
    SnapRewardIndicator();
}

void UIWheelOfFortuneRewardIndicator::SnapRewardIndicator() {
  // A hit during a running kick is dropped, so punches do not stack and the angle does not shrink.
  if (Tweens::IsTweening(SnapTweenId)) return;
  ::Engine::Transform* t = tRewardIndicator.Get();
  if (!t) return;
  Tweens::PunchRotation(t, {0, 0, snapZValue}, snapDuration, snapVibrato, snapElasticity)
      .SetId(SnapTweenId)
      .SetUpdate(true);
  Play(psRewardIndicatorSnap);
  // Each kick is weaker than the last: 30, then about 23.1, then about 17.8 degrees.
  snapZValue /= 1.3f;
}

void UIWheelOfFortuneRewardIndicator::LowerRewardIndicator() {
  ::Engine::Transform* t = tRewardIndicator.Get();
  if (!t) return;
  Tweens::NewSequence()
      .SetUpdate(true)
      .Join(Tweens::LocalMoveY(t, LoweredY, 0.4f).SetEase(Ease::OutQuart))
      .Join(Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutQuart));
}

void UIWheelOfFortuneRewardIndicator::LiftRewardIndicator() {
  Play(psRewardIndicatorSparks);
  Play(psRewardIndicatorExplode);
  ::Engine::Transform* t = tRewardIndicator.Get();
  if (!t) return;
  // Waits 0.5 s, then rises and shrinks together over 0.6 s, 1.1 s in all.
  Tweens::NewSequence()
      .SetUpdate(true)
      .AppendInterval(0.5f)
      .Append(Tweens::LocalMoveY(t, RestY, 0.6f).SetEase(Ease::OutQuad))
      .Join(Tweens::Scale(t, 0.8f, 0.6f).SetEase(Ease::OutQuart));
}

// Undoes the shrinking from earlier kicks.
void UIWheelOfFortuneRewardIndicator::ResetRewardSnapValues() {
  snapZValue = 30;
  snapDuration = 0.3f;
  snapVibrato = 8;
  snapElasticity = 4;
}

}  // namespace Quenthal
