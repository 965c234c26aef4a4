#pragma once
// Scrolls the trophy-road strip sideways on its own touch area: the content
// follows a dragging finger, slides on after a flick with decaying speed,
// springs back when it lies past either end, and glides to a section, the
// strip's start or its end on request.
//
// Rules it keeps (positions are x in the content's parent's frame):
//   - left limit L = transitionXLeft - visibleAreaRangeX / 2 (30 with the
//     defaults), right limit R = transitionXRight + visibleAreaRangeX / 2
//     - contentOverflow, contentOverflow = sectionWidth x (sections + 2);
//   - a finger that moves 3 units or less is a tap: the strip stays and the
//     buttons under it keep their click; past that the drag takes over and
//     their presses are cleared;
//   - sliding: x += velocity x frame time x -20 each frame, the velocity
//     easing towards 0 by 2 x frame time while above velocityThreshold,
//     then 0; past a limit it springs back (out-cubic, elasticSpringBackTime);
//   - jumps (in-out-sine) turn the touch area off until they end;
//   - the per-frame step allocates nothing.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class UITrophyRoadSectionsController;

class TrophyRoadScrollManager : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  // A move of the finger up to this far is still a tap.
  static constexpr float TapSlop = 3;
  static constexpr float FlickFactor = -20;
  static constexpr float JumpSeconds = 0.25f;

  ::Engine::Handle<::Engine::UIItem> backgroundUIItem;
  ::Engine::Handle<::Engine::Transform> scrollTransform;
  float scrollVelocity = 0;
  float elasticSpringBackTime = 0.5f;
  float velocityThreshold = 5;
  ::Engine::Handle<UITrophyRoadSectionsController> sectionsController;
  ::Engine::Handle<::Engine::Camera> viewingCamera;
  float contentOverflow = 0;
  bool isBackgroundButtonDown = false;
  bool isSwipeScrollingInProgress = false;
  bool updateIsActive = false;
  float visibleAreaRangeX = 672.4f;
  ::Engine::Vector3 swipeScrollingPressDownStartLocalPos{};
  ::Engine::Vector3 swipeScrollingContentStartLocalPos{};
  ::Engine::Vector3 swipeScrollingContentDestLocalPos{};
  ::Engine::Vector3 swipePrevScrollingContentPressLocalPos{};
  float transitionXRight = 336.2f;
  float transitionXLeft = 366.2f;

  void BackgroundButtonDown();
  void BackgroundButtonRelease();
  void GoToSection(int section, float duration, Action actionOnComplete = {});
  void GoToBeginning();
  void GoToFinish();
  void SpringToEdge();
  void EnableTouch();
  void DisableTouch();

  // Where GoToSection(-1) puts the content: the player card with its margin,
  // whatever the content's scroll margins.
  static constexpr float CardPosition = 30;
  float LeftLimit() const { return transitionXLeft - visibleAreaRangeX / 2; }
  float RightLimit() const { return transitionXRight + visibleAreaRangeX / 2 - contentOverflow; }
  // The content's x at the end of GoToSection(section).
  float SectionPosition(int section) const;
  // contentOverflow from the strip's sections as they are now; the strip
  // calls it after building them.
  void RefreshContentOverflow();
  bool IsMoving() const { return move_.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The finger's position on the touch area, in the content's parent's frame.
  ::Engine::Vector3 CalculateClickWorldPos() const;
  void UpdateSwipeScrollDestintationPosition();
  void OnSpringComplete();
  void VisibilityChecks();
  float SectionWidth() const;
  void MoveTo(float x, float duration, ::Engine::Ease ease, Action actionOnComplete, bool touchOff);
  void BindTouch(bool on);

  ::Engine::Tween move_;
};

}  // namespace Quenthal
