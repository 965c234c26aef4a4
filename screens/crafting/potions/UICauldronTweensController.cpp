/*
 * Plays the cauldron's idle loops and its brews as tween sequences over pools built once by SetUp.
 * A brew is one timeline made in CreatePotion: its callbacks start the falls, report the resources
 * thrown in and start TweenPotion, and each fall in turn starts a splash. Splash and smoke clips
 * report back through frame events, which trigger the fades and the smoke rings. Free sprites and
 * shuffled points wait in queues that these steps take from and refill, while
 * isTweeningPotionCreation makes bubbles more frequent until PreparePotion restores the resting
 * pose. Delayed callbacks hold a handle to the controller and check it, since the cauldron may be
 * destroyed before they run.
 */
#include "screens/crafting/potions/UICauldronTweensController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/SoundEffects.h"
#include "core/ExtensionMethods.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/potions/PotionParticleColors.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

constexpr ::Engine::Color kHeatOrange = ::Engine::Color::FromBytes(255, 137, 0, 255);

// The frame index is checked against the clip before it is used, so a negative frame or one past
// the end counts as having no event.
bool FrameEventIs(const ::Engine::SpriteAnimationClip& clip, int frame, const char* name) {
  return frame >= 0 && static_cast<size_t>(frame) < clip.frames.size() &&
         clip.frames[static_cast<size_t>(frame)].eventName == name;
}

// An animator back on its clip's first frame, stopped.
void Rewind(::Engine::SpriteAnimator* animator, const char* clip) {
  // Accepts null, so callers can pass an unset handle's Get() directly. Play followed by Stop
  // makes the named clip the current one without letting it run, so that SetFrame(0) applies to
  // that clip. If the animator has no such clip, it is only stopped.
  if (!animator) return;
  animator->Stop();
  if (animator->GetClipByName(clip)) {
    animator->Play(clip);
    animator->Stop();
    animator->SetFrame(0);
  }
}

// Shuffles the caller's list in place, drawing from the same presentation random source as the
// other rolls in this code.
template <class T>
void Shuffle(std::vector<T>& list) {
  Orvandel::ExtensionMethods::Shuffle(list, ::Engine::PresentationRandom::Source());
}

// A particle system the template left unset is passed over, so the remaining effects of a brew
// still play.
void PlayIfAny(const ::Engine::Handle<::Engine::ParticleSystem>& system) {
  if (auto* s = system.Get()) s->Play();
}

}  // namespace

// ---- Set-up ----------------------------------------------------------------------------------

void UICauldronTweensController::Awake() {
  // An empty bubbleOriginal is taken to mean the template has not filled the fields yet. Set-up is
  // then left to Start, because SetUp runs only once and would otherwise build from empty fields.
  if (!bubbleOriginal.empty()) SetUp();
}

void UICauldronTweensController::SetUp() {
  // Awake and Start both call this. The flag keeps a second run from making another set of small
  // ripples or adding the smoke handler again, which would start the rings twice per event.
  if (setUp_) return;
  setUp_ = true;
  InstantiateBubbles();
  PrepareBubblesSpawnPoints();
  InstantiateSplashes();
  PrepareSplashesSpawnPoints();
  PrepareItemResources();
  PreparePotion();
  PrepareSmokeRipples();
  InstantiateSmallRipples();
  // The bound handler is kept in smokeFrames_ because OnDestroy needs the same delegate to remove
  // it.
  if (auto* smoke = spriteAnimatedSmoke.Get()) {
    smokeFrames_ = FrameHandler::Bind(this, &UICauldronTweensController::OnSmokeFrame);
    smoke->AnimationEventTriggered += smokeFrames_;
  }
}

void UICauldronTweensController::Start() {
  // A template that filled its fields after this woke is set up now.
  SetUp();
  // The loops start here and not in SetUp, so they find the sprites and pools ready whichever of
  // Awake or Start did the set-up.
  TweenHeatIdle();
  TweenBubbles();
  TweenRippleMain();
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayStopableSFX(SoundEffects::Boiling, true, true);
}

// Stops the boiling sound begun in Start and takes the frame handlers off the animators, which
// could otherwise call into a destroyed controller. The smoke handler is checked first because it
// stays unbound if set-up never ran or found no smoke animator.
void UICauldronTweensController::OnDestroy() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(true);
  for (const auto& splash : splashes_)
    if (auto* animator = splash.Get()) animator->AnimationEventTriggered -= splashFrames_;
  if (auto* smoke = spriteAnimatedSmoke.Get(); smoke && smokeFrames_) smoke->AnimationEventTriggered -= smokeFrames_;
}

