#pragma once
// One bubble of a boiling background (the mythic forge's, the cauldron's).
// A pop draws a wait and a size, fades the bubble in while its body grows
// from a flat shape, then plays the burst; the burst's frame whose event
// text is the kind's end event fades the bubble out and resets it. Big and
// Huge bubbles also splash (particle state only).
//
// Rules it keeps:
//   - A reset happens when made, and after a burst only while the
//     background's loop ("TweenBubbles") still runs; otherwise a finished bubble keeps
//     its last state.
//   - Every pop sequence carries the shared id "BubblePop", which the
//     screen kills when it closes.
// On unscaled time. Main thread.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ExtensionMethods.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteAnimator;
struct SpriteAnimationClip;
class Transform;
}  // namespace Engine

namespace Quenthal {

class BubblePop : public ::Engine::Behaviour {
 public:
  enum class BubbleSize : int32_t { VerySmall = 0, Small = 1, Medium = 2, Big = 3, Huge = 4 };
  static constexpr std::array<float, 5> SpriteScales = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  static constexpr const char* PopSequenceId = "BubblePop";
  // Every boiling background's loop carries this id.
  static constexpr const char* LoopId = "TweenBubbles";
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
  explicit BubblePop(const char* endEventName) : endEventName_(endEventName) {}
  void OnDestroy() override;

 private:
  void OnBurstFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  void EndBurst();
  const char* endEventName_;
  ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)> frameHandler_;
};

// The background's pool, made once: `count` bubbles from the template
// `original` under `parent`, each named `prefix` and its index, in its idle
// look. A template without a bubble of the kind logs `missing`, leaves no
// object behind and ends the pool there.
template <class Bubble>
void MakeBubblePool(std::deque<::Engine::Handle<Bubble>>& pool, const std::string& original,
                    ::Engine::Transform* parent, int32_t count, const std::string& prefix, const char* missing) {
  for (int32_t i = 0; i < count; ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(original, parent);
    auto* bubble = made ? made->GetComponent<Bubble>() : nullptr;
    if (!bubble) {
      ::Engine::Debug::LogError(missing);
      if (made) ::Engine::Object::Destroy(made);
      return;
    }
    made->SetName(prefix + std::to_string(i));
    bubble->Prepare(true);
    pool.emplace_back(bubble);
  }
}

// A new cycle of spawn points: all of them, shuffled anew on the
// presentation stream, queued in that order.
template <class Spawn>
void QueueShuffledSpawns(std::vector<::Engine::Handle<Spawn>>& spawns, std::deque<::Engine::Handle<Spawn>>& queue) {
  ::Orvandel::ExtensionMethods::Shuffle(spawns, ::Engine::PresentationRandom::Source());
  queue.assign(spawns.begin(), spawns.end());
}

// One bubble at the next spawn point (the points refilled, shuffled, when
// used up): the next bubble of the pool goes back to its end in every case,
// and shows nothing when it still plays. A spawn point has a local
// position, sizeMin, sizeMax and posZvalue.
template <class Spawn, class Bubble>
void PopNextBubble(std::deque<::Engine::Handle<Spawn>>& spawns, std::deque<::Engine::Handle<Bubble>>& bubbles,
                   const std::function<void()>& refillSpawns) {
  if (spawns.empty()) refillSpawns();
  if (spawns.empty() || bubbles.empty()) return;
  const ::Engine::Handle<Spawn> spawn = spawns.front();
  spawns.pop_front();
  const ::Engine::Handle<Bubble> next = bubbles.front();
  bubbles.pop_front();
  Bubble* bubble = next.Get();
  if (bubble && !bubble->isPlaying && spawn) {
    const ::Engine::Vector3 at = spawn->GetTransform()->LocalPosition();
    bubble->GetTransform()->SetLocalPosition({at.x, at.y, spawn->posZvalue});
    bubble->TweenBubblePop(spawn->sizeMin, spawn->sizeMax);
  }
  if (bubble) bubbles.push_back(next);
}

// The bubble loop "TweenBubbles": the owner's BubblesPass at once, then a
// wait of 0.3 to 0.8 s, then the owner's TweenBubbles again; it dies with
// the owner or when its id is killed.
template <class Owner>
void RunBubbleLoop(Owner* owner) {
  ::Engine::Handle<Owner> self(owner);
  ::Engine::Tweens::NewSequence()
      .AppendCallback([self] {
        if (auto* o = self.Get()) o->BubblesPass();
      })
      .AppendInterval(::Engine::PresentationRandom::Range(0.3f, 0.8f))
      .SetId(BubblePop::LoopId)
      .SetUpdate(true)
      .SetTarget(owner)
      .OnComplete([self] {
        if (auto* o = self.Get()) o->TweenBubbles();
      });
}

}  // namespace Quenthal
