/*
 * Runs endless back-and-forth tweens on a sprite's alpha or a transform's scale. Each component
 * keeps its loop in pulse_, which is killed before a new one starts, so repeated calls to Scale do
 * not stack loops.
 */
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/behaviours/OperationPulse.h"

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void Operation_Object_AlphaUpAndDown::OnEnable() {
  if (PlayAutomatically) Scale();
}

void Operation_Object_AlphaUpAndDown::Scale() {
  ::Engine::Sprite* target = sprite.Get();
  if (!target) return;
  pulse_.Kill();
  // The tween leaves from the current alpha, so the upper end of the pulse has to be set first.
  target->SetAlpha(maxAlpha);
  pulse_ = SpriteAlphaTween(target, minAlpha, Time)
               .SetTarget(target)
               .SetEase(EaseTween)
               .SetLoops(-1, ::Engine::LoopType::Yoyo);
}

void Operation_Object_AlphaUpAndDown::OnDisable() { pulse_.Kill(); }

void Operation_Object_ScaleUpAndDown::OnEnable() {
  if (!objectTransform) objectTransform = GetTransform();
  if (RandomStats) {
    // Drawn again at each enabling, replacing the configured values: s = 1.05 pulses between 1.05
    // and 1.15.
    const float s = ::Engine::PresentationRandom::Range(0.9f, 1.1f);
    DownScale = {s, s, s};
    UpScale = {s + 0.1f, s + 0.1f, s + 0.1f};
    Time = ::Engine::PresentationRandom::Range(0.35f, 0.75f);
  }
  if (PlayAutomatically) Scale();
}

void Operation_Object_ScaleUpAndDown::Scale() {
  ::Engine::Transform* target = objectTransform.Get();
  if (!target) return;
  // Only its own loop: other tweens may move the same transform.
  pulse_.Kill();
  target->SetLocalScale(DownScale);
  pulse_ = ::Engine::Tweens::Scale(target, UpScale, Time).SetEase(EaseTween).SetLoops(-1, ::Engine::LoopType::Yoyo);
}

// Goes further than Scale: it also kills other tweens that target this transform, then rests the
// object at UpScale instead of wherever the pulse was cut off.
void Operation_Object_ScaleUpAndDown::OnDisable() {
  pulse_.Kill();
  ::Engine::Transform* target = objectTransform.Get();
  if (!target) return;
  ::Engine::Tweens::Kill(target);
  target->SetLocalScale(UpScale);
}

}  // namespace Quenthal
