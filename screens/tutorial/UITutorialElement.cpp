/*
 * Highlights one element of a screen with a hand or an arrow at one of its four sides, a glow, and
 * a lock with a greyed picture, and can bring the element forward in depth. Awake enters the
 * element in the highlight registry. The long Activate notes the resting position, clears the
 * previous highlight through Deactivate and then starts the pieces asked for. Their looping tweens
 * carry the element's tag or SwipeTweenId, and Deactivate finds them by those two ids, so a new
 * tween needs one of them to be stopped.
 */
#include "screens/tutorial/UITutorialElement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace Quenthal {
namespace {

using Engine::Ease;
using Engine::Tweens;
using Engine::Vector3;

constexpr float kIndicatorScale = 0.9f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.75f;
// The burst comes 1.1 s into the hand's pulse. With no delay the hand grows until 0.75 s and
// shrinks until 1.5 s, so it fires 0.35 s into the shrinking.
constexpr float kTouchAt = 1.1f;
constexpr float kSway = 5;
constexpr float kTouchDepth = -5.4f;

// How the hand and the arrow sit on each side of the element.
struct SidePlacement {
  // A pointer to a member, not a position: the table is shared by all elements, and each one
  // supplies its own position through it.
  Vector3 UITutorialElement::*handPosition;
  Vector3 handSpriteScale;
  float rotation;
  bool swayAlongX;
  float swayFrom;  // the sway runs from here to its negation
  Vector3 UITutorialElement::*arrowPosition;
  Vector3 arrowSpriteScale;
  // Where the touch burst goes relative to the hand's starting point, in the container's units.
  float touchX, touchY;
};

const SidePlacement& PlacementOf(EnumIndicatorSide side) {
  static const SidePlacement kSides[] = {
      {&UITutorialElement::indicatorPositionHandLeft, {0.5f, -0.5f, 1}, 90, true, 5,
       &UITutorialElement::indicatorPositionArrowLeft, {0.6f, 0.6f, 1}, -5, 22},
      {&UITutorialElement::indicatorPositionHandRight, {0.5f, 0.5f, 1}, 90, true, -5,
       &UITutorialElement::indicatorPositionArrowRight, {0.6f, -0.6f, 1}, 5, 22},
      {&UITutorialElement::indicatorPositionHandTop, {0.5f, -0.5f, 1}, 0, false, -5,
       &UITutorialElement::indicatorPositionArrowTop, {0.6f, 0.6f, 1}, 22, 5},
      {&UITutorialElement::indicatorPositionHandBottom, {0.5f, 0.5f, 1}, 0, false, 5,
       &UITutorialElement::indicatorPositionArrowBottom, {0.6f, -0.6f, 1}, 22, -5},
  };
  const auto index = static_cast<int32_t>(side);
  // The rows are found by the side's number, so their order has to follow EnumIndicatorSide. A
  // number outside 0 to 3 gets the first row, the left side.
  return kSides[index >= 0 && index < 4 ? index : 0];
}

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Engine::Handle<T>& component, bool shown) {
  // Switches the component's whole game object, not just the component; an unset handle is
  // skipped, so an element may lack any of its pieces.
  if (component) component->GetGameObject()->SetActive(shown);
}

// An alpha tween of a sprite that ends with the sprite.
Engine::Tween FadeSprite(const Engine::Handle<Engine::Sprite>& sprite, float alpha, float duration) {
  return SpriteAlphaTween(sprite, alpha, duration).SetTarget(sprite.Get());
}

// The side's drawing scale; a negative component mirrors the picture,
// which the sprite draws as a flip of a positive scale.
void SetMirroredScale(Engine::Sprite& sprite, Vector3 scale) {
  // Both flips are written each time, so none is left over from an earlier side. The left hand's
  // {0.5, -0.5, 1} becomes a vertical flip with scale {0.5, 0.5, 1}.
  sprite.SetFlipX(scale.x < 0);
  sprite.SetFlipY(scale.y < 0);
  sprite.SetScale({std::fabs(scale.x), std::fabs(scale.y), scale.z});
}

}  // namespace