void UICauldronTweensController::InstantiateBubbles() {
  // A filled pool is left alone, so calling this again adds no bubbles, and without a template
  // name there is nothing to copy. If parentBubbles is unset, the bubbles are placed under the
  // cauldron itself.
  if (!queueBubbles.empty() || bubbleOriginal.empty()) return;
  MakeBubblePool(queueBubbles, bubbleOriginal, parentBubbles ? parentBubbles.Get() : GetTransform(), BubblePoolSize,
                 BubbleNamePrefix, "UICauldronTweensController: the bubble template has no UICauldronTweenBubblePop");
}

void UICauldronTweensController::PrepareBubblesSpawnPoints() {
  QueueShuffledSpawns(bubblePopSpawns, queueBubblePopSpawns);
}

void UICauldronTweensController::InstantiateSplashes() {
  if (!queueSplashes.empty() || splashOriginal.empty()) return;
  ::Engine::Transform* parent = parentSplashes ? parentSplashes.Get() : GetTransform();
  // One delegate serves all the splashes; OnSplashFrame tells them apart by the animator it is
  // given.
  splashFrames_ = FrameHandler::Bind(this, &UICauldronTweensController::OnSplashFrame);
  for (int32_t i = 0; i < SplashPoolSize; ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(splashOriginal, parent);
    auto* animator = made ? made->GetComponent<::Engine::SpriteAnimator>() : nullptr;
    // A template without an animator would fail the same way for every copy, so the first failure
    // destroys the stray copy and ends the loop.
    if (!animator) {
      ::Engine::Debug::LogError("UICauldronTweensController: the splash template has no SpriteAnimator");
      if (made) ::Engine::Object::Destroy(made);
      return;
    }
    made->SetName(SplashNamePrefix + std::to_string(i));
    made->SetActive(false);
    animator->AnimationEventTriggered += splashFrames_;
    // splashes_ is a second record of the pool, kept for OnDestroy. The public queue is reordered
    // with each splash, while this list changes only here.
    splashes_.emplace_back(animator);
    queueSplashes.emplace_back(animator);
  }
}

// Shuffles the points and deals them all into the queue, so a round uses each entry once before
// TweenResourceFall asks for a new shuffle. The last point of one round can still be the first of
// the next.
void UICauldronTweensController::PrepareSplashesSpawnPoints() {
  Shuffle(splashSpawns);
  queueSplashesSpawns.assign(splashSpawns.begin(), splashSpawns.end());
}

// Marks all resource sprites as free and hides them. From here on a sprite is in the queue only
// while it isn't falling.
void UICauldronTweensController::PrepareItemResources() {
  queueItemResources.assign(spritesItemResources.begin(), spritesItemResources.end());
  for (const auto& sprite : spritesItemResources)
    if (sprite) sprite->GetGameObject()->SetActive(false);
}

// Makes one copy per set spawn point and places it there. Nothing here guards against a second
// call, which would double the ripples; the flag in SetUp does that.
void UICauldronTweensController::InstantiateSmallRipples() {
  if (smallRippleOriginal.empty()) return;
  ::Engine::Transform* parent = parentSmallRipples ? parentSmallRipples.Get() : GetTransform();
  for (const auto& point : smallRipplesSpawns) {
    if (!point) continue;
    if (::Engine::GameObject* made = ::Engine::Templates::Instantiate(smallRippleOriginal, parent))
      made->GetTransform()->SetLocalPosition(point->LocalPosition());
  }
}

// ---- Idle --------------------------------------------------------------------------------------

void UICauldronTweensController::TweenHeatIdle() {
  ::Engine::Sequence heat = Tweens::NewSequence();
  // In each pair the first sprite changes only its alpha and the second only its colour, so either
  // can be missing without disturbing the other.
  const std::pair<::Engine::Handle<::Engine::Sprite>, ::Engine::Handle<::Engine::Sprite>> sides[] = {
      {spriteHeatLeft1, spriteHeatLeft2}, {spriteHeatRight1, spriteHeatRight2}};
  // The two steps' tweens each start together: the first at 0, the second when it ends.
  struct Step {
    float at, seconds, alpha;
    ::Engine::Color tint;
  };
  // One pass lasts 1.0 + 0.8 = 1.8 s: the glow fades out while the tint turns orange, then the
  // glow returns as the tint goes to white. Yoyo plays the next pass backwards, so the loop has no
  // jump at its ends.
  for (const Step& step : {Step{0, 1.0f, 0, kHeatOrange}, Step{1.0f, 0.8f, 1, ::Engine::Color::white()}})
    for (const auto& [glow, tint] : sides) {
      if (glow) heat.Insert(step.at, SpriteAlphaTween(glow, step.alpha, step.seconds).SetEase(Ease::InOutSine));
      if (tint) heat.Insert(step.at, SpriteColorTween(tint, step.tint, step.seconds).SetEase(Ease::InOutSine));
    }
  heat.SetLoops(-1, ::Engine::LoopType::Yoyo).SetUpdate(true).SetTarget(this);
}

