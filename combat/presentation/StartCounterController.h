#pragma once
// The word FIGHT before every fight: five letters fly in one after another
// over a darkening vignette, flash with lightning and a blurred copy of the
// word, and fly out to the right. Show plays it and calls back Duration
// seconds of game time later, while the letters are still leaving; the fight
// manager then removes the countdown's object.
//
// Rules it keeps:
//   - Activation runs Prepare, which kills only the master timeline
//     ("FightAnimation"): letter sequences and effect tweens already started
//     run on.
//   - A Show with no callback keeps the one stored before; the stored
//     callback stays after it has been called.
//   - Its tweens stop with the countdown's objects, so a countdown destroyed
//     early never calls back.
//   - The camera shake is offered to the fight's animations; the timeline
//     never calls it.
// Main thread.

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class StartCounterController : public ::Engine::Behaviour {
 public:
  enum class Letter : int32_t { F = 0, I = 1, G = 2, H = 3, T = 4 };
  static constexpr int32_t LetterCount = 5;

  static constexpr const char* FightAnimationId = "FightAnimation";
  static constexpr const char* LetterShowId = "LetterShow";
  static constexpr const char* LetterHideId = "LetterHide";
  // Seconds from Show to the callback: the blurred word's fade-out ends.
  static constexpr float Duration = 1.40f;
  // Where the letters wait before they fly in, in local x.
  static constexpr float LetterStartX = -1100;

  // Content, set by the scene's builder.
  ::Engine::Handle<::Engine::Sprite> spriteLetterF, spriteLetterI, spriteLetterG, spriteLetterH, spriteLetterT;
  ::Engine::Handle<::Engine::Sprite> spriteLetterBlurredF, spriteLetterBlurredI, spriteLetterBlurredG,
      spriteLetterBlurredH, spriteLetterBlurredT;
  ::Engine::Handle<::Engine::Sprite> spriteLettersBlurred;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundVignette;
  // Its frames show on spriteLightnings, from the lightning sprite's own
  // collection.
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatorLightnings;
  ::Engine::Handle<::Engine::Sprite> spriteLightnings;
  ::Engine::Handle<::Engine::ParticleSystem> psSparksUpF, psSparksDownF, psSparksUpI, psSparksDownI, psSparksUpG,
      psSparksDownG, psSparksUpH, psSparksDownH, psSparksUpT, psSparksDownT;
  ::Engine::Handle<::Engine::ParticleSystem> psGlow;
  ::Engine::Handle<::Engine::ParticleSystem> psFinishSparks;
  ::Engine::Color colorLetterStart = ::Engine::Color::white();
  ::Engine::Color colorLetterBlurStart = ::Engine::Color::white();
  ::Engine::Color colorVignette = ::Engine::Color::black();
  // Each letter's resting local x, recorded when the countdown is created.
  float endPosXLetterF = 0, endPosXLetterI = 0, endPosXLetterG = 0, endPosXLetterH = 0, endPosXLetterT = 0;
  ::Engine::Handle<::Engine::Camera> camera;
  std::function<void()> actionOnComplete;

  // Starts the timeline; a non-null callback replaces the stored one.
  void Show(std::function<void()> onComplete);
  // Every sprite back to its start state.
  void Prepare();
  void ShowSingleLetter(Letter letter);
  void HideSingleLetter(Letter letter);
  void ShowLightnings();
  void ShowBlurredBackground();
  void HideBlurredBackground();
  // Calls the stored callback, if there is one.
  void AnimationCompleted();

  // One letter's own fields, for the scene's builder and the timeline alike.
  struct LetterSlots {
    ::Engine::Handle<::Engine::Sprite>& letter;
    ::Engine::Handle<::Engine::Sprite>& blurred;
    float& endPosX;
    ::Engine::Handle<::Engine::ParticleSystem>& sparksUp;
    ::Engine::Handle<::Engine::ParticleSystem>& sparksDown;
  };
  LetterSlots SlotsOf(Letter letter);

  // Shakes `camera` by rotation and position together: levels 2, 3 and 4
  // grow stronger, any other level is a small tremor. It ends where the
  // camera stood when the shake began.
  void ShakeCamera(int32_t level);
  // Fills an unset `camera` with the main camera, or else the camera that
  // draws the countdown.
  void SetupCamera();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct LetterParts {
    ::Engine::Sprite* letter;
    ::Engine::Sprite* blurred;
    float endPosX;
    ::Engine::ParticleSystem* sparksUp;
    ::Engine::ParticleSystem* sparksDown;
  };
  LetterParts PartsOf(Letter letter);

  ::Engine::Tween shake_;
  ::Engine::Vector3 shakeRestPosition_;
  float shakeRestRotation_ = 0;
};

}  // namespace Quenthal