// Serves as the registry slot's name in the log and as the id of the element's tweens. Changing
// tutorialElement during a highlight would leave Deactivate looking for the wrong id.
std::string UITutorialElement::Tag() const { return std::string(UITutorialElementsManager::IdName(tutorialElement)); }

void UITutorialElement::Awake() {
  if (tutorialElement != EnumUITutorialElements::none) {
    if (UITutorialElementsManager* registry = UITutorialElementsManager::Instance())
      registry->Register(*this);
    else
      ::Orvandel::Log::Info([&] {
        return "UITutorialElement " + GetGameObject()->Name() + ": no highlight registry, slot " + Tag() +
               " stays empty";
      });
  }
  // When a sliced glow is set it takes the place of the plain one, so the rest of the code handles
  // spriteGlow alone.
  if (slicedSpriteGlow) spriteGlow = slicedSpriteGlow;
  SetShown(containerTutorialElements, false);
}

// Shows or removes the lock alone, without indicator, glow or movement. It leaves isActive as it
// was, so code that looks for active highlights, as FinishAllTutorials does, doesn't count a lock
// set this way.
void UITutorialElement::Activate(bool useLock) {
  this->useLock = useLock;
  if (!spriteWithGrayscale) useGrayscale = false;
  SetShown(spriteLock, useLock);
  SetShown(containerTutorialElements, useLock);
  SetGreyed(useLock);
}

void UITutorialElement::Activate(EnumIndicatorType indicatorType, EnumIndicatorSide indicatorSide,
                                 EnumIndicatorTweenType indicatorTweenType, bool useGlow, bool useLock,
                                 bool useTransition, float delay) {
  Engine::Transform* self = GetTransform();
  // The resting position is taken only while no highlight is showing. During one, the element may
  // already stand at the highlight depth, and that depth would then be remembered as its place of
  // rest.
  if (!isActive) {
    initPosition = self->Position();
    restingPositionTaken_ = true;
  }
  this->useTransition = useTransition;
  currentDelay = delay;
  if (containerTutorialElements) {
    currentIndicator = indicatorType;
    currentIndicatorSide = indicatorSide;
    currentIndicatorTweenType = indicatorTweenType;
    this->useGlow = useGlow;
    this->useLock = useLock;
    if (!spriteWithGrayscale) useGrayscale = false;
    // Whatever an earlier highlight left runs no longer.
    Deactivate();
    // Set after Deactivate, which clears it.
    isActive = true;

    switch (indicatorType) {
      case EnumIndicatorType::Arrow: ShowArrow(indicatorTweenType); break;
      case EnumIndicatorType::Hand: ShowHand(indicatorTweenType, delay); break;
      case EnumIndicatorType::None:
        SetShown(spriteHand, false);
        SetShown(spriteArrow, false);
        break;
    }
    if (useGlow)
      ShowGlow();
    else
      SetShown(spriteGlow, false);
    SetShown(spriteLock, useLock);
    SetGreyed(useLock);
    containerTutorialElements->SetActive(true);
  }
  // The highlight depth stands just in front of the mentor's dimmer; an
  // element of a popup stacked nearer still stays where it is, or its own
  // panel would cover it and take the tap.
  if (useTransition)
    self->SetPosition({initPosition.x, initPosition.y, std::min(initPosition.z, TransitionDepth)});
}

// Takes no delay: the arrow starts pulsing at once. Only Point animates it; with any other tween
// type it stands still.
void UITutorialElement::ShowArrow(EnumIndicatorTweenType tweenType) {
  SetShown(spriteHand, false);
  if (!spriteArrow) return;
  const SidePlacement& side = PlacementOf(currentIndicatorSide);
  Engine::Transform* arrow = spriteArrow->GetTransform();
  // A pulse that was killed midway leaves the scale anywhere between 0.9 and 1.1, so it is set
  // again before a new one starts. The mirroring uses the sprite's own scale and doesn't disturb
  // this one.
  arrow->SetLocalScale({kIndicatorScale, kIndicatorScale, kIndicatorScale});
  arrow->GetGameObject()->SetActive(true);
  arrow->SetLocalPosition(this->*side.arrowPosition);
  SetMirroredScale(*spriteArrow, side.arrowSpriteScale);
  arrow->SetLocalEulerZ(side.rotation);
  if (tweenType == EnumIndicatorTweenType::Point)
    Tweens::Scale(arrow, kPulseScale, kPulseTime)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetId(Tag());
}