void UICauldronTweensController::TweenRippleMain() {
  ::Engine::Sprite* ripple = spriteRippleMain.Get();
  if (!ripple) return;
  ::Engine::Transform* t = ripple->GetTransform();
  // Each Join runs beside the Append before it, so alpha and scale change together: 12 s down to
  // 0.2 and 0.6, then 10 s up to 0.8 and 1.0. A pass takes 22 s and is then played in reverse.
  Tweens::NewSequence()
      .Append(SpriteAlphaTween(ripple, 0.2f, 12).SetEase(Ease::InOutSine))
      .Join(Tweens::Scale(t, 0.6f, 12).SetEase(Ease::InOutSine))
      .Append(SpriteAlphaTween(ripple, 0.8f, 10).SetEase(Ease::InOutSine))
      .Join(Tweens::Scale(t, 1.0f, 10).SetEase(Ease::InOutSine))
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetTarget(this);
}

void UICauldronTweensController::TweenBubbles() { RunBubbleLoop(this); }

// Pops one bubble for certain and up to four more by chance. The second roll is always out of 2.
// During a brew the other three are out of 2 as well; when idle they are out of 4, 5 and 6, so
// extra bubbles become rarer with each roll.
void UICauldronTweensController::BubblesPass() {
  const bool brewing = isTweeningPotionCreation;
  int32_t n = brewing ? 2 : 4;
  const auto chance = [](int32_t of) { return ::Engine::PresentationRandom::Range(0, of) == 1; };
  TweenSingleBubble();
  if (chance(2)) TweenSingleBubble();
  if (chance(n)) TweenSingleBubble();
  if (!brewing) ++n;
  if (chance(n)) TweenSingleBubble();
  if (!brewing) ++n;
  if (chance(n)) TweenSingleBubble();
}

void UICauldronTweensController::TweenSingleBubble() {
  // The refill is handed over as a callback, so a new round of pop points is shuffled by the same
  // step that set-up uses.
  PopNextBubble(queueBubblePopSpawns, queueBubbles, [this] { PrepareBubblesSpawnPoints(); });
}

// ---- The brew ----------------------------------------------------------------------------------

void UICauldronTweensController::CreatePotion(std::vector<ItemResourceType>& itemResources,
                                              ConsumableItemType potionResult, bool createRandomPotion,
                                              ::Engine::Handle<::Engine::Transform> target,
                                              std::function<void()> onResourcesThrown,
                                              std::function<void()> onComplete) {
  // The target and both callbacks are stored as members and read when their moment comes, not
  // captured by the timeline, so a later call replaces them for a brew already under way.
  targetPotion = target;
  actionOnResourcesThrownPotionCreation = std::move(onResourcesThrown);
  actionOnCompletePotionCreation = std::move(onComplete);
  isTweeningPotionCreation = true;
  Shuffle(itemResources);

  ::Engine::Handle<UICauldronTweensController> self(this);
  ::Engine::Sequence brew = Tweens::NewSequence();
  // The count sets the whole timeline. With 4 resources the falls start at 0, 0.2, 0.4 and 0.6 s,
  // onResourcesThrown runs at 0.8 s and the potion starts at (4 + 3) * 0.2 = 1.4 s. With an empty
  // list the callback comes at 0 and the potion at 0.6 s.
  const auto n = static_cast<float>(itemResources.size());
  for (size_t i = 0; i < itemResources.size(); ++i)
    brew.InsertCallback(static_cast<float>(i) * FallStep, [self, type = itemResources[i]] {
      if (auto* c = self.Get()) c->TweenResourceFall(type);
    });
  brew.InsertCallback(n * FallStep, [self] {
    auto* c = self.Get();
    if (!c || !c->actionOnResourcesThrownPotionCreation) return;
    // A copy: the action may start another brew, which replaces it.
    const std::function<void()> thrown = c->actionOnResourcesThrownPotionCreation;
    thrown();
  });
  // The three extra steps leave 0.6 s after the thrown callback. The last fall starts one step
  // before that callback and lasts 0.3 s, so it has landed by the time the smoke appears.
  brew.InsertCallback((n + 3) * FallStep, [self, potionResult, createRandomPotion] {
    if (auto* c = self.Get()) c->TweenPotion(potionResult, createRandomPotion);
  });
  brew.SetUpdate(true).SetTarget(this);
}

