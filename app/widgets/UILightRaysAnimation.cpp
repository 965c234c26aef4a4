/*
 * Builds an endless turning fan out of finite cycles: each one resets the angles and the two
 * fading sprites, starts the tweens, and is followed by the next through a completion callback.
 * Awake picks the sprites that fade, so it has to run before OnEnable starts the first cycle.
 */
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/UILightRaysAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

::Engine::Sprite* SpriteOf(const ::Engine::Handle<::Engine::Transform>& ray) {
  ::Engine::Transform* t = ray.Get();
  return t ? t->GetGameObject()->GetComponent<::Engine::Sprite>() : nullptr;
}

void FadeAlpha(::Engine::Sprite* sprite, float alpha, float duration, float delay) {
  if (!sprite) return;
  SpriteAlphaTween(sprite, alpha, duration)
      .SetTarget(sprite)
      .SetDelay(delay)
      .SetEase(::Engine::Ease::Linear)
      .SetId(UILightRaysAnimation::TweenTag);
}

}  // namespace

void UILightRaysAnimation::Awake() {
  if (allRays.empty()) return;
  firstSprite = SpriteOf(allRays.front());
  if (allRays.size() >= 2) lastSprite = SpriteOf(allRays[allRays.size() - 2]);
  if (::Engine::Sprite* last = SpriteOf(allRays.back())) last->SetColor(colorNoAlph.ToColor());
}

void UILightRaysAnimation::AnimationLoop() {
  const ::Engine::Color base = colorBase.ToColor(), none = colorNoAlph.ToColor();
  // The previous cycle left the first ray visible and the second-to-last transparent, so both are
  // put back before fading again.
  if (::Engine::Sprite* first = firstSprite.Get()) first->SetColor(none);
  if (::Engine::Sprite* last = lastSprite.Get()) last->SetColor(base);
  // With a 4 s cycle the first ray waits 0.6 s and fades in over 1 s; the other waits 2.4 s and is
  // gone at 3.4 s, before the next reset.
  FadeAlpha(firstSprite.Get(), base.a, animationSpeed * 0.25f, animationSpeed * 0.15f);
  FadeAlpha(lastSprite.Get(), none.a, animationSpeed * 0.25f, animationSpeed * 0.6f);

  for (size_t i = 0; i < allRays.size(); ++i)
    if (::Engine::Transform* ray = allRays[i].Get()) ray->SetLocalEulerZ(90.0f - 20.0f * static_cast<float>(i));
  for (size_t i = 0; i < allRays.size(); ++i) {
    ::Engine::Transform* ray = allRays[i].Get();
    if (!ray) continue;
    // Only the last entry gets the callback; one on every ray would start several cycles at once.
    auto turn = ::Engine::Tweens::BlendableRotateBy(ray, rotation.z, animationSpeed)
                    .SetEase(::Engine::Ease::Linear)
                    .SetId(TweenTag);
    // The tween stops with the ray's transform, and disabling stops it first.
    if (i + 1 == allRays.size()) turn.OnComplete([this] { AnimationLoop(); });
  }
}

void UILightRaysAnimation::OnDisable() { ::Engine::Tweens::Kill(TweenTag); }

}  // namespace Quenthal
