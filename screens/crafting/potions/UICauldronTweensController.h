#pragma once
// The boiling cauldron of the potion screen. Idle, its heat glows flicker,
// its surface ripple breathes, bubbles rise and pop at shuffled points
// (one pass every 0.3 to 0.8 s) and "Boiling" loops on the player's
// stoppable effect channel. A brew throws the recipe's resources in one
// every 0.2 s, each splashing as it meets the surface, bubbles more,
// then raises the new potion in smoke and rings with coloured sparks and
// flies it to the recipe's picture; the caller's two callbacks mark the
// resources thrown in and the potion delivered.
//
// Rules it keeps:
//   - Pools are used in turn: a bubble still popping shows nothing for
//     its turn, a fall with no free resource sprite is skipped, a sixth
//     splash in flight reuses the oldest.
//   - A brew's callbacks are kept until the potion is delivered; a second
//     brew meanwhile replaces them (callers lock input to prevent it).
//   - The bubble loop and the pops carry "TweenBubbles" and "BubblePop",
//     which the screen kills when it hides; the heat and surface loops and
//     the sound end with the cauldron.
// On unscaled time. Main thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/particles/MinMaxGradient.h"
#include "screens/crafting/BubblePop.h"
#include "state/ConsumableItemType.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteAnimator;
struct SpriteAnimationClip;
class Transform;
}  // namespace Engine

namespace Quenthal {

// A marker in the content: where bubbles pop, their size range and depth.
class UICauldronTweenBubblePopSpawn final : public ::Engine::Behaviour {
 public:
  int32_t sizeMin = 0;
  int32_t sizeMax = 4;
  float posZvalue = 0;
};

// One cauldron bubble: its pop animation ends on the frame event "end".
class UICauldronTweenBubblePop final : public BubblePop {
 public:
  static constexpr const char* EndEventName = "end";
  UICauldronTweenBubblePop() : BubblePop(EndEventName) {}
};

class UICauldronTweensController final : public ::Engine::Behaviour {
 public:
  static constexpr int32_t BubblePoolSize = 20, SplashPoolSize = 5;
  static constexpr const char* BubbleNamePrefix = "Container - Bubble - ";
  static constexpr const char* SplashNamePrefix = "Sprite - Splash - ";
  static constexpr const char* SmokeRipplesId = "SmokeRipples";
  static constexpr const char* EndEventName = "end";
  static constexpr const char* RippleEventName = "ripple";
  static constexpr float FallStep = 0.2f, FallSeconds = 0.3f, SplashAfter = 0.26f;
  static constexpr float FallStartY = 492, FallStartXOffset = 25, FallBelowSurface = 20, FallTurn = -200;
  static constexpr float SparksAt = 0.45f, FlightAt = 1.3f, FlightSeconds = 0.25f;
  static constexpr float PotionRestX = 30, PotionRestY = 248;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteRippleMain, spriteRipple1, spriteRipple2;
  ::Engine::Handle<::Engine::Sprite> spriteHeatLeft1, spriteHeatLeft2, spriteHeatRight1, spriteHeatRight2;
  std::string bubbleOriginal;
  ::Engine::Handle<::Engine::Transform> parentBubbles;
  std::vector<::Engine::Handle<UICauldronTweenBubblePopSpawn>> bubblePopSpawns;
  std::vector<::Engine::Handle<::Engine::Sprite>> spritesItemResources;
  std::string splashOriginal;
  ::Engine::Handle<::Engine::Transform> parentSplashes;
  std::vector<::Engine::Handle<::Engine::Transform>> splashSpawns;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedSmoke;
  ::Engine::Handle<::Engine::Sprite> spriteSmoke;
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<::Engine::ParticleSystem> psPotionSparks1, psPotionSparks2, psPotionExplosion;
  std::string smallRippleOriginal;
  ::Engine::Handle<::Engine::Transform> parentSmallRipples;
  std::vector<::Engine::Handle<::Engine::Transform>> smallRipplesSpawns;
  // The clips the splashes and the smoke play.
  const char* splashClip = "splash";
  const char* smokeClip = "smoke";

  // ---- State ----
  std::deque<::Engine::Handle<UICauldronTweenBubblePopSpawn>> queueBubblePopSpawns;
  std::deque<::Engine::Handle<UICauldronTweenBubblePop>> queueBubbles;
  std::deque<::Engine::Handle<::Engine::Sprite>> queueItemResources;
  std::deque<::Engine::Handle<::Engine::Transform>> queueSplashesSpawns;
  std::deque<::Engine::Handle<::Engine::SpriteAnimator>> queueSplashes;
  std::function<void()> actionOnResourcesThrownPotionCreation, actionOnCompletePotionCreation;
  ::Engine::Handle<::Engine::Transform> targetPotion;
  ::Engine::MinMaxGradient colorPsPotionSparks1, colorPsPotionSparks2, colorPsPotionExplosion;
  bool isTweeningPotionCreation = false;

  // A brew; `itemResources` is shuffled in place.
  void CreatePotion(std::vector<ItemResourceType>& itemResources, ConsumableItemType potionResult,
                    bool createRandomPotion, ::Engine::Handle<::Engine::Transform> target,
                    std::function<void()> onResourcesThrown, std::function<void()> onComplete);

  void TweenHeatIdle();
  void TweenBubbles();
  void TweenRippleMain();
  void BubblesPass();
  void TweenSingleBubble();
  void TweenResourceFall(ItemResourceType type);
  void TweenSplash(::Engine::Handle<::Engine::Transform> point);
  void TweenPotion(ConsumableItemType type, bool randomType);
  void TweenSmokeRipples();
  void PreparePotion();
  void PrepareSmokeRipples();
  void PreparePotionParticles(ConsumableItemType type);
  void InstantiateBubbles();
  void PrepareBubblesSpawnPoints();
  void InstantiateSplashes();
  void PrepareSplashesSpawnPoints();
  void PrepareItemResources();
  void InstantiateSmallRipples();
  static std::string GetRandomPotionSpriteName();
  // Every set-up step above once, in order (run when the cauldron wakes).
  void SetUp();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using FrameHandler = ::Engine::Delegate<void(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip&, int)>;
  void OnSplashFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  void OnSmokeFrame(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  bool setUp_ = false;
  FrameHandler splashFrames_, smokeFrames_;
  std::vector<::Engine::Handle<::Engine::SpriteAnimator>> splashes_;
};

}  // namespace Quenthal