void UICauldronTweensController::TweenResourceFall(ItemResourceType type) {
  // Both queues are checked before anything is taken, so a fall that can't be shown uses up
  // neither a sprite nor a point. The second check covers a template with no splash points, where
  // refilling leaves the queue empty.
  if (queueItemResources.empty()) return;
  if (queueSplashesSpawns.empty()) PrepareSplashesSpawnPoints();
  if (queueSplashesSpawns.empty()) return;
  const ::Engine::Handle<::Engine::Sprite> handle = queueItemResources.front();
  // The sprite leaves the queue for the length of its fall and is put back on completion. Falls
  // start 0.2 s apart and last 0.3 s, so one brew has at most two in the air at once.
  queueItemResources.pop_front();
  const ::Engine::Handle<::Engine::Transform> point = queueSplashesSpawns.front();
  queueSplashesSpawns.pop_front();
  ::Engine::Sprite* sprite = handle.Get();
  if (!sprite || !point) return;
  // None stands for an unspecified resource, so a random one is drawn for the picture.
  if (type == ItemResourceType::None)
    type = static_cast<ItemResourceType>(::Engine::PresentationRandom::Range(0, 15));
  sprite->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(type));
  ::Engine::Transform* t = sprite->GetTransform();
  const Vector3 p = point->LocalPosition();
  t->SetLocalPosition({p.x + FallStartXOffset, FallStartY, p.z + 0.0001f});
  sprite->GetGameObject()->SetActive(true);

  ::Engine::Handle<UICauldronTweensController> self(this);
  // The splash is set off at 0.26 s, shortly before the 0.3 s fall ends. The point is captured by
  // the callback, so the splash appears where this resource was aimed even if the queue has moved
  // on.
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, p.y - FallBelowSurface, FallSeconds).SetEase(Ease::Linear))
      .Join(Tweens::BlendableRotateBy(t, FallTurn, FallSeconds).SetEase(Ease::Linear))
      .InsertCallback(SplashAfter,
                      [self, point] {
                        if (auto* c = self.Get()) c->TweenSplash(point);
                      })
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([self, handle] {
        auto* c = self.Get();
        auto* s = handle.Get();
        if (!c || !s) return;
        s->GetGameObject()->SetActive(false);
        // The fall turned the sprite by a relative -200 degrees. Without this reset the turns
        // would add up and the next fall would start tilted.
        s->GetTransform()->SetLocalEulerZ(0);
        c->queueItemResources.push_back(handle);
      });
}

void UICauldronTweensController::TweenSplash(::Engine::Handle<::Engine::Transform> point) {
  if (queueSplashes.empty() || !point) return;
  const ::Engine::Handle<::Engine::SpriteAnimator> handle = queueSplashes.front();
  queueSplashes.pop_front();
  // The splash goes to the back of the queue at once, not when it finishes, so the pool simply
  // rotates.
  queueSplashes.push_back(handle);
  ::Engine::SpriteAnimator* splash = handle.Get();
  if (!splash) return;
  splash->GetTransform()->SetLocalPosition(point->LocalPosition());
  // The fade at the end of the previous splash left the alpha at 0, so it has to be restored or a
  // reused splash would stay invisible.
  if (auto* sprite = splash->GetGameObject()->GetComponent<::Engine::Sprite>()) sprite->SetAlpha(1);
  splash->GetGameObject()->SetActive(true);
  if (auto* audio = VARNAudioManager::Instance())
    audio->PlayOneShoot(::Engine::PresentationRandom::Range(0, 2) == 0 ? SoundEffects::ItemSplash1
                                                                       : SoundEffects::ItemSplash2);
  splash->Play(splashClip);
}

