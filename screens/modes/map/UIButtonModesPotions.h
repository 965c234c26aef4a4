#pragma once
// The potion house: its building (open at "_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS"),
// the chimney's smoke, the windows' slow glow, and every few seconds (3 to 6,
// paced by the coin toss) an explosion: the windows flash, particles burst
// from them, and four explosions play in the windows and the chimney. The
// house animates locked or not. Main thread.

#include <cstdint>

#include "engine/animation/SpriteAnimationClip.h"
#include "engine/core/Delegate.h"
#include "screens/modes/map/UIButtonModesBuilding.h"

namespace Engine {
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class UIButtonModesPotions final : public UIButtonModesBuilding {
 public:
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedChimneySmoke;
  ::Engine::Handle<::Engine::Sprite> spriteChimneySmoke;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedChimneyExplosion;
  ::Engine::Handle<::Engine::Sprite> spriteChimneyExplosion;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedWindowExplosion1;
  ::Engine::Handle<::Engine::Sprite> spriteWindowExplosion1;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedWindowExplosion2;
  ::Engine::Handle<::Engine::Sprite> spriteWindowExplosion2;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedWindowExplosion3;
  ::Engine::Handle<::Engine::Sprite> spriteWindowExplosion3;
  ::Engine::Handle<::Engine::Sprite> spriteWindowLights;
  ::Engine::Handle<::Engine::Sprite> spriteWindowLightsExplosion;
  ::Engine::Handle<::Engine::ParticleSystem> psWindowExplosion;
  int32_t additionalAnimationsFailedAttempts = 0;

  static constexpr float WaitMinSeconds = 3, WaitMaxSeconds = 6;
  static constexpr float WindowLightsRestAlpha = 0.6f;

  static int32_t UnlockLevel();
  void ShowRibbon();

  void PrepareAdditionalElements();
  void TweenWindowLights();
  void TryToTweenAdditionalAnimations();
  void AdditionalAnimationsConditionsCheck();
  void TweenHouseAdditionalAnimations();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  using FrameHandler = ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)>;
  void OnExplosionFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  FrameHandler explosionFrames_;
};

}  // namespace Quenthal
