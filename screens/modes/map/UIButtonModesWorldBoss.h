#pragma once
// The world boss lair: its building (open at
// "_GAME_HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS" once the "world_bosses" content
// bundle is there; without it the lair looks locked at any level), its badge
// while a world boss reward waits, and every few seconds (2 to 4, paced by
// the coin toss) the dragon breathing flame or smoke. Main thread.

#include <cstdint>

#include "engine/animation/SpriteAnimationClip.h"
#include "engine/core/Delegate.h"
#include "screens/modes/map/UIButtonModesBuilding.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class UIButtonModesWorldBoss final : public UIButtonModesBadgeBuilding {
 public:
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedDragonFlame;
  ::Engine::Handle<::Engine::Sprite> spriteDragonFlame;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedDragonSmoke;
  ::Engine::Handle<::Engine::Sprite> spriteDragonSmoke;
  int32_t additionalAnimationsFailedAttempts = 0;

  static constexpr const char* BundleName = "world_bosses";
  static constexpr float WaitMinSeconds = 2, WaitMaxSeconds = 4;

  static int32_t UnlockLevel();
  // Whether the dragons' content bundle is ready.
  static bool BundleReady();
  void ShowRibbon();
  void RefreshNotificationBadge();

  void PrepareAdditionalElements();
  void TryToTweenAdditionalAnimations();
  void AdditionalAnimationsConditionsCheck();
  void TweenDragonElements();
  void AnimateDragonFlame();
  void AnimateDragonSmoke();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  using FrameHandler = ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)>;
  void Breathe(const ::Engine::Handle<::Engine::SpriteAnimator>& animator, const ::Engine::Handle<::Engine::Sprite>& sprite);
  void OnBreathFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  FrameHandler breathFrames_;
};

}  // namespace Quenthal