void UICauldronTweensController::OnSplashFrame(::Engine::SpriteAnimator* animator,
                                               const ::Engine::SpriteAnimationClip& clip, int frame) {
  if (!animator || !FrameEventIs(clip, frame, EndEventName)) return;
  ::Engine::Handle<::Engine::SpriteAnimator> splash(animator);
  ::Engine::Sprite* sprite = animator->GetGameObject()->GetComponent<::Engine::Sprite>();
  const char* clipName = splashClip;
  // Captures a handle and the clip name but not the controller, so the splash can be hidden and
  // rewound without it.
  const auto done = [splash, clipName] {
    if (auto* a = splash.Get()) {
      a->GetGameObject()->SetActive(false);
      Rewind(a, clipName);
    }
  };
  // With no sprite to fade, the splash is put away at once; otherwise that waits for the 0.1 s
  // fade.
  if (!sprite) return done();
  SpriteAlphaTween(sprite, 0, 0.1f).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(animator).OnComplete(done);
}

// Looks up the three colours for the potion, keeps them in the public fields and applies them to
// the particle systems. TweenPotion calls this before the sparks play at 0.45 s, so they start in
// the right colours.
void UICauldronTweensController::PreparePotionParticles(ConsumableItemType type) {
  const PotionParticleColors colors = PotionParticleColors::For(type);
  colorPsPotionSparks1 = colors.sparks1;
  colorPsPotionSparks2 = colors.sparks2;
  colorPsPotionExplosion = colors.explosion;
  colors.ApplyTo(psPotionSparks1.Get(), psPotionSparks2.Get(), psPotionExplosion.Get());
}

std::string UICauldronTweensController::GetRandomPotionSpriteName() {
  return HUDController::PotionSpriteName(static_cast<ConsumableItemType>(::Engine::PresentationRandom::Range(0, 9)));
}

void UICauldronTweensController::TweenPotion(ConsumableItemType type, bool randomType) {
  // The random type replaces the given one before anything is drawn, so the picture and the
  // particle colours agree.
  if (randomType) type = static_cast<ConsumableItemType>(::Engine::PresentationRandom::Range(0, 9));
  ::Engine::Sprite* potion = spritePotion.Get();
  if (potion) potion->SetSprite(HUDController::PotionSpriteName(type));
  PreparePotionParticles(type);
  if (auto* smoke = spriteSmoke.Get()) smoke->GetGameObject()->SetActive(true);
  if (potion) potion->GetGameObject()->SetActive(true);
  if (auto* smoke = spriteAnimatedSmoke.Get()) smoke->Play(smokeClip);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Potion_creation);

  ::Engine::Handle<UICauldronTweensController> self(this);
  ::Engine::Sequence rise = Tweens::NewSequence();
  rise.InsertCallback(SparksAt, [self] {
    if (auto* c = self.Get())
      for (const auto* system : {&c->psPotionSparks1, &c->psPotionSparks2, &c->psPotionExplosion}) PlayIfAny(*system);
  });
  // This cue is separate from the potion's own tweens, so the sound plays at 1.3 s even when there
  // is no potion sprite.
  rise.InsertCallback(FlightAt, [] {
    if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Potion_check);
  });
  if (potion) {
    ::Engine::Transform* t = potion->GetTransform();
    // From the resting pose the potion fades in, grows from 0.5 to 0.8 and turns 45 degrees from
    // -45 to upright. This ends by 0.45 + 0.35 = 0.8 s, so it hangs still until the flight at 1.3
    // s.
    rise.Insert(SparksAt, SpriteAlphaTween(potion, 1, 0.3f).SetEase(Ease::InOutSine));
    rise.Insert(SparksAt, Tweens::Scale(t, 0.8f, 0.35f).SetEase(Ease::OutBack));
    rise.Insert(SparksAt, Tweens::BlendableRotateBy(t, 45, 0.35f).SetEase(Ease::OutBack));
    if (::Engine::Transform* target = targetPotion.Get()) {
      // The target's position is read now, 1.3 s before the flight begins, so the potion doesn't
      // follow a target that moves in the meantime. Position and Move are both in world space,
      // because the target may sit under another parent.
      const Vector3 to = target->Position();
      rise.Insert(FlightAt, Tweens::Move(t, {to.x, to.y, -3}, FlightSeconds).SetEase(Ease::InOutSine));
      rise.Insert(FlightAt, Tweens::Scale(t, 0.27f, FlightSeconds).SetEase(Ease::InOutSine));
    } else {
      // Without a target the potion rises straight up in its own parent's space and shrinks less,
      // to 0.4 instead of 0.27.
      rise.Insert(FlightAt, Tweens::LocalMoveY(t, 580, FlightSeconds).SetEase(Ease::InOutSine));
      rise.Insert(FlightAt, Tweens::Scale(t, 0.4f, 0.35f).SetEase(Ease::InOutSine));
    }
  } else {
    // With no potion there are no tweens to give the sequence its length. The interval keeps it
    // running past the last cue, so onComplete is still called after a wait.
    rise.AppendInterval(FlightAt + FlightSeconds);
  }
  rise.SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* c = self.Get();
    if (!c) return;
    // The callback is copied before the call, since it may start a brew that replaces the member.
    // It may also destroy the cauldron, so the handle is resolved again before the pose is reset.
    const std::function<void()> complete = c->actionOnCompletePotionCreation;
    if (complete) complete();
    if (auto* again = self.Get()) again->PreparePotion();
  });
}