void UITutorialElement::ShowHand(EnumIndicatorTweenType tweenType, float delay) {
  SetShown(spriteArrow, false);
  if (!spriteHand) return;
  const SidePlacement& side = PlacementOf(currentIndicatorSide);
  Engine::Transform* hand = spriteHand->GetTransform();
  hand->SetLocalScale({kIndicatorScale, kIndicatorScale, kIndicatorScale});
  const Vector3 at = this->*side.handPosition;
  hand->SetLocalPosition(at);
  SetMirroredScale(*spriteHand, side.handSpriteScale);
  hand->SetLocalEulerZ(side.rotation);
  // A swipe stopped mid-fade leaves the hand see-through; every other form
  // shows it whole.
  spriteHand->SetAlpha(1);

  const std::string tag = Tag();
  if (tweenType == EnumIndicatorTweenType::Point) {
    // The sway is centred on the hand's position. On the left side, with swayFrom 5 and the hand
    // at x = 100, it starts at 105 and runs to 95 and back.
    Vector3 from = at;
    (side.swayAlongX ? from.x : from.y) += side.swayFrom;
    hand->SetLocalPosition(from);
    Engine::Tween sway = side.swayAlongX ? Tweens::LocalMoveX(hand, at.x - side.swayFrom, kPulseTime)
                                         : Tweens::LocalMoveY(hand, at.y - side.swayFrom, kPulseTime);
    sway.SetEase(Ease::InOutQuad).SetLoops(-1, Engine::LoopType::Yoyo).SetDelay(delay).SetId(tag);

    // Has to follow the move to the sway's start, because the burst is placed from where the hand
    // stands now.
    PrepareTouchEffect(hand);
    Engine::Sequence pulse = Tweens::NewSequence();
    pulse.AppendInterval(delay)
        .Join(Tweens::Scale(hand, kPulseScale, kPulseTime).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(hand, kIndicatorScale, kPulseTime).SetEase(Ease::InOutQuad))
        .InsertCallback(delay + kTouchAt,
                        Engine::Delegate<void()>::Bind(this, &UITutorialElement::PlayParticleTouchEffect))
        .SetLoops(-1)
        .SetTarget(hand)
        .SetId(tag);
  } else if (tweenType == EnumIndicatorTweenType::Swipe && !indicatorSwipeWaypoints.empty()) {
    spriteHand->SetAlpha(0);
    hand->SetLocalPosition(indicatorSwipeWaypoints.front());
    Engine::PathOptions path;
    path.local = true;
    path.resolution = 10;
    Engine::Sequence swipe = Tweens::NewSequence();
    // The hand fades in from 0 to 0.2 s, shrinks to 0.7 as if pressing from 0.1 s, follows the
    // path from 0.3 to 2.15 s, and grows back and fades out by 2.35 s, when the loop begins again.
    // The delay isn't used here, and with no waypoints the hand just stands still at its side.
    swipe.Insert(0, FadeSprite(spriteHand, 1, 0.2f))
        .Insert(0.1f, Tweens::Scale(hand, 0.7f, 0.3f).SetEase(Ease::InOutQuad))
        .Insert(0.3f, Tweens::LocalPath(hand, indicatorSwipeWaypoints, 1.85f, path).SetEase(Ease::InOutCubic))
        .Insert(2.05f, Tweens::Scale(hand, kIndicatorScale, 0.3f).SetEase(Ease::InOutQuad))
        .Insert(2.15f, FadeSprite(spriteHand, 0, 0.2f))
        .SetLoops(-1)
        .SetTarget(hand)
        .SetId(SwipeTweenId);
  }
  hand->GetGameObject()->SetActive(true);
}

