/*
 * Shows the world boss lair and keeps its dragon breathing. OnEnable settles the badge, the lock
 * and the ribbon, and hides flame and smoke; ShowRibbon then starts the first wait. After each
 * wait a check either waits again or picks flame or smoke, and both go through Breathe. The
 * breath's sequence does not schedule the next one: the clip's end frame starts a fade, and the
 * end of that fade starts the next wait. A change to the frame handler therefore also affects the
 * pacing.
 */
#include "screens/modes/map/UIButtonModesWorldBoss.h"

#include "app/widgets/SpriteTweens.h"
#include "config/PM_RemoteParameters.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/modes/map/ModesMapHouseClips.h"
#include "screens/modes/map/ModesMapHousePacing.h"
#include "state/SharedManager.h"
#include "state/WorldBossData.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

}  // namespace

int32_t UIButtonModesWorldBoss::UnlockLevel() {
  return PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS();
}

bool UIButtonModesWorldBoss::BundleReady() {
  const auto* assets = SharedManager::AssetsManager();
  // A missing assets manager counts as a missing bundle, so the lair then looks locked.
  return assets && assets->AssetBundleExist(BundleName);
}

void UIButtonModesWorldBoss::OnEnable() {
  ModesMapHouses::TakeAnimatorSprite(spriteAnimatedDragonFlame, spriteDragonFlame);
  ModesMapHouses::TakeAnimatorSprite(spriteAnimatedDragonSmoke, spriteDragonSmoke);
  RefreshNotificationBadge();
  // Either condition locks the lair. With an unlock level of 30, reward level 30 opens it only if
  // the bundle exists.
  ApplyLockLook(ModesMapRewardLevel() < UnlockLevel() || !BundleReady());
  PrepareRibbonLook(UnlockLevel(), -30);
  PrepareAdditionalElements();
}

void UIButtonModesWorldBoss::OnDestroy() {
  // The handler is first bound in Breathe, so a lair that never breathed has nothing to remove.
  // Once bound it points at this object and must not stay on an animator that may live longer.
  if (!breathFrames_) return;
  for (auto* animator : {spriteAnimatedDragonFlame.Get(), spriteAnimatedDragonSmoke.Get()})
    if (animator) animator->AnimationEventTriggered -= breathFrames_;
}

void UIButtonModesWorldBoss::RefreshNotificationBadge() {
  const SharedManager* shared = SharedManager::Instance();
  // The lock plays no part here, so a waiting reward lights the badge on a locked lair too.
  ShowBadge(shared && shared->worldBossData.IsRewardAvailable());
}

void UIButtonModesWorldBoss::ShowRibbon() {
  AppearRibbon(0);
  TryToTweenAdditionalAnimations();
}

void UIButtonModesWorldBoss::PrepareAdditionalElements() {
  if (spriteDragonFlame) spriteDragonFlame->SetAlpha(0);
  if (spriteDragonSmoke) spriteDragonSmoke->SetAlpha(0);
}

void UIButtonModesWorldBoss::TryToTweenAdditionalAnimations() {
  ModesMapHouses::WaitThenCheck(
      this, WaitMinSeconds, WaitMaxSeconds,
      ::Engine::Delegate<void()>::Bind(this, &UIButtonModesWorldBoss::AdditionalAnimationsConditionsCheck));
}

void UIButtonModesWorldBoss::AdditionalAnimationsConditionsCheck() {
  if (ModesMapHouses::CheckPlays(additionalAnimationsFailedAttempts)) TweenDragonElements();
  else TryToTweenAdditionalAnimations();
}

void UIButtonModesWorldBoss::TweenDragonElements() {
  const bool smoke = ::Engine::PresentationRandom::Range(0, 2) == 1;
  // Both sprites are hidden first, so a breath never starts with the other kind still showing.
  PrepareAdditionalElements();
  if (smoke) AnimateDragonSmoke();
  else AnimateDragonFlame();
}

void UIButtonModesWorldBoss::AnimateDragonFlame() { Breathe(spriteAnimatedDragonFlame, spriteDragonFlame); }

void UIButtonModesWorldBoss::AnimateDragonSmoke() { Breathe(spriteAnimatedDragonSmoke, spriteDragonSmoke); }

void UIButtonModesWorldBoss::Breathe(const ::Engine::Handle<::Engine::SpriteAnimator>& animator,
                                     const ::Engine::Handle<::Engine::Sprite>& sprite) {
  ModesMapHouses::Rewind(animator);
  ::Engine::Sequence breath = Tweens::NewSequence();
  if (sprite) {
    breath.Insert(0, Tweens::Scale(sprite->GetTransform(), 1.0f, 0.25f).SetEase(Ease::OutBack));
    breath.Insert(0, SpriteAlphaTween(sprite, 1, 0.2f).SetEase(Ease::InOutSine));
  }
  // The clip starts while the sprite is still growing, which takes until 0.25 s. The lambda copies
  // the handle because it runs after this method has returned.
  breath.InsertCallback(0.15f, [animator] { ModesMapHouses::PlayClip(animator); });
  breath.SetId(ModesMapHouses::TweenId).SetTarget(this).SetUpdate(true);
  if (::Engine::SpriteAnimator* a = animator.Get()) {
    if (!breathFrames_) breathFrames_ = FrameHandler::Bind(this, &UIButtonModesWorldBoss::OnBreathFrame);
    // Removing before adding leaves one subscription however often this animator has breathed.
    // With two, one end frame would start two fades and then two waits.
    a->AnimationEventTriggered -= breathFrames_;
    a->AnimationEventTriggered += breathFrames_;
  }
}

void UIButtonModesWorldBoss::OnBreathFrame(::Engine::SpriteAnimator* animator,
                                           const ::Engine::SpriteAnimationClip& clip, int frame) {
  if (!ModesMapHouses::IsEndFrame(clip, frame)) return;
  // The handler is added only to these two animators, so a caller that is not the flame's must be
  // the smoke's.
  const ::Engine::Handle<::Engine::Sprite>& sprite =
      animator == spriteAnimatedDragonFlame.Get() ? spriteDragonFlame : spriteDragonSmoke;
  if (!sprite) return;
  SpriteAlphaTween(sprite, 0, 0.3f)
      .SetEase(Ease::InOutSine)
      .SetId(ModesMapHouses::TweenId)
      .SetTarget(this)
      .SetUpdate(true)
      .OnComplete(::Engine::Delegate<void()>::Bind(this, &UIButtonModesWorldBoss::TryToTweenAdditionalAnimations));
}

}  // namespace Quenthal
