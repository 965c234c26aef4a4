/*
 * Animates the potion house around a repeating explosion. OnEnable puts the sprites in their
 * resting state, and ShowRibbon starts the window glow, the chimney smoke and the first wait.
 * After each wait a check either starts another wait or plays the explosion, one timed sequence
 * that resets the sprites at its end and then waits again. The explosion clips report their frames
 * to a single handler, which fades each sprite out when its own clip ends. That handler is bound
 * at the first explosion and taken off the animators in OnDestroy.
 */
#include "screens/modes/map/UIButtonModesPotions.h"

#include <initializer_list>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "config/PM_RemoteParameters.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/modes/map/ModesMapHouseClips.h"
#include "screens/modes/map/ModesMapHousePacing.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Sprite = ::Engine::Handle<::Engine::Sprite>;

// Puts a sprite at the scale it grows from and makes it invisible; GrowIn later brings both scale
// and alpha to 1. A sprite that is not set is skipped.
void Place(const Sprite& sprite, ::Engine::Vector3 scale) {
  if (!sprite) return;
  sprite->GetTransform()->SetLocalScale(scale);
  sprite->SetAlpha(0);
}

// An explosion growing in while it fades in.
void GrowIn(::Engine::Sequence& sequence, float at, const Sprite& sprite, float scaleSeconds, float alphaSeconds) {
  if (!sprite) return;
  sequence.Insert(at, Tweens::Scale(sprite->GetTransform(), 1.0f, scaleSeconds).SetEase(Ease::OutBack));
  sequence.Insert(at, SpriteAlphaTween(sprite, 1, alphaSeconds).SetEase(Ease::InOutSine));
}

}  // namespace

int32_t UIButtonModesPotions::UnlockLevel() {
  return PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_POTIONS();
}

void UIButtonModesPotions::OnEnable() {
  // The pairs hold pointers so that TakeAnimatorSprite works on the member handles themselves, not
  // on copies. This runs before PrepareAdditionalElements uses the same sprites.
  for (auto [animator, sprite] : {std::pair{&spriteAnimatedChimneySmoke, &spriteChimneySmoke},
                                  std::pair{&spriteAnimatedChimneyExplosion, &spriteChimneyExplosion},
                                  std::pair{&spriteAnimatedWindowExplosion1, &spriteWindowExplosion1},
                                  std::pair{&spriteAnimatedWindowExplosion2, &spriteWindowExplosion2},
                                  std::pair{&spriteAnimatedWindowExplosion3, &spriteWindowExplosion3}})
    ModesMapHouses::TakeAnimatorSprite(*animator, *sprite);
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel());
  PrepareRibbonLook(UnlockLevel(), -30);
  PrepareAdditionalElements();
  // The glow loop starts from this alpha and returns to it, so neither its first round nor a
  // restart shows a jump.
  if (spriteWindowLights) spriteWindowLights->SetAlpha(WindowLightsRestAlpha);
}

void UIButtonModesPotions::OnDestroy() {
  // The handler is bound only when an explosion plays, so without one there is nothing to take
  // off. Otherwise it must go, because it points at this object and an animator that lives longer
  // would still call it.
  if (!explosionFrames_) return;
  for (auto* animator : {spriteAnimatedChimneyExplosion.Get(), spriteAnimatedWindowExplosion1.Get(),
                         spriteAnimatedWindowExplosion2.Get(), spriteAnimatedWindowExplosion3.Get()})
    if (animator) animator->AnimationEventTriggered -= explosionFrames_;
}

void UIButtonModesPotions::ShowRibbon() {
  AppearRibbon(0);
  TweenWindowLights();
  ModesMapHouses::PlayClip(spriteAnimatedChimneySmoke);
  TryToTweenAdditionalAnimations();
}

void UIButtonModesPotions::PrepareAdditionalElements() {
  if (spriteWindowLightsExplosion) spriteWindowLightsExplosion->SetAlpha(0);
  // The chimney explosion starts at full width and no height, so it grows only in height, while
  // the window explosions grow evenly from half size.
  Place(spriteChimneyExplosion, {1, 0, 1});
  for (const Sprite* window : {&spriteWindowExplosion1, &spriteWindowExplosion2, &spriteWindowExplosion3})
    Place(*window, {0.5f, 0.5f, 0.5f});
}

void UIButtonModesPotions::TweenWindowLights() {
  if (!spriteWindowLights) return;
  // One round lasts 1.6 s: 1 s up to full alpha and 0.6 s back to the resting one.
  Tweens::NewSequence()
      .Append(SpriteAlphaTween(spriteWindowLights, 1, 1).SetEase(Ease::InOutSine))
      .Append(SpriteAlphaTween(spriteWindowLights, WindowLightsRestAlpha, 0.6f).SetEase(Ease::InOutSine))
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(ModesMapHouses::TweenId)
      .SetTarget(this)
      .SetUpdate(true);
}

void UIButtonModesPotions::TryToTweenAdditionalAnimations() {
  ModesMapHouses::WaitThenCheck(
      this, WaitMinSeconds, WaitMaxSeconds,
      ::Engine::Delegate<void()>::Bind(this, &UIButtonModesPotions::AdditionalAnimationsConditionsCheck));
}

