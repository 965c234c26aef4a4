/*
 * Plays one pop of a pooled bubble and returns it to its idle look. TweenBubblePop runs a tween
 * sequence that fades and grows the bubble, and a callback in it starts the burst clip. From there
 * the animator's frame events take over: OnBurstFrame waits for the end event, EndBurst fades the
 * sprite out, and Prepare resets the bubble. isPlaying spans the whole path, so PopNextBubble
 * passes over a bubble until its reset has run.
 */
#include "screens/crafting/BubblePop.h"

#include <algorithm>

#include "app/widgets/SpriteTweens.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

constexpr float kFadeIn = 0.2f, kGrow = 0.3f, kSwell = 0.3f, kFadeOut = 0.1f;

}  // namespace

void BubblePop::Prepare(bool instantiate) {
  if (!instantiate && !Tweens::IsTweening(LoopId)) return;
  GetGameObject()->SetActive(false);
  if (auto* animator = spriteAnimatedBubble.Get()) {
    animator->Stop();
    if (animator->GetClipByName(burstClip)) {
      // Play followed by Stop makes the burst clip the current one, so that frame 0 below is the
      // burst's first frame.
      animator->Play(burstClip);
      animator->Stop();
      animator->SetFrame(0);
    }
  }
  // Height 0 is the flat start: with 0.5 the body goes from (0.5, 0) to (0.5, 0.5), then swells to
  // (1, 1).
  if (auto* body = tBubble.Get()) body->SetLocalScale({initialHorizontalValue, 0, 1});
  if (auto* sprite = spriteBubble.Get()) sprite->SetAlpha(0);
  isPlaying = false;
}

void BubblePop::SetBubbleSize() {
  // The size is cast from a plain integer, so the clamp keeps the index inside the five scales: 7
  // would read entry 4, scale 1.0.
  const auto index = static_cast<size_t>(std::clamp(static_cast<int32_t>(currentBubbleSize), 0, 4));
  const float scale = SpriteScales[index];
  if (auto* sprite = spriteBubble.Get()) sprite->GetTransform()->SetLocalScale({scale, scale, 1});
}

void BubblePop::TweenBubblePop(int32_t sizeMin, int32_t sizeMax) {
  const float wait = ::Engine::PresentationRandom::Range(0.1f, 0.4f);
  // The + 1 lets sizeMax itself be drawn: 1 and 3 give 1, 2 or 3.
  currentBubbleSize = static_cast<BubbleSize>(::Engine::PresentationRandom::Range(sizeMin, sizeMax + 1));
  SetBubbleSize();
  GetGameObject()->SetActive(true);
  isPlaying = true;

  // Bound on the first pop only; later pops reuse the handler, so a frame event is not handled
  // twice.
  if (auto* animator = spriteAnimatedBubble.Get(); animator && !frameHandler_) {
    frameHandler_ = decltype(frameHandler_)::Bind(this, &BubblePop::OnBurstFrame);
    animator->AnimationEventTriggered += frameHandler_;
  }

  ::Engine::Handle<BubblePop> self(this);
  ::Engine::Sequence pop = Tweens::NewSequence();
  pop.AppendInterval(wait);
  if (auto* sprite = spriteBubble.Get())
    pop.Append(SpriteAlphaTween(sprite, 1, kFadeIn).SetEase(Ease::InOutSine));
  else
    pop.AppendInterval(kFadeIn);
  if (auto* body = tBubble.Get()) {
    pop.Join(Tweens::ScaleY(body, initialHorizontalValue, kGrow).SetEase(Ease::OutSine));
    pop.Append(Tweens::Scale(body, ::Engine::Vector3{1, 1, 1}, kSwell).SetEase(Ease::OutCirc));
  }
  // Times count from the sequence's start. With a wait of 0.2 the fade runs 0.2 to 0.4, the growth
  // 0.2 to 0.5, and the burst starts at 0.5 together with the swell.
  pop.InsertCallback(wait + SplashAt, [self] {
    if (auto* bubble = self.Get()) bubble->BubbleSplash();
  });
  pop.SetId(PopSequenceId).SetUpdate(true).SetTarget(this);
}

void BubblePop::BubbleSplash() {
  if (auto* animator = spriteAnimatedBubble.Get()) animator->Play(burstClip);
  if (currentBubbleSize != BubbleSize::Big && currentBubbleSize != BubbleSize::Huge) return;
  for (auto* splash : {psSplashLeft.Get(), psSplashRight.Get()})
    if (splash) splash->Play();
}

void BubblePop::OnBurstFrame(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip& clip,
                                         int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= clip.frames.size()) return;
  if (clip.frames[static_cast<size_t>(frame)].eventName != endEventName_) return;
  EndBurst();
}

void BubblePop::EndBurst() {
  ::Engine::Handle<BubblePop> self(this);
  const auto reset = [self] {
    if (auto* bubble = self.Get()) bubble->Prepare(false);
  };
  if (auto* sprite = spriteBubble.Get())
    SpriteAlphaTween(sprite, 0, kFadeOut).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(this).OnComplete(reset);
  else
    reset();
}

void BubblePop::OnDestroy() {
  // Unhooked here because the delegate holds a plain pointer to this bubble, which the animator
  // could otherwise still call.
  if (auto* animator = spriteAnimatedBubble.Get(); animator && frameHandler_)
    animator->AnimationEventTriggered -= frameHandler_;
}

}  // namespace Quenthal