// The smoke clip drives two things through its events: "ripple" starts the rings and "end" fades
// the smoke out. The faded sprite stays active until PreparePotion hides it and restores its
// alpha.
void UICauldronTweensController::OnSmokeFrame(::Engine::SpriteAnimator*, const ::Engine::SpriteAnimationClip& clip,
                                              int frame) {
  if (FrameEventIs(clip, frame, RippleEventName)) return TweenSmokeRipples();
  if (!FrameEventIs(clip, frame, EndEventName)) return;
  if (auto* smoke = spriteSmoke.Get())
    SpriteAlphaTween(smoke, 0, 0.1f).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(this);
}

// Puts the potion and smoke back into the hidden pose from which TweenPotion's relative turn and
// its tweens start. Run at set-up and after each delivery, it also clears the brewing flag, which
// returns the bubbles to their idle rate.
void UICauldronTweensController::PreparePotion() {
  isTweeningPotionCreation = false;
  if (auto* potion = spritePotion.Get()) {
    potion->GetGameObject()->SetActive(false);
    ::Engine::Transform* t = potion->GetTransform();
    t->SetLocalPosition({PotionRestX, PotionRestY, 0.0001f});
    t->SetLocalScale({0.5f, 0.5f, 1});
    t->SetLocalEulerZ(-45);
    potion->SetAlpha(0);
  }
  if (auto* smoke = spriteSmoke.Get()) {
    smoke->GetGameObject()->SetActive(false);
    smoke->SetAlpha(1);
  }
  Rewind(spriteAnimatedSmoke.Get(), smokeClip);
}

// ---- Smoke rings -------------------------------------------------------------------------------

void UICauldronTweensController::PrepareSmokeRipples() {
  for (const auto& ring : {spriteRipple1, spriteRipple2}) {
    if (!ring) continue;
    ring->SetAlpha(0.4f);
    ring->GetTransform()->SetLocalScale({0, 0, 1});
    ring->GetGameObject()->SetActive(false);
  }
}

void UICauldronTweensController::TweenSmokeRipples() {
  // Both ring sequences share one id, so a single Kill stops the pair. Rings stopped midway are
  // partly grown and faded, hence the reset before the new tweens begin.
  if (Tweens::IsTweening(SmokeRipplesId)) {
    Tweens::Kill(SmokeRipplesId);
    PrepareSmokeRipples();
  }
  ::Engine::Sprite* first = spriteRipple1.Get();
  ::Engine::Sprite* second = spriteRipple2.Get();
  if (first) first->GetGameObject()->SetActive(true);
  if (second) second->GetGameObject()->SetActive(true);
  ::Engine::Handle<UICauldronTweensController> self(this);
  if (first)
    Tweens::NewSequence()
        .Append(Tweens::Scale(first->GetTransform(), Vector3{2.9f, 1.9f, 1}, 2).SetEase(Ease::OutExpo))
        .Join(SpriteAlphaTween(first, 0, 2).SetEase(Ease::OutExpo))
        .SetId(SmokeRipplesId)
        .SetUpdate(true)
        .SetTarget(this);
  ::Engine::Sequence later = Tweens::NewSequence();
  // The second ring starts 0.3 s after the first and ends at 0.3 + 2 = 2.3 s. The first is done at
  // 2 s by then, so this sequence's completion can reset both.
  later.AppendInterval(0.3f);
  if (second) {
    later.Append(Tweens::Scale(second->GetTransform(), Vector3{4, 4, 1}, 2).SetEase(Ease::OutExpo));
    later.Join(SpriteAlphaTween(second, 0, 2).SetEase(Ease::OutExpo));
  }
  later.SetId(SmokeRipplesId).SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* c = self.Get()) c->PrepareSmokeRipples();
  });
}

}  // namespace Quenthal