void UIButtonModesPotions::AdditionalAnimationsConditionsCheck() {
  // Both outcomes must lead back to a wait or the explosions would stop. A refusal does so here, a
  // played explosion when its sequence completes.
  if (ModesMapHouses::CheckPlays(additionalAnimationsFailedAttempts)) TweenHouseAdditionalAnimations();
  else TryToTweenAdditionalAnimations();
}

void UIButtonModesPotions::TweenHouseAdditionalAnimations() {
  // The delegate is bound once and kept, so that the removals below and in OnDestroy name the same
  // handler that was added.
  if (!explosionFrames_) explosionFrames_ = FrameHandler::Bind(this, &UIButtonModesPotions::OnExplosionFrame);
  for (const auto* animator : {&spriteAnimatedWindowExplosion1, &spriteAnimatedWindowExplosion2,
                               &spriteAnimatedWindowExplosion3, &spriteAnimatedChimneyExplosion}) {
    ModesMapHouses::Rewind(*animator);
    // One handler per animator: a later explosion's replaces the earlier.
    if (auto* a = animator->Get()) {
      a->AnimationEventTriggered -= explosionFrames_;
      a->AnimationEventTriggered += explosionFrames_;
    }
  }
  ::Engine::Sequence boom = Tweens::NewSequence();
  if (spriteWindowLightsExplosion) {
    const auto flash = [&](float at, float alpha, float seconds) {
      boom.Insert(at, SpriteAlphaTween(spriteWindowLightsExplosion, alpha, seconds).SetEase(Ease::InOutSine));
    };
    // The flash flickers before the burst: alpha 0.6 at 0.2 s, down to 0.2 at 0.5 s, full at 0.65
    // s and gone at 0.9 s. The particles start at 0.6 s, just before the peak.
    flash(0, 0.6f, 0.2f);
    flash(0.2f, 0.2f, 0.3f);
    flash(0.5f, 1, 0.15f);
    flash(0.65f, 0, 0.25f);
  }
  boom.InsertCallback(0.6f, [particles = psWindowExplosion] {
    if (auto* p = particles.Get()) p->Play();
  });
  // The third window leads and the other three follow 0.25 s later. Each clip starts 0.15 s after
  // its sprite begins to grow, so it is already moving when full size is reached: 0.85, 1.0 and
  // 1.1 s for this one.
  GrowIn(boom, 0.85f, spriteWindowExplosion3, 0.25f, 0.2f);
  boom.InsertCallback(1.0f, [window = spriteAnimatedWindowExplosion3] { ModesMapHouses::PlayClip(window); });
  for (const Sprite* sprite : {&spriteWindowExplosion2, &spriteWindowExplosion1, &spriteChimneyExplosion})
    GrowIn(boom, 1.1f, *sprite, 0.25f, 0.2f);
  boom.InsertCallback(1.25f, [w2 = spriteAnimatedWindowExplosion2, w1 = spriteAnimatedWindowExplosion1,
                              chimney = spriteAnimatedChimneyExplosion] {
    ModesMapHouses::PlayClip(w2);
    ModesMapHouses::PlayClip(w1);
    ModesMapHouses::PlayClip(chimney);
  });
  // By now the later explosions have been at full size for 0.6 s, since 1.1 + 0.25 = 1.35. The
  // reset also hides an explosion whose clip has not ended, and gives the next round its small
  // starting scales.
  boom.InsertCallback(1.95f, ::Engine::Delegate<void()>::Bind(this, &UIButtonModesPotions::PrepareAdditionalElements));
  boom.OnComplete(::Engine::Delegate<void()>::Bind(this, &UIButtonModesPotions::TryToTweenAdditionalAnimations));
  boom.SetId(ModesMapHouses::TweenId).SetTarget(this).SetUpdate(true);
}

void UIButtonModesPotions::OnExplosionFrame(::Engine::SpriteAnimator* animator,
                                            const ::Engine::SpriteAnimationClip& clip, int frame) {
  // The animators may report other frames too; only the clip's end frame starts the fade.
  if (!ModesMapHouses::IsEndFrame(clip, frame)) return;
  // The four animators share this handler, so the sprite to fade is found by comparing the caller
  // with each animator.
  const std::pair<::Engine::SpriteAnimator*, const Sprite*> explosions[] = {
      {spriteAnimatedChimneyExplosion.Get(), &spriteChimneyExplosion},
      {spriteAnimatedWindowExplosion1.Get(), &spriteWindowExplosion1},
      {spriteAnimatedWindowExplosion2.Get(), &spriteWindowExplosion2},
      {spriteAnimatedWindowExplosion3.Get(), &spriteWindowExplosion3}};
  for (const auto& [source, sprite] : explosions)
    if (source == animator && *sprite) SpriteAlphaTween(*sprite, 0, 0.2f).SetEase(Ease::InOutSine).SetUpdate(true);
}

}  // namespace Quenthal
