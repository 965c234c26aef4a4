#pragma once
// The highlight of one element a tutorial step points at: a pointing hand or
// an arrow on one of its four sides with a looping animation, an optional
// pulsing glow, and a lock that can also grey the element out. While a
// highlight lasts the element may be brought forward (useTransition);
// Deactivate takes it back to the depth it rested at before the first
// activation. It only draws: the element's own button and touches are left
// alone. Every animation is tagged with the element id's name, and the swipe
// with "handSwipeGesture", so Deactivate of any element stops every swipe.
// The element fills its registry slot when it is created. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "screens/tutorial/UITutorialElementEnums.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class SpriteGrayscale;

class UITutorialElement : public ::Engine::Behaviour {
 public:
  // The world depth a highlighted element is brought to: in front of the
  // mentor's dimmer and whole-screen tap area, which stand in front of every
  // popup, and behind the mentor's figure and bubble. Nearer than that cover
  // the element is both seen and tapped while the mentor asks for the tap.
  static constexpr float TransitionDepth = -280;
  static constexpr const char* SwipeTweenId = "handSwipeGesture";

  // Elements made without an id fill no slot, so a forgotten id never takes
  // over the story map button's.
  explicit UITutorialElement(EnumUITutorialElements id = EnumUITutorialElements::none) : tutorialElement(id) {}

  EnumUITutorialElements tutorialElement;

  // The last full activation.
  EnumIndicatorType currentIndicator = EnumIndicatorType::None;
  EnumIndicatorSide currentIndicatorSide = EnumIndicatorSide::Left;
  EnumIndicatorTweenType currentIndicatorTweenType = EnumIndicatorTweenType::None;
  bool useGlow = false;
  bool useTransition = false;
  float currentDelay = 0;
  // Only red, green and blue count: each glowing activation writes it back
  // with alpha 0 and fades in from there.
  ::Engine::Color32 colorGlow{255, 255, 255, 255};
  bool useLock = false;
  // Turned off for good once an activation finds no spriteWithGrayscale.
  bool useGrayscale = false;

  ::Engine::Vector3 indicatorPositionHandLeft, indicatorPositionHandRight, indicatorPositionHandTop,
      indicatorPositionHandBottom;
  ::Engine::Vector3 indicatorPositionArrowLeft, indicatorPositionArrowRight, indicatorPositionArrowTop,
      indicatorPositionArrowBottom;
  // Local path of the swipe; the hand starts on the first point.
  std::vector<::Engine::Vector3> indicatorSwipeWaypoints;

  // Holds glow, hand, arrow, lock and the touch burst; hidden when created.
  ::Engine::Handle<::Engine::GameObject> containerTutorialElements;
  // When set, it becomes spriteGlow when the element is created.
  ::Engine::Handle<::Engine::SlicedSprite> slicedSpriteGlow;
  ::Engine::Handle<::Engine::Sprite> spriteGlow;
  // Hand and arrow: the object's scale animates, the sprite's own scale
  // mirrors it per side.
  ::Engine::Handle<::Engine::Sprite> spriteHand;
  ::Engine::Handle<::Engine::Sprite> spriteArrow;
  ::Engine::Handle<::Engine::GameObject> spriteLock;
  ::Engine::Handle<SpriteGrayscale> spriteWithGrayscale;
  // Made on first use from the registry's touch effect template.
  ::Engine::Handle<::Engine::ParticleSystem> particleHandTouchEffect;

  // Resting world position, taken by an activation that finds the element
  // inactive.
  ::Engine::Vector3 initPosition;
  bool isActive = false;

  // The lock only: shown (and greyed) with true, hidden (and the colour
  // back) with false. Indicators, glow, animations and depth stay.
  void Activate(bool useLock);
  // The full highlight; delay holds back a pointing hand's animation.
  void Activate(EnumIndicatorType indicatorType, EnumIndicatorSide indicatorSide,
                EnumIndicatorTweenType indicatorTweenType, bool useGlow, bool useLock, bool useTransition,
                float delay);
  void Deactivate();
  // Hides hand and arrow; glow, lock, animations and depth stay.
  void DeactivateIndicatorsOnly();
  void PlayParticleTouchEffect();

 protected:
  void Awake() override;

 private:
  std::string Tag() const;
  void ShowHand(EnumIndicatorTweenType tweenType, float delay);
  void ShowArrow(EnumIndicatorTweenType tweenType);
  void PrepareTouchEffect(::Engine::Transform* hand);
  void ShowGlow();
  void SetGreyed(bool greyed);

  // Deactivate restores a depth only once an activation has taken it.
  bool restingPositionTaken_ = false;
};

}  // namespace Quenthal
