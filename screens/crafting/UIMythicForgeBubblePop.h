#pragma once
// One bubble of the mythic forge's background. A pop draws a wait and a
// size, fades the bubble in while its body grows from a flat shape, then
// plays the burst; the burst's frame whose event text is "end2" fades the
// bubble out and resets it. Big and Huge bubbles also splash (particle
// state only).
//
// Rules it keeps:
//   - A reset happens when made, and after a burst only while the forge's
//     loop ("TweenBubbles") still runs; otherwise a finished bubble keeps
//     its last state.
//   - Every pop sequence carries the shared id "BubblePop", which the forge
//     kills when it closes.
// On unscaled time. Main thread.

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteAnimator;
struct SpriteAnimationClip;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIMythicForgeBubblePop final : public ::Engine::Behaviour {
 public:
  enum class BubbleSize : int32_t { VerySmall = 0, Small = 1, Medium = 2, Big = 3, Huge = 4 };
  static constexpr std::array<float, 5> SpriteScales = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  static constexpr const char* PopSequenceId = "BubblePop";
  static constexpr const char* EndEventName = "end2";
  static constexpr float SplashAt = 0.3f;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Transform> tBubble;
  ::Engine::Handle<::Engine::Sprite> spriteBubble;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedBubble;
  ::Engine::Handle<::Engine::ParticleSystem> psSplashLeft, psSplashRight;
  // The clip the burst plays.
  const char* burstClip = "burst";
  float initialHorizontalValue = 0.5f;

  BubbleSize currentBubbleSize = BubbleSize::VerySmall;
  bool isPlaying = false;

  // The idle look (see the rules); `instantiate` when the bubble is made.
  void Prepare(bool instantiate);
  void TweenBubblePop(int32_t sizeMin, int32_t sizeMax);
  // The sprite's scale for currentBubbleSize.
  void SetBubbleSize();
  void BubbleSplash();

 protected:
  void OnDestroy() override;

 private:
  void OnBurstFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  void EndBurst();
  ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)> frameHandler_;
};

}  // namespace Quenthal