void UITutorialElement::PrepareTouchEffect(Engine::Transform* hand) {
  // The effect is made at the first need and then reused, being moved back under the hand for each
  // new placement.
  if (!particleHandTouchEffect) {
    const UITutorialElementsManager* registry = UITutorialElementsManager::Instance();
    // Without a template the highlight goes on with no burst; PlayParticleTouchEffect checks for
    // that.
    if (!registry || registry->touchEffectTemplate.empty()) return;
    Engine::GameObject* made = Engine::Templates::Instantiate(registry->touchEffectTemplate, hand);
    if (!made) return;
    particleHandTouchEffect = made->GetComponent<Engine::ParticleSystem>();
    if (!particleHandTouchEffect) {
      ::Orvandel::Log::Error("UITutorialElement: the touch effect template " + registry->touchEffectTemplate +
                             " holds no particle system");
      // The handle is still empty, so nothing else would remove this object.
      Engine::Object::Destroy(made);
      return;
    }
    // Particles here carry no positions of their own, so there is no
    // simulation space to point at the container.
  } else {
    particleHandTouchEffect->GetTransform()->SetParent(hand, false);
  }
  Engine::Transform* burst = particleHandTouchEffect->GetTransform();
  burst->SetLocalPosition({0, 0, 0});
  // Moved from the hand to the container with its world place kept, so that the burst stays put
  // while the hand sways.
  if (containerTutorialElements) burst->SetParent(containerTutorialElements->GetTransform(), true);
  const SidePlacement& side = PlacementOf(currentIndicatorSide);
  Vector3 local = burst->LocalPosition();
  // The offset cancels the sway's start. With the hand a direct child of the container and its
  // left position at {100, 40}, it starts at x = 105; adding -5 and 22 puts the burst at {100,
  // 62}.
  local.x += side.touchX;
  local.y += side.touchY;
  local.z = kTouchDepth;
  burst->SetLocalPosition(local);
}

void UITutorialElement::ShowGlow() {
  if (!spriteGlow) return;
  colorGlow.a = 0;
  spriteGlow->SetColor(colorGlow.ToColor());
  spriteGlow->GetGameObject()->SetActive(true);
  // The callback takes copies of the handle and the tag instead of this, so it doesn't depend on
  // the element still existing. The breathing between 1 and 0.7 that it starts carries the same
  // tag, which lets Deactivate end it too.
  const Engine::Handle<Engine::Sprite> glow = spriteGlow;
  const std::string tag = Tag();
  FadeSprite(glow, 1, UIConstants::tweenTimeIn)
      .SetEase(Ease::InOutSine)
      .SetId(tag)
      .OnComplete([glow, tag] {
        if (!glow) return;
        FadeSprite(glow, 0.7f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetId(tag);
      });
}

// Does nothing when useGrayscale is off, and both Activate forms turn that off for an element
// without a grayscale sprite.
void UITutorialElement::SetGreyed(bool greyed) {
  if (!useGrayscale || !spriteWithGrayscale) return;
  if (greyed) {
    spriteWithGrayscale->SetEnabled(true);
    spriteWithGrayscale->SetGrayscaleAmount(1);
  } else {
    spriteWithGrayscale->SetGrayscaleAmount(0);
    spriteWithGrayscale->SetEnabled(false);
  }
}

void UITutorialElement::Deactivate() {
  isActive = false;
  Tweens::Kill(Tag());
  Tweens::Kill(SwipeTweenId);
  // Without this check, a Deactivate before the first highlight would move the element to a depth
  // that was never taken from it.
  if (restingPositionTaken_) {
    Engine::Transform* self = GetTransform();
    const Vector3 now = self->Position();
    // Only the depth is restored; x and y stay where the element is now, so a move made during the
    // highlight is kept. Taken at {10, 20, 3} and since moved to y = 60, it goes back to {10, 60,
    // 3}.
    initPosition = {now.x, now.y, initPosition.z};
    self->SetPosition(initPosition);
  }
  if (!containerTutorialElements) return;
  containerTutorialElements->SetActive(false);
  SetShown(spriteGlow, false);
  SetShown(spriteHand, false);
  SetShown(spriteArrow, false);
  SetShown(spriteLock, false);
  SetGreyed(false);
}

// Hides the pictures only: isActive, the glow, the lock and the running tweens stay as they are
// until Deactivate ends them.
void UITutorialElement::DeactivateIndicatorsOnly() {
  SetShown(spriteHand, false);
  SetShown(spriteArrow, false);
}

void UITutorialElement::PlayParticleTouchEffect() {
  if (particleHandTouchEffect) particleHandTouchEffect->Play();
}

}  // namespace Quenthal
